#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "host/base/event.h"
#include "host/motion/ease.h"
#include "host/scene/transform.h"

namespace host {

/// A change over game time. It plays from the frame's next tween step on, whether or not anybody holds it, and ends
/// without completing when its target is destroyed. Tweens are stepped oldest first, so of two that set one value the
/// newer shows. Main thread only.
class Tween : public Object {
 public:
  /// Is given the eased share of the way, from 0 to 1. It runs only while the target lives, so it may point at that.
  using Apply = std::function<void(float share)>;

  static void Describe(Type<Tween>& type);

  static std::shared_ptr<Tween> Play(Object& target, float seconds, Apply apply);

  /// Takes a value from where it is when the tween begins to `end`.
  template <class Target, class Get, class Set, class T>
  static std::shared_ptr<Tween> To(Target& target, Get get, Set set, T end, float seconds) {
    return Play(target, seconds, [&target, get, set, end, start = std::optional<T>()](float share) mutable {
      if (!start) start = std::invoke(get, target);
      std::invoke(set, target, share == 1 ? end : Lerp(*start, end, share));
    });
  }

  static std::shared_ptr<Tween> Scale(Transform& target, Vector3 end, float seconds);
  static std::shared_ptr<Tween> LocalMove(Transform& target, Vector3 end, float seconds);
  /// Its height in the world.
  static std::shared_ptr<Tween> MoveY(Transform& target, float end, float seconds);

  /// `OutQuad` until it is set.
  void SetEase(Ease ease) { ease_ = ease; }
  float Duration() const { return duration_; }

  /// Neither completed nor killed.
  bool IsActive() const { return active_; }
  /// Ends it where it is.
  virtual void Kill();

  /// Raised once, after the last step. What a handler throws is logged.
  Event<> Completed;

 protected:
  Tween(Object* target, float seconds, Apply apply);

  static void Schedule(std::shared_ptr<Tween> tween);
  virtual void Show(double elapsed);

 private:
  friend class Sequence;
  class Player;

  void Seek(double elapsed);

  Ref<Object> target_;
  float duration_;
  Apply apply_;
  Ease ease_ = Ease::OutQuad;
  double elapsed_ = 0;
  bool active_ = true;
  /// A sequence steps it.
  bool nested_ = false;
};

/// Tweens on one clock. It takes over those that it is given, and killing it kills them. Main thread only.
class Sequence final : public Tween {
 public:
  static void Describe(Type<Sequence>& type);

  /// Fill it in the frame that makes it: an empty one completes at its first step.
  static std::shared_ptr<Sequence> Create();

  /// Null is ignored. Throws `std::invalid_argument` for a sequence, and for a tween that is already in one.
  void Insert(float at_seconds, std::shared_ptr<Tween> tween);
  void Append(std::shared_ptr<Tween> tween) { Insert(Duration(), std::move(tween)); }

  void Kill() override;

 private:
  struct Member {
    float start;
    std::shared_ptr<Tween> tween;
  };

  Sequence() : Tween(nullptr, 0, {}) { target_ = this; }

  void Show(double elapsed) override;

  std::vector<Member> members_;
};

}  // namespace host
