#pragma once

#include <vector>

#include "host/graphics/draw_list.h"

namespace host {

/// The triangles of one graphic, in the space of its rectangle. A plain value.
struct UIMesh {
  void Clear() {
    vertices.clear();
    indices.clear();
  }

  int VertexCount() const { return static_cast<int>(vertices.size()); }
  void AddVertex(Vector2 position, const Color& color, Vector2 uv = {}) {
    vertices.push_back({{position, 0}, uv, color});
  }
  void AddTriangle(int a, int b, int c) { indices.insert(indices.end(), {a, b, c}); }

  /// Four vertices, clockwise from the lowest corner, and the triangles (0, 1, 2) and (2, 3, 0) over them. `uv` may run
  /// backwards.
  void AddQuad(const Rect& rect, const Color& color, const Rect& uv = kWholeTexture) {
    const int first = VertexCount();
    AddVertex(rect.Min(), color, uv.Min());
    AddVertex({rect.x, rect.Max().y}, color, {uv.x, uv.Max().y});
    AddVertex(rect.Max(), color, uv.Max());
    AddVertex({rect.Max().x, rect.y}, color, {uv.Max().x, uv.y});
    AddTriangle(first, first + 1, first + 2);
    AddTriangle(first + 2, first + 3, first);
  }

  std::vector<Vertex> vertices;
  std::vector<int> indices;
};

}  // namespace host
