#pragma once

#include "host/motion/cloth.h"

/// Gives a cloth another solver frequency for as long as this lives. Warm-ups of one cloth may overlap and end in any
/// order: the newest counts, and the last to end gives the cloth its own frequency back. Main thread only.
class ClothWarmUp {
 public:
  ClothWarmUp(host::Cloth& cloth, float frequency);
  ClothWarmUp(const ClothWarmUp&) = delete;
  ClothWarmUp& operator=(const ClothWarmUp&) = delete;
  ~ClothWarmUp();

  bool IsOf(const host::Cloth& cloth) const { return cloth_ == &cloth; }

 private:
  /// Null when this cloth has no other.
  const ClothWarmUp* NewestOther() const;

  host::Ref<host::Cloth> cloth_;
  float frequency_;
  float own_frequency_;
};
