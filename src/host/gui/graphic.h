#pragma once

#include <memory>

#include "host/base/event.h"
#include "host/graphics/material.h"
#include "host/gui/ui_component.h"
#include "host/gui/ui_mesh.h"

namespace host {

class Canvas;

/// A component that narrows where its object, and all below it, can be hit.
class RaycastFilter {
 public:
  /// `camera` is null on an overlay canvas.
  virtual bool AcceptsHit(Vector2 screen, const Camera* camera) const = 0;
  /// False for one that speaks for its own object alone.
  virtual bool FiltersChildren() const { return true; }

 protected:
  ~RaycastFilter() = default;
};

/// The base of all that a canvas draws and that pointers can hit; by itself, a rectangle of its colour. Its mesh is
/// rebuilt in the frame's layout step, and only after a change. Main thread only.
class Graphic : public UIComponent {
 public:
  static void Describe(Type<Graphic>& type);

  Color GetColor() const { return color_; }
  void SetColor(Color color);
  /// A further colour that needs no new mesh, for a control to show its state with.
  Color Tint() const { return tint_; }
  void SetTint(Color tint) { tint_ = tint; }
  /// Null unless it has been given one. Others may be using it too.
  const std::shared_ptr<Material>& GetMaterial() const { return material_; }
  void SetMaterial(std::shared_ptr<Material> material) { material_ = std::move(material); }
  void SetRaycastTarget(bool target) { raycast_target_ = target; }

  /// The nearest on its object or above it; null when there is none.
  Canvas* GetCanvas() const;

  void SetVerticesDirty();
  /// Both its mesh and the layout that it takes part in.
  void SetAllDirty();
  /// As it was last built.
  const UIMesh& BuiltMesh() const { return mesh_; }

  /// Whether a pointer there meets it: inside its rectangle, and accepted by every filter on and above its object.
  bool IsHit(Vector2 screen, const Camera* camera) const;

  /// Adds what it shows, for its canvas. `paint` has the alpha and the clipping that it is under.
  virtual void DrawOnCanvas(DrawList& list, Paint paint) const;

  void OnRectChanged() override { SetVerticesDirty(); }

  /// Raised whenever a running graphic is marked for a new mesh.
  Event<> VerticesDirtied;

 protected:
  void OnEnable() override { SetAllDirty(); }
  void OnDisable() override { SetLayoutDirty(); }

  /// Fills the mesh, which is empty.
  virtual void PopulateMesh(UIMesh& mesh);
  virtual std::shared_ptr<Texture> MainTexture() const;

  /// For setters: stores the value and, when it is a new one, marks the mesh, or the mesh and the layout.
  template <class T>
  void ChangeLook(T& member, T value) {
    if (Change(member, std::move(value))) SetVerticesDirty();
  }
  template <class T>
  void ChangeShape(T& member, T value) {
    if (Change(member, std::move(value))) SetAllDirty();
  }

 private:
  friend class RebuildQueue;

  void RebuildMesh();

  Color color_;
  Color tint_;
  std::shared_ptr<Material> material_;
  bool raycast_target_ = true;
  UIMesh mesh_;
  bool mesh_queued_ = false;
};

/// The base of the components that rewrite the mesh of the graphic on their object, each time it is rebuilt and in
/// the order in which they stand. Main thread only.
class MeshModifier : public UIComponent {
 public:
  /// It is called on a disabled modifier too, which then usually leaves the mesh alone.
  virtual void ModifyMesh(UIMesh& mesh) = 0;

  /// Null when its object has none.
  Graphic* GetGraphic() const { return Owner().GetComponent<Graphic>(); }
  void SetVerticesDirty() const;

 protected:
  void OnEnable() override { SetVerticesDirty(); }
  void OnDisable() override { SetVerticesDirty(); }
};

}  // namespace host
