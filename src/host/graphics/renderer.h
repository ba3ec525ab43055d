#pragma once

#include <memory>
#include <vector>

#include "host/graphics/display.h"
#include "host/graphics/geometry.h"
#include "host/graphics/material.h"
#include "host/scene/component.h"

namespace host {

/// The base of the components that draw something in the world, for each camera that sees their object's layer. A
/// subclass that overrides `OnEnable` or `OnDisable` calls this one's. Main thread only.
class Renderer : public Component, public Drawable {
 public:
  static void Describe(Type<Renderer>& type);

  /// The first material, which others may be using too; null when there is none.
  std::shared_ptr<Material> SharedMaterial() const { return materials_.empty() ? nullptr : materials_.front(); }
  void SetSharedMaterial(std::shared_ptr<Material> material);
  const std::vector<std::shared_ptr<Material>>& SharedMaterials() const { return materials_; }
  void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) { materials_ = std::move(materials); }
  /// The first material, replaced by a copy when it is first asked for, so that changes show on this renderer alone.
  std::shared_ptr<Material> OwnMaterial();

  int SortingLayer() const { return sorting_layer_; }
  void SetSortingLayer(int layer) { sorting_layer_ = layer; }
  int SortingOrder() const { return sorting_order_; }
  void SetSortingOrder(int order) { sorting_order_ = order; }
  bool CastsShadows() const { return casts_shadows_; }
  void SetCastsShadows(bool casts) { casts_shadows_ = casts; }

  /// Around what it draws, in the world.
  virtual Bounds WorldBounds() const;

 protected:
  void OnEnable() override { Display::Show(*this); }
  void OnDisable() override { Display::Hide(*this); }

  /// Adds its triangles. The order is set, and `paint` is that of its material.
  virtual void Submit(DrawList& list, const Paint& paint) = 0;

 private:
  void Draw(DrawList& list) final;

  std::vector<std::shared_ptr<Material>> materials_;
  Ref<Material> own_material_;
  int sorting_layer_ = 0;
  int sorting_order_ = 0;
  bool casts_shadows_ = true;
};

}  // namespace host
