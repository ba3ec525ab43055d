#pragma once

#include "host/gui/image.h"

/// An image whose sprite is the left half, the bottom half or the bottom left quarter of a symmetric picture. A tiled
/// one is drawn as a simple one, and a filled one not at all. Main thread only.
class MirrorImage final : public host::Image {
 public:
  enum class MirrorType { Horizontal, Vertical, Quarter };

  static void Describe(host::Type<MirrorImage>& type);

  MirrorType mirrorType() const { return _mirrorType; }
  void SetMirrorType(MirrorType type) { ChangeLook(_mirrorType, type); }

  /// The size of the whole picture.
  void SetNativeSize() override;

 private:
  void PopulateMesh(host::UIMesh& mesh) override;

  bool Mirrors(host::Axis axis) const {
    return _mirrorType != (axis == host::kHorizontal ? MirrorType::Vertical : MirrorType::Horizontal);
  }
  void AddSimple(host::UIMesh& mesh, bool preserveAspect) const;
  void AddSliced(host::UIMesh& mesh) const;

  MirrorType _mirrorType = MirrorType::Horizontal;
};
