#pragma once

#include <memory>
#include <vector>

#include "host/graphics/material.h"
#include "host/scene/component.h"
#include "host/script/shared_list.h"
#include "presentation/rendering/ground/grid_rect.h"

/// Lets scripts colour and frame the cells of the battle map, for the shader of the projector beside it. Cells count
/// from 1. A call that is out of range, or comes before `InitWithMapSize`, throws and changes nothing. Main thread
/// only.
class GridProxy final : public host::Component {
 public:
  /// The projected texture has this many tiles along each side.
  static constexpr int COOKIE_GRID_NUM = 8;
  static constexpr int TEX_GRID_NUM = 16;
  static constexpr int kMaxCells = 1 << 20;

  static void Describe(host::Type<GridProxy>& type);

  void InitWithMapSize(int mapSizeX, int mapSizeY);
  /// Gives a cell the tile at that column and row. An `alpha` that is not positive means opaque.
  void SetGridColor(int x, int y, int indexX, int indexY, float alpha);
  /// Outlines the area that `DrawFrameGrids` lists.
  void DrawFrame();
  /// Shows exactly what has been written since the last call.
  void Apply();

  /// x, y, x, y and so on. Never null, and never emptied here.
  std::shared_ptr<host::SharedList<int>> DrawFrameGrids = std::make_shared<host::SharedList<int>>();

 private:
  void RequireMap() const;
  bool OnMap(const GridRect& cell) const;
  GridRect CellAt(int x, int y) const;
  int IndexOf(const GridRect& cell) const { return cell.GetIndexX() + cell.GetIndexY() * _MapSizeX; }
  int FrameCode(const GridRect& cell) const;

  std::shared_ptr<host::Material> mat;
  int _MapSizeX = 0;
  int _MapSizeY = 0;
  /// For each cell the tile's place in the texture, the opacity and the frame code; -1 where nothing is set.
  std::vector<host::Vector4> _TexIndexArray;
  /// For each cell; all false between calls.
  std::vector<bool> framed;
};
