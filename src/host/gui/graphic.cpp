/*
 * Base for what is drawn on a canvas: it queues itself for rebuilding, builds its mesh, draws it
 * and answers hit tests. `RebuildMesh` fills `mesh_`, and `DrawOnCanvas` only reads it, so a
 * change to the geometry shows after a rebuild.
 */
#include "host/gui/graphic.h"

#include "host/base/type.h"
#include "host/gui/canvas.h"
#include "host/gui/rebuild_queue.h"

namespace host {

void Graphic::Describe(Type<Graphic>& type) {
  type.Authored("color", &Graphic::color_);
  type.Authored("material", &Graphic::material_);
  type.Authored("raycastTarget", &Graphic::raycast_target_);

  type.Property("Color", &Graphic::GetColor, &Graphic::SetColor);
  type.Field("Material", &Graphic::material_);
  type.Field("RaycastTarget", &Graphic::raycast_target_);
  type.Property("Canvas", &Graphic::GetCanvas);
}

void Graphic::SetColor(Color color) { ChangeLook(color_, color); }

Canvas* Graphic::GetCanvas() const { return Owner().GetComponentInParent<Canvas>(); }

void Graphic::SetVerticesDirty() {
  // An inactive graphic is not queued, and its listeners are not told.
  if (!IsActiveAndEnabled()) return;
  RebuildQueue::MarkMesh(*this);
  VerticesDirtied.Raise();
}

void Graphic::SetAllDirty() {
  if (IsActiveAndEnabled()) SetLayoutDirty();
  SetVerticesDirty();
}

bool Graphic::IsHit(Vector2 screen, const Camera* camera) const {
  if (!raycast_target_ || !FindRect() || !GetRect().ContainsScreenPoint(screen, camera)) return false;
  bool accepted = true;
  for (const Transform* at = &GetTransform(); at && accepted; at = at->Parent()) {
    ForEachRunning<RaycastFilter>(at->Owner(), [&](const RaycastFilter& filter) {
      // The graphic's own filters always count, a parent's only if it filters children. One
      // refusal is enough.
      if (at == &GetTransform() || filter.FiltersChildren()) accepted = accepted && filter.AcceptsHit(screen, camera);
    });
    const Canvas* const canvas = at->Owner().GetComponent<Canvas>();
    // Filters above a canvas that sorts by itself have no say; those on that canvas's object were
    // just asked.
    if (canvas && canvas->OverridesSorting()) break;
  }
  return accepted;
}

void Graphic::DrawOnCanvas(DrawList& list, Paint paint) const {
  paint.texture = MainTexture();
  // The tint is applied while drawing, unlike `color_`, which the default mesh carries in its
  // vertices. White leaves it unchanged.
  paint.tint = paint.tint * tint_ * (material_ ? material_->MainColor() : kWhite);
  list.Add(mesh_.vertices, mesh_.indices, GetTransform().LocalToWorld(), paint);
}

void Graphic::PopulateMesh(UIMesh& mesh) { mesh.AddQuad(LocalRect(), color_); }

std::shared_ptr<Texture> Graphic::MainTexture() const { return material_ ? material_->MainTexture() : nullptr; }

void Graphic::RebuildMesh() {
  mesh_.Clear();
  // A negative size gives an empty mesh, but the modifiers below still run on it.
  if (const Rect rect = LocalRect(); rect.width >= 0 && rect.height >= 0) PopulateMesh(mesh_);
  Owner().ForEachComponent([&](Component& component) {
    // Each modifier works on what the previous one left, so their order matters.
    if (auto* modifier = dynamic_cast<MeshModifier*>(&component)) modifier->ModifyMesh(mesh_);
  });
}

void MeshModifier::SetVerticesDirty() const {
  if (Graphic* graphic = GetGraphic()) graphic->SetVerticesDirty();
}

}  // namespace host
