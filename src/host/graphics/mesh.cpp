/*
 * Builds meshes from authored data, from simple shapes and from other meshes, and reads and writes
 * bone weights as flat lists of numbers. OnLoaded adds the faces of a named shape, checks the
 * indices and then sets the bounds. Combine appends part after part to a fresh mesh, moving
 * indices and bones past those already there. Copy, Clear and Append go through the channels by
 * name, so a new channel has to be added to each.
 */
#include "host/graphics/mesh.h"

#include <fmt/core.h>

#include "host/base/type.h"

namespace host {
namespace {

constexpr float kMaxBones = 1 << 16;

/// Puts a part's channel at its place among the vertices. The list stays empty for as long as no part has any.
template <class T>
void AppendChannel(std::vector<T>& channel, const std::vector<T>& part, int first_vertex, int vertex_count) {
  if (channel.empty() && part.empty()) return;
  // Fills the gap left by earlier parts without this channel: after 4 vertices without uv, a part
  // of 3 with uv gives 4 default entries and then its own 3. The last resize pads or trims the
  // part to its vertex count.
  channel.resize(first_vertex);
  channel.insert(channel.end(), part.begin(), part.end());
  channel.resize(first_vertex + vertex_count);
}

}  // namespace

template <>
struct Codec<BoneWeights> {
  static void Read(const Input& input, BoneWeights& weights) {
    const auto numbers = host::Read<std::vector<float>>(input);
    if (numbers.size() % 2 != 0 || numbers.size() > 2 * weights.influences.size()) {
      throw ValueError("expected up to four pairs of a bone and a weight");
    }
    for (std::size_t i = 0; i < numbers.size(); i += 2) {
      // Written as a negated range so that NaN fails as well. It has to come before the
      // conversion, since an int cannot hold every float.
      if (!(numbers[i] >= 0 && numbers[i] < kMaxBones))
        throw ValueError(fmt::format("there is no bone {}", numbers[i]));
      // The list 3, 0.75, 7, 0.25 puts bone 3 in slot 0 and bone 7 in slot 1. Slots past the end
      // of the list keep what they held.
      weights.influences[i / 2] = {TruncateToInt(numbers[i]), numbers[i + 1]};
    }
  }
  static void Write(Output& output, const BoneWeights& weights) {
    std::vector<float> numbers;
    for (const auto& [bone, weight] : weights.influences)
      numbers.insert(numbers.end(), {static_cast<float>(bone), weight});
    host::Write(output, numbers);
  }
};

void BindPose::Describe(Type<BindPose>& type) {
  type.Authored("position", &BindPose::position);
  type.Authored("rotation", &BindPose::rotation);
  type.Authored("scale", &BindPose::scale);
}

void Mesh::Describe(Type<Mesh>& type) {
  type.Authored("shape", &Mesh::shape_);
  type.Authored("vertices", &Mesh::vertices);
  type.Authored("triangles", &Mesh::triangles);
  type.Authored("uv", &Mesh::uv);
  type.Authored("uv2", &Mesh::uv2);
  type.Authored("colors", &Mesh::colors);
  type.Authored("normals", &Mesh::normals);
  type.Authored("boneWeights", &Mesh::bone_weights);
  type.Authored("bindPoses", &Mesh::bind_poses);
  type.Property("VertexCount", &Mesh::VertexCount);
  type.Property("Bounds", &Mesh::bounds);
}

std::shared_ptr<Mesh> Mesh::Combine(std::span<const std::shared_ptr<Mesh>> parts) {
  auto whole = std::make_shared<Mesh>();
  for (const std::shared_ptr<Mesh>& part : parts) whole->Append(*part);
  whole->RecalculateBounds();
  return whole;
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
  copy->bone_weights = bone_weights;
  copy->bind_poses = bind_poses;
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
  bone_weights.clear();
  bind_poses.clear();
  bounds = {};
}

void Mesh::RecalculateNormals() {
  normals.assign(vertices.size(), Vector3());
  for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
    const std::size_t a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
    // A negative index has become a huge unsigned one by now, so this skips it too.
    if (std::max({a, b, c}) >= vertices.size()) continue;
    // Brought to unit length before the sum, so that a small triangle counts as much as a large
    // one at a shared corner.
    const Vector3 normal = Normalized(glm::cross(vertices[b] - vertices[a], vertices[c] - vertices[a]));
    for (const std::size_t corner : {a, b, c}) normals[corner] += normal;
  }
  for (Vector3& normal : normals) normal = Normalized(normal);
}

void Mesh::OnLoaded() {
  // Reset as it is read, so a second call adds no second set of faces.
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

void Mesh::Append(const Mesh& part) {
  // Taken before the vertices grow, since the offsets below count from the old end.
  const int first = VertexCount(), count = part.VertexCount();
  AppendChannel(vertices, part.vertices, first, count);
  AppendChannel(uv, part.uv, first, count);
  AppendChannel(uv2, part.uv2, first, count);
  AppendChannel(colors, part.colors, first, count);
  AppendChannel(normals, part.normals, first, count);
  AppendChannel(bone_weights, part.bone_weights, first, count);
  for (const int index : part.triangles) triangles.push_back(first + index);
  // Has to run before the part's bind poses are added: with 10 poses present, the part's bone 2
  // becomes 12.
  for (std::size_t i = first; i < bone_weights.size(); ++i) {
    for (BoneWeights::Influence& influence : bone_weights[i].influences) influence.bone += bind_poses.size();
  }
  bind_poses.insert(bind_poses.end(), part.bind_poses.begin(), part.bind_poses.end());
}

void Mesh::AddFace(Quaternion facing, float distance) {
  // The indices go in before the vertices, while VertexCount still gives the first new one: the
  // second face of a cube gets 4 5 6 6 7 4.
  for (const int corner : {0, 1, 2, 2, 3, 0}) triangles.push_back(VertexCount() + corner);
  for (const Vector2& corner : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)}) {
    vertices.push_back(facing * Vector3(corner - 0.5f, -distance));
    uv.push_back(corner);
  }
}

}  // namespace host
