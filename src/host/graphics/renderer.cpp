/*
 * Keeps the materials and sorting state that renderers share, and runs the fixed part of drawing:
 * it checks the layer, sets the order, then leaves the triangles to the subclass's `Submit`.
 */
#include "host/graphics/renderer.h"

#include "host/base/type.h"
#include "host/scene/scene_object.h"

namespace host {

void Renderer::Describe(Type<Renderer>& type) {
  type.Authored("materials", &Renderer::materials_);
  type.Authored("sortingLayer", &Renderer::sorting_layer_);
  type.Authored("sortingOrder", &Renderer::sorting_order_);
  type.Authored("castsShadows", &Renderer::casts_shadows_);

  type.Property("SharedMaterial", &Renderer::SharedMaterial, &Renderer::SetSharedMaterial);
  type.Property("OwnMaterial", &Renderer::OwnMaterial);
  type.Field("SortingLayer", &Renderer::sorting_layer_);
  type.Field("SortingOrder", &Renderer::sorting_order_);
  type.Field("CastsShadows", &Renderer::casts_shadows_);
  type.Property("WorldBounds", &Renderer::WorldBounds);
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
  // `front()` needs an element, so an empty list gets a slot first. Materials after the first stay
  // as they are.
  if (materials_.empty()) materials_.emplace_back();
  materials_.front() = std::move(material);
}

std::shared_ptr<Material> Renderer::OwnMaterial() {
  const std::shared_ptr<Material> shared = SharedMaterial();
  // A material set since the last copy no longer matches `own_material_` and is copied in its
  // turn. With no material at all, a new one is made and kept.
  if (shared && own_material_ == shared.get()) return shared;
  SetSharedMaterial(shared ? shared->Copy() : std::make_shared<Material>());
  own_material_ = materials_.front();
  return materials_.front();
}

// A box of no size at the object's position, for subclasses that do not override it.
Bounds Renderer::WorldBounds() const { return {GetTransform().Position(), GetTransform().Position()}; }

void Renderer::Draw(DrawList& list) {
  if (!list.Sees(Owner().Layer())) return;
  list.SetOrder({sorting_layer_, sorting_order_});
  Submit(list, Paint::From(SharedMaterial().get()));
}

}  // namespace host
