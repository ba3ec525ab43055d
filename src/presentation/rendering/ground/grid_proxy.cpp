/*
 * Keeps one four-part record for each map cell and sends them all to a projector's material.
 * InitWithMapSize must come first, as the other calls throw without it. SetGridColor fills the
 * first three parts of a record and DrawFrame the fourth, in either order. Apply uploads the
 * records and blanks them for the next round.
 */
#include "presentation/rendering/ground/grid_proxy.h"

#include <fmt/core.h>

#include "host/graphics/projector.h"
#include "host/scene/scene_object.h"

namespace {

constexpr std::string_view kMapData = "_MapData";
const host::Vector4 kUnset(-1);
constexpr int kCellSize = 64;

/// What an open side adds to a cell's frame code, by `GridRect::Side`: tens for the x axis and units for y.
constexpr std::array kOpenSideCodes{10, 20, 1, 2};
constexpr int kAllSidesOpen = 33;

/// What a script may assign to the list: another list, which is then shared, or an array table.
struct CellList {
  std::shared_ptr<host::SharedList<int>> list;
};

}  // namespace

template <>
struct host::Codec<CellList> {
  // Nil is turned away because DrawFrame uses the list without testing for one.
  static bool Accepts(const Input& input) { return input.Kind() != ValueKind::Nil; }
  static void Read(const Input& input, CellList& cells) {
    // With a shared list, DrawFrame sees what the script changes afterwards; a table is copied
    // once, at the assignment.
    cells.list = input.Kind() == ValueKind::Object
                     ? host::Read<std::shared_ptr<SharedList<int>>>(input)
                     : std::make_shared<SharedList<int>>(host::Read<std::vector<int>>(input));
  }
};

void GridProxy::Describe(host::Type<GridProxy>& type) {
  type.Method("InitWithMapSize", &GridProxy::InitWithMapSize);
  type.Method("SetGridColor", &GridProxy::SetGridColor);
  type.Method("DrawFrame", &GridProxy::DrawFrame);
  type.Method("Apply", &GridProxy::Apply);
  type.Property("DrawFrameGrids", &GridProxy::DrawFrameGrids,
                [](GridProxy& self, CellList cells) { self.DrawFrameGrids = std::move(cells.list); });
}

void GridProxy::InitWithMapSize(int mapSizeX, int mapSizeY) {
  // Dividing the limit avoids the overflow that multiplying two large sizes could cause, and the
  // tests for sizes below 1 come first, so the divisor is never zero.
  if (mapSizeX < 1 || mapSizeY < 1 || mapSizeX > kMaxCells / mapSizeY) {
    throw std::out_of_range(fmt::format("a map cannot have {} x {} cells", mapSizeX, mapSizeY));
  }
  const host::Projector* const projector = Owner().GetComponent<host::Projector>();
  if (!projector || !projector->material) throw std::logic_error("the grid needs a projector with a material");

  _MapSizeX = mapSizeX;
  _MapSizeY = mapSizeY;
  _TexIndexArray.assign(mapSizeX * mapSizeY, kUnset);
  framed.assign(_TexIndexArray.size(), false);
  // Set only after the checks have passed; from here on RequireMap lets the other calls through.
  mat = projector->material;
  mat->SetFloat("_CookieGridNum", COOKIE_GRID_NUM);
  mat->SetFloat("_TexGridNum", TEX_GRID_NUM);
  mat->SetFloat("_MapSizeX", _MapSizeX);
  mat->SetFloat("_MapSizeY", _MapSizeY);
  mat->SetVectorArray(kMapData, _TexIndexArray);
}

void GridProxy::SetGridColor(int x, int y, int indexX, int indexY, float alpha) {
  RequireMap();
  host::Vector4& record = _TexIndexArray[IndexOf(CellAt(x, y))];
  // An alpha of zero or less becomes 1. The last part is carried over, so a frame drawn earlier
  // survives.
  record = {host::Vector2(indexX, indexY) / float{COOKIE_GRID_NUM}, alpha > 0 ? alpha : 1, record.w};
}

void GridProxy::DrawFrame() {
  RequireMap();
  const std::vector<int>& pairs = DrawFrameGrids->items;
  if (pairs.size() % 2 != 0) throw std::invalid_argument("DrawFrameGrids must hold pairs of x and y");
  std::vector<GridRect> cells;
  cells.reserve(pairs.size() / 2);
  // All pairs are checked before anything is marked, so a bad one throws with the records
  // untouched.
  for (std::size_t i = 0; i < pairs.size(); i += 2) cells.push_back(CellAt(pairs[i], pairs[i + 1]));

  // The whole group is marked before any code is worked out, since each code depends on its
  // neighbours. The marks are then cleared, so groups drawn by separate calls do not merge. A
  // repeated pair does no harm.
  for (const GridRect& cell : cells) framed[IndexOf(cell)] = true;
  for (const GridRect& cell : cells) _TexIndexArray[IndexOf(cell)].w = FrameCode(cell);
  for (const GridRect& cell : cells) framed[IndexOf(cell)] = false;
}

void GridProxy::Apply() {
  RequireMap();
  mat->SetVectorArray(kMapData, _TexIndexArray);
  // Cells that are not set again before the next upload go out as unset.
  std::ranges::fill(_TexIndexArray, kUnset);
}

void GridProxy::RequireMap() const {
  if (!mat) throw std::logic_error("InitWithMapSize must come first");
}

bool GridProxy::OnMap(const GridRect& cell) const {
  return cell.GetIndexX() >= 0 && cell.GetIndexX() < _MapSizeX && cell.GetIndexY() >= 0 && cell.GetIndexY() < _MapSizeY;
}

GridRect GridProxy::CellAt(int x, int y) const {
  if (x < 1 || x > _MapSizeX || y < 1 || y > _MapSizeY) {
    throw std::out_of_range(fmt::format("cell ({}, {}) lies outside a map of {} x {}", x, y, _MapSizeX, _MapSizeY));
  }
  // Scripts count cells from 1 and the records from 0, so (1, 1) becomes (0, 0).
  return {x - 1, y - 1, kCellSize};
}

int GridProxy::FrameCode(const GridRect& cell) const {
  // Starts with all sides open and takes off the code of each side that touches a cell of the
  // group. A lone cell keeps 33, one with neighbours on both x sides gets 3, and one enclosed on
  // all four gets 0.
  int code = kAllSidesOpen;
  for (const auto& [dx, dy] : {std::pair(-1, 0), {1, 0}, {0, -1}, {0, 1}}) {
    const GridRect neighbour(cell.GetIndexX() + dx, cell.GetIndexY() + dy, kCellSize);
    // OnMap has to be tested first, as a neighbour beyond the edge has no entry in framed. Such a
    // side stays open, so the frame closes along the map's border.
    if (OnMap(neighbour) && framed[IndexOf(neighbour)]) code -= kOpenSideCodes[cell.GetSameEdge(neighbour)];
  }
  return code;
}
