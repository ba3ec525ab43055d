/*
 * Simulates particles on the processor: each step first moves and expires the live ones, then
 * advances the clock and emits what fell due. How many are due is worked out from the clock before
 * and after the step, so no separate remainder is stored. Playing, stopping and rewinding change
 * only a flag, the clock and the particle list, and can be passed on to the systems below. The
 * settings are read afresh in each step.
 */
#include "host/motion/particle_system.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "host/base/type.h"
#include "host/scene/scene_object.h"

namespace host {
namespace {

/// Whatever `max_particles` says.
constexpr int kParticleLimit = 1 << 16;
// In seconds. It keeps the divisor in `RunClock` positive when the duration is zero or negative.
constexpr float kShortestCycle = 0.001f;

// Adapts an operation to a script call with an optional flag; leaving the flag out includes the
// children.
template <void (ParticleSystem::*kOperation)(Children)>
void WithChildrenFlag(ParticleSystem& self, std::optional<bool> with_children) {
  (self.*kOperation)(with_children.value_or(true) ? Children::Include : Children::Skip);
}

}  // namespace

void ParticleSystem::Describe(Type<ParticleSystem>& type) {
  // Binds one member under both its authored and its script name. Settings registered with
  // `Authored` alone below get no script property here.
  const auto setting = [&](std::string_view authored, std::string_view property, auto member) {
    type.Authored(authored, member);
    type.Field(property, member);
  };
  setting("duration", "Duration", &ParticleSystem::duration);
  setting("startDelay", "StartDelay", &ParticleSystem::start_delay);
  setting("looping", "Looping", &ParticleSystem::looping);
  setting("playOnAwake", "PlayOnAwake", &ParticleSystem::play_on_awake);
  setting("emissionEnabled", "EmissionEnabled", &ParticleSystem::emission_enabled);
  setting("rate", "Rate", &ParticleSystem::rate);
  setting("startLifetime", "StartLifetime", &ParticleSystem::start_lifetime);
  setting("startSpeed", "StartSpeed", &ParticleSystem::start_speed);
  setting("startSize", "StartSize", &ParticleSystem::start_size);
  setting("startRotation", "StartRotation", &ParticleSystem::start_rotation);
  setting("startColor", "StartColor", &ParticleSystem::start_color);
  type.Authored("worldSpace", &ParticleSystem::world_space);
  type.Authored("maxParticles", &ParticleSystem::max_particles);
  type.Authored("burst", &ParticleSystem::burst);
  type.Authored("spread", &ParticleSystem::spread);
  type.Authored("radius", &ParticleSystem::radius);
  type.Authored("gravity", &ParticleSystem::gravity);
  type.Authored("colorOverLifetime", &ParticleSystem::color_over_lifetime);
  type.Authored("sizeOverLifetime", &ParticleSystem::size_over_lifetime);

  type.Property("IsPlaying", &ParticleSystem::IsPlaying);
  type.Property("IsEmitting", &ParticleSystem::IsEmitting);
  type.Property("IsAlive", &ParticleSystem::IsAlive);
  type.Property("Clock", &ParticleSystem::Clock);
  type.Property("ParticleCount", &ParticleSystem::ParticleCount);
  type.Method("Play", &WithChildrenFlag<&ParticleSystem::Play>);
  type.Method("Stop", &WithChildrenFlag<&ParticleSystem::Stop>);
  type.Method("Rewind", &WithChildrenFlag<&ParticleSystem::Rewind>);
}

// Seeded from the instance id, so that systems with different ids do not emit in the same pattern.
ParticleSystem::ParticleSystem()
    : Stepped(FramePhase::Particles), random_(static_cast<std::minstd_rand::result_type>(InstanceId())) {}

// Both checks apply to each system by itself: one that is already playing keeps its clock while a
// stopped one below it starts. Particles left from an earlier run stay.
void ParticleSystem::Play(Children children) {
  ForEach(children, [](ParticleSystem& system) {
    if (system.playing_ || !system.IsActiveAndEnabled()) return;
    system.playing_ = true;
    system.clock_ = 0;
  });
}

void ParticleSystem::Stop(Children children) {
  ForEach(children, [](ParticleSystem& system) { system.playing_ = false; });
}

void ParticleSystem::Rewind(Children children) {
  ForEach(children, [](ParticleSystem& system) {
    system.playing_ = false;
    system.clock_ = 0;
    system.particles_.clear();
  });
}

void ParticleSystem::ForEach(Children children, FunctionRef<void(ParticleSystem&)> visit) {
  visit(*this);
  if (children == Children::Skip) return;
  Owner().Search(Inactive::Skip, [&](SceneObject& object) {
    // This system has had its visit above, so its own object is passed over.
    if (&object == &Owner()) return false;
    if (auto* const system = object.GetComponent<ParticleSystem>()) visit(*system);
    return false;
  });
}

void ParticleSystem::OnEnable() {
  Stepped::OnEnable();
  // Children are skipped because each has its own `play_on_awake` to go by when it is enabled.
  if (play_on_awake) Play(Children::Skip);
}

void ParticleSystem::OnDisable() {
  Stepped::OnDisable();
  Rewind(Children::Skip);
}

// Moving comes first so that new particles stay at age 0 and at their starting point until the
// next step.
void ParticleSystem::Step(float seconds) {
  if (!particles_.empty()) Move(seconds);
  if (playing_) RunClock(seconds);
}

void ParticleSystem::Move(float seconds) {
  // Gravity points down in the world. Particles in the object's space need that direction turned
  // back by its rotation, which the conjugate of a unit quaternion does.
  const Vector3 down = world_space || gravity == 0 ? -kUp : glm::conjugate(GetTransform().Rotation()) * -kUp;
  for (Particle& particle : particles_) {
    particle.age += seconds;
    // Velocity changes before position, so gravity already counts in this step: 10 over 0.1
    // seconds adds a speed of 1 and a drop of 0.1.
    particle.velocity += down * (gravity * seconds);
    particle.position += particle.velocity * seconds;
  }
  // The negated comparison also removes a particle whose lifetime is not a number.
  std::erase_if(particles_, [](const Particle& particle) { return !(particle.age < particle.lifetime); });
}

// `from` and `to` are times since the end of the delay. During the delay `to` is not above `from`,
// so nothing is emitted. The clock advances even with emission off, so switching it on again does
// not release a backlog.
void ParticleSystem::RunClock(float seconds) {
  const double cycle = std::max(kShortestCycle, duration);
  const double from = std::max(clock_ - start_delay, 0.0);
  clock_ += seconds;
  double to = clock_ - start_delay;
  if (!looping && to >= cycle) {
    // One that has been told to stop looping in a later cycle has nothing left to emit.
    to = cycle;
    playing_ = false;
  }
  if (!emission_enabled || !(to > from)) return;
  // Counts the cycle starts from `from` up to but not including `to`. With a cycle of 5, a step
  // from 4.9 to 5.1 gives 2 - 1, one burst; a single run that ends at exactly 5 gives no second
  // one.
  const double cycles_begun = std::ceil(to / cycle) - std::ceil(from / cycle);
  // Subtracting the rounded totals carries fractions over: at a rate of 10, steps ending at 0.04,
  // 0.08 and 0.12 emit 0, 0 and 1.
  Emit(cycles_begun * burst + std::floor(to * rate) - std::floor(from * rate));
}

void ParticleSystem::Emit(double count) {
  // Negative when the maximum was lowered below the live count; the loop then does not run.
  // Particles beyond the room are dropped, not postponed.
  const int room = std::clamp(max_particles, 0, kParticleLimit) - ParticleCount();
  const Transform& transform = GetTransform();
  for (int left = std::min(TruncateToInt(count), room); left > 0; --left) {
    const Vector3 direction = RandomDirection();
    Particle particle{direction * radius, direction * start_speed, 0,          start_lifetime,
                      start_size,         start_rotation,          start_color};
    // Converted once, at birth, so world-space particles do not follow the object afterwards.
    if (world_space) {
      particle.position = transform.TransformPoint(particle.position);
      particle.velocity = MultiplyVector(transform.LocalToWorld(), particle.velocity);
    }
    particles_.push_back(particle);
  }
}

Vector3 ParticleSystem::RandomDirection() {
  std::uniform_real_distribution<float> unit;
  // An even draw of z spreads the directions evenly over the cap of the sphere, where an even draw
  // of the angle would crowd the axis. A spread of 180 draws z from 1 down to -1.
  const float z = Lerp(1.0f, std::cos(glm::radians(spread)), unit(random_));
  const float around = 2 * std::numbers::pi_v<float> * unit(random_);
  // Completes a vector of length 1; the maximum keeps rounding from putting a negative number
  // under the root.
  const float aside = std::sqrt(std::max(1 - z * z, 0.0f));
  return {aside * std::cos(around), aside * std::sin(around), z};
}

}  // namespace host
