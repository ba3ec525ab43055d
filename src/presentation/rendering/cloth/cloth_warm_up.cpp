/*
 * Keeps a list per world of the living warm-ups, from which each one works out what frequency to
 * set or restore. With an own frequency of 60, a first warm-up of 200 and a second of 100, the
 * cloth stays at 100 when the first ends and returns to 60 after the second.
 */
#include "presentation/rendering/cloth/cloth_warm_up.h"

#include <vector>

#include "host/base/world.h"

namespace {

struct Running {
  /// Newest last.
  std::vector<const ClothWarmUp*> warm_ups;
};

}  // namespace

ClothWarmUp::ClothWarmUp(host::Cloth& cloth, float frequency)
    : cloth_(cloth), frequency_(frequency), own_frequency_(cloth.solver_frequency) {
  host::World::Get<Running>().warm_ups.push_back(this);
  // The cloth now shows the other's frequency, so its own is taken from there.
  if (const ClothWarmUp* other = NewestOther()) own_frequency_ = other->own_frequency_;
  cloth.solver_frequency = frequency;
}

ClothWarmUp::~ClothWarmUp() {
  // A component's storage may be freed after the world has let go of the list.
  Running* const running = host::World::Find<Running>();
  if (!running) return;
  // Comes before the test of the cloth, so that no dead pointer stays in the list.
  std::erase(running->warm_ups, this);
  if (!cloth_) return;
  const ClothWarmUp* const other = NewestOther();
  cloth_->solver_frequency = other ? other->frequency_ : own_frequency_;
}

const ClothWarmUp* ClothWarmUp::NewestOther() const {
  const ClothWarmUp* newest = nullptr;
  for (const ClothWarmUp* each : host::World::Get<Running>().warm_ups) {
    if (each != this && each->cloth_ == cloth_) newest = each;
  }
  return newest;
}
