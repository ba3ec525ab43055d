#pragma once

#include <vector>

#include "host/gui/image.h"
#include "ui/images/polygons.h"

// Pictures and buttons in the shape of a polygon. Main thread only.

/// An authored polygon. As it wakes it becomes the mask of the shaped components on the active objects below it.
class MeshMask final : public host::Component {
 public:
  static void Describe(host::Type<MeshMask>& type);

  /// In another transform's space.
  Polygon OutlineIn(const host::Transform& space) const;

  Polygon vertices;
  /// Three indices into `vertices` for each.
  std::vector<int> triangles;

 private:
  void Awake() override;
};

/// Gives the picture on its object the shape of the mask; without a mask it shows nothing. It follows its own moves,
/// but not those of the mask.
class MaskedMesh : public host::MeshModifier {
 public:
  static void Describe(host::Type<MaskedMesh>& type);

  void ModifyMesh(host::UIMesh& mesh) override;

  host::Ref<MeshMask> mask;
  /// Cuts the shape off at the edges of its own rectangle.
  bool isRebuildMeshMask = false;

 protected:
  void Update() override;

  /// What its rectangle shows of the texture; all zero without one.
  virtual host::Rect TextureRect() const = 0;

 private:
  host::Vector3 lastPos;
  host::Quaternion lastRot;
  host::Vector3 lastScale{1};
};

class MeshImage final : public MaskedMesh {
 public:
  void ModifyMesh(host::UIMesh& mesh) override;

 private:
  host::Rect TextureRect() const override;
};

class MeshRawImage final : public MaskedMesh {
  host::Rect TextureRect() const override;
};

/// Accepts touches only inside the whole of the mask's outline, provided that the image on its object shows a sprite.
class MeshButton final : public host::UIComponent, public host::RaycastFilter {
 public:
  static void Describe(host::Type<MeshButton>& type);

  bool AcceptsHit(host::Vector2 screen, const host::Camera* camera) const override;

  host::Ref<MeshMask> mask;
};

/// The sprite that the image on that component's object shows; null when there is none.
const host::Sprite* SpriteBeside(const host::Component& component);
