#pragma once

#include <random>
#include <span>
#include <vector>

#include "host/base/function_ref.h"
#include "host/motion/animation_curve.h"
#include "host/motion/gradient.h"
#include "host/motion/stepped.h"

namespace host {

/// Whether an operation also reaches the systems on the active objects below.
enum class Children { Include, Skip };

/// Emits particles along its object's z axis and moves them; a `ParticleSystemRenderer` beside it draws them. The
/// settings may be changed at any time, and deactivating it clears it. Main thread only.
class ParticleSystem final : public Stepped {
 public:
  struct Particle {
    /// In the world when `world_space` is set, and otherwise in the object's own space.
    Vector3 position;
    Vector3 velocity;
    float age;
    float lifetime;
    float size;
    float rotation;
    Color color;
  };

  static void Describe(Type<ParticleSystem>& type);

  ParticleSystem();

  /// Starts the clock from 0, unless it is playing. An inactive system does not start.
  void Play(Children children = Children::Include);
  /// Ends the emission, and lets the live particles finish.
  void Stop(Children children = Children::Include);
  /// Stops it, removes the particles and rewinds the clock: the next `Play` is a fresh start.
  void Rewind(Children children = Children::Include);
  /// Visits this system and, if asked, those below. It allocates nothing.
  void ForEach(Children children, FunctionRef<void(ParticleSystem&)> visit);

  /// From `Play` until it is stopped or, without looping, has run through its delay and duration.
  bool IsPlaying() const { return playing_; }
  /// Playing, and past its start delay.
  bool IsEmitting() const { return playing_ && clock_ >= start_delay; }
  bool IsAlive() const { return playing_ || !particles_.empty(); }
  /// The seconds since `Play`, the start delay included.
  float Clock() const { return static_cast<float>(clock_); }
  std::span<const Particle> Particles() const { return particles_; }
  int ParticleCount() const { return static_cast<int>(particles_.size()); }

  /// One cycle, in seconds.
  float duration = 5;
  float start_delay = 0;
  bool looping = true;
  bool play_on_awake = true;
  bool world_space = false;
  int max_particles = 1000;

  /// Without it the clock runs as usual, and nothing is emitted.
  bool emission_enabled = true;
  /// Particles a second.
  float rate = 10;
  /// Particles at the start of each cycle.
  int burst = 0;
  /// The half angle of the cone of directions, in degrees; 180 is every direction.
  float spread = 25;
  /// How far along its direction a particle starts.
  float radius = 0;

  float start_lifetime = 5;
  float start_speed = 5;
  float start_size = 1;
  /// About the line of sight, in radians.
  float start_rotation = 0;
  Color start_color;
  /// Downwards, in units a second squared.
  float gravity = 0;
  /// Factors over a particle's life, from 0 to 1.
  Gradient color_over_lifetime;
  AnimationCurve size_over_lifetime{{{0, 1}}};

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Step(float seconds) override;

  void Move(float seconds);
  void RunClock(float seconds);
  void Emit(double count);
  Vector3 RandomDirection();

  std::vector<Particle> particles_;
  std::minstd_rand random_;
  double clock_ = 0;
  bool playing_ = false;
};

}  // namespace host
