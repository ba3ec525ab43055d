#pragma once

#include <memory>

#include "host/base/event.h"
#include "host/graphics/material.h"
#include "host/scene/component.h"

namespace host {

/// A component beside a camera that sends each of its images through a material. It is asked in every frame in which
/// both run, whether or not anyone looks; no shader is run, so the picture stays as it is. A subclass that overrides
/// `OnEnable` or `OnDisable` calls this one's. Main thread only.
class ImageEffect : public Component {
 public:
  /// What the last image went through; null when it passed unchanged, and while the effect is off.
  const std::shared_ptr<Material>& AppliedMaterial() const { return applied_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

  /// The material for this image; null passes it on unchanged.
  virtual std::shared_ptr<Material> OnRenderImage() { return nullptr; }

 private:
  void RunPass();

  Subscription drawing_ = Subscription::None;
  std::shared_ptr<Material> applied_;
};

}  // namespace host
