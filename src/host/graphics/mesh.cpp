#include "host/graphics/mesh.h"

#include <fmt/core.h>

#include "host/base/type.h"

namespace host {

void Mesh::Describe(Type<Mesh>& type) {
  type.Authored("shape", &Mesh::shape_);
  type.Authored("vertices", &Mesh::vertices);
  type.Authored("triangles", &Mesh::triangles);
  type.Authored("uv", &Mesh::uv);
  type.Authored("uv2", &Mesh::uv2);
  type.Authored("colors", &Mesh::colors);
  type.Authored("normals", &Mesh::normals);
  type.Property("VertexCount", &Mesh::VertexCount);
  type.Property("Bounds", &Mesh::bounds);
}

std::shared_ptr<Mesh> Mesh::Copy() const {
  auto copy = std::make_shared<Mesh>();
  copy->SetName(Name());
  copy->vertices = vertices;
  copy->triangles = triangles;
  copy->uv = uv;
  copy->uv2 = uv2;
  copy->colors = colors;
  copy->normals = normals;
  copy->bounds = bounds;
  return copy;
}

void Mesh::Clear() {
  vertices.clear();
  triangles.clear();
  uv.clear();
  uv2.clear();
  colors.clear();
  normals.clear();
  bounds = {};
}

void Mesh::RecalculateNormals() {
  normals.assign(vertices.size(), Vector3());
  for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
    const std::size_t a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
    if (std::max({a, b, c}) >= vertices.size()) continue;
    const Vector3 normal = Normalized(glm::cross(vertices[b] - vertices[a], vertices[c] - vertices[a]));
    for (const std::size_t corner : {a, b, c}) normals[corner] += normal;
  }
  for (Vector3& normal : normals) normal = Normalized(normal);
}

void Mesh::OnLoaded() {
  const MeshShape shape = std::exchange(shape_, MeshShape::None);
  if (shape == MeshShape::Quad) AddFace({}, 0);
  if (shape == MeshShape::Cube) {
    for (const Vector3& facing : {kForward, -kForward, kRight, -kRight, kUp, -kUp}) AddFace(LookRotation(facing), 0.5f);
  }
  if (triangles.size() % 3 != 0) throw ValueError("triangles: expected three indices for each");
  for (const int index : triangles) {
    if (index < 0 || index >= VertexCount()) throw ValueError(fmt::format("triangles: there is no vertex {}", index));
  }
  RecalculateBounds();
}

void Mesh::AddFace(Quaternion facing, float distance) {
  for (const int corner : {0, 1, 2, 2, 3, 0}) triangles.push_back(VertexCount() + corner);
  for (const Vector2& corner : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)}) {
    vertices.push_back(facing * Vector3(corner - 0.5f, -distance));
    uv.push_back(corner);
  }
}

}  // namespace host
