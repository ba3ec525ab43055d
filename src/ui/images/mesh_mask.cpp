/*
 * Cuts pictures and touch areas to a polygon that one component holds and others refer to. As it
 * wakes, the mask checks its triangles and hands itself to the shaped components below it; later
 * mesh builds and hit tests ask it for its outline in their own space. Vertices and triangles have
 * to match, because an unclipped picture copies the indices as they are.
 */
#include "ui/images/mesh_mask.h"

#include "host/base/log.h"
#include "host/base/type.h"

using host::Rect;
using host::Vector2;

namespace {

template <class Shaped>
void Adopt(MeshMask& mask) {
  for (Shaped* shaped : mask.Owner().GetComponentsInChildren<Shaped>()) {
    // Components on the mask's own object keep the reference they have. For the rest an authored
    // mask is overwritten, also by a nested or outer mask that wakes later.
    if (&shaped->Owner() != &mask.Owner()) shaped->mask = mask;
  }
}

/// Leaves both alone when the shape lies outside the rectangle.
void ClipTo(const Rect& rect, Polygon& points, std::vector<int>& triangles) {
  const Vector2 min = rect.Min(), max = rect.Max();
  Polygon clipped;
  if (!ImageUtil::PolygonClip(points, {min, {min.x, max.y}, max, {max.x, min.y}}, clipped)) return;
  // The clipped outline ends with the point it began with, while Triangulator closes the polygon
  // itself and finds no ear at a repeated corner. If the shapes share a single point, nothing
  // remains and the picture is empty.
  clipped.pop_back();
  points = std::move(clipped);
  triangles = Triangulator(points).Triangulate();
}

}  // namespace

const host::Sprite* SpriteBeside(const host::Component& component) {
  const auto* const image = component.Owner().GetComponent<host::Image>();
  return image ? image->ActiveSprite() : nullptr;
}

void MeshMask::Describe(host::Type<MeshMask>& type) {
  type.Authored("vertices", &MeshMask::vertices);
  type.Authored("triangles", &MeshMask::triangles);
}

Polygon MeshMask::OutlineIn(const host::Transform& space) const {
  const host::Matrix4 matrix = space.WorldToLocal() * GetTransform().LocalToWorld();
  Polygon outline;
  for (const Vector2& vertex : vertices) outline.emplace_back(host::MultiplyPoint(matrix, {vertex, 0}));
  return outline;
}

void MeshMask::Awake() {
  const auto isVertex = [&](int index) { return index >= 0 && index < std::ssize(vertices); };
  if (triangles.size() % 3 != 0 || !std::ranges::all_of(triangles, isVertex)) {
    host::Log::Error("[MeshMask]The triangles of {} do not fit its vertices", Name());
    triangles = Triangulator(vertices).Triangulate();
  }
  Adopt<MaskedMesh>(*this);
  Adopt<MeshButton>(*this);
}

void MaskedMesh::Describe(host::Type<MaskedMesh>& type) {
  type.Authored("mask", &MaskedMesh::mask);
  type.Authored("isRebuildMeshMask", &MaskedMesh::isRebuildMeshMask);
}

void MaskedMesh::ModifyMesh(host::UIMesh& mesh) {
  if (!Enabled()) return;
  mesh.Clear();
  const Rect rect = LocalRect(), uv = TextureRect();
  // The mesh is already cleared, so leaving here shows nothing. A rectangle without width or
  // height must not get further, since the texture coordinates are divided by its size.
  if (!mask || !GetGraphic() || rect.width <= 0 || rect.height <= 0) return;

  Polygon points = mask->OutlineIn(GetTransform());
  mesh.indices = mask->triangles;
  if (isRebuildMeshMask) ClipTo(rect, points, mesh.indices);
  const host::Color color = GetGraphic()->GetColor();
  // In a rectangle that starts at x = -50 and is 100 wide, a point at x = 0 lies halfway across
  // the texture's part.
  for (const Vector2& point : points)
    mesh.AddVertex(point, color, uv.Min() + uv.Size() * (point - rect.Min()) / rect.Size());
  // A mask that has never woken has not had its triangles checked.
  if (std::ranges::any_of(mesh.indices, [&](int index) { return index < 0 || index >= mesh.VertexCount(); }))
    mesh.Clear();
}

void MaskedMesh::Update() {
  const host::Transform& transform = GetTransform();
  const bool moved = host::Change(lastPos, transform.LocalPosition());
  const bool turned = host::Change(lastRot, transform.LocalRotation());
  // Position and rotation are compared before the condition, as short-circuiting would skip them
  // and leave their last values behind.
  if (host::Change(lastScale, transform.LocalScale()) || moved || turned) SetVerticesDirty();
}

void MeshImage::ModifyMesh(host::UIMesh& mesh) {
  host::Log::Info("ModifyMesh");
  MaskedMesh::ModifyMesh(mesh);
}

Rect MeshImage::TextureRect() const {
  const host::Sprite* const sprite = SpriteBeside(*this);
  return sprite ? sprite->InnerUV() : Rect();
}

Rect MeshRawImage::TextureRect() const {
  const auto* const image = Owner().GetComponent<host::RawImage>();
  return image && image->GetTexture() ? image->UVRect() : Rect();
}

void MeshButton::Describe(host::Type<MeshButton>& type) { type.Authored("mask", &MeshButton::mask); }

bool MeshButton::AcceptsHit(Vector2 screen, const host::Camera* camera) const {
  // Without a sprite or a shape to test against, this filter turns no touch away.
  if (!SpriteBeside(*this) || !mask || mask->vertices.empty()) return true;
  const std::optional<Vector2> point = GetRect().ScreenToLocal(screen, camera);
  return point && ImageUtil::Contains(mask->OutlineIn(GetTransform()), *point);
}
