/*
 * Steps tweens once a frame and raises their completion. Play and Create put a tween on the
 * Player's list, the Player seeks it forward by the frame's time, and Seek shows the value and
 * ends the tween once its duration is reached. A tween inserted in a sequence leaves that list and
 * is sought by the sequence's Show instead.
 */
#include "host/motion/tween.h"

#include <cmath>
#include <stdexcept>

#include "host/base/game_time.h"
#include "host/base/log.h"
#include "host/base/type.h"
#include "host/base/world.h"
#include "host/scene/frame_loop.h"
#include "host/script/script_handles.h"

namespace host {
namespace {

/// Frames whose lengths add up to a duration must reach it, however they were rounded.
constexpr double kRounding = 1e-5;

// An infinite length would never be reached; it becomes 0, as do NaN and negative lengths, and the
// tween ends at its first step.
float ValidSeconds(float seconds) { return std::isfinite(seconds) && seconds > 0 ? seconds : 0; }

}  // namespace

class Tween::Player {
 public:
  Player() {
    FrameLoop::Subscribe(FramePhase::Tweens, [this] { Step(); });
  }

  std::vector<std::shared_ptr<Tween>> playing;

 private:
  void Step() {
    // Those that a handler starts wait for the next frame.
    for (std::size_t i = 0, count = playing.size(); i < count; ++i) {
      // This refers to the tween and not to its slot, as a handler that starts another may make
      // the list reallocate.
      Tween& tween = *playing[i];
      if (!tween.nested_) tween.Seek(tween.elapsed_ + Time::DeltaTime());
    }
    // Removal waits until the walk is over, so indices hold while handlers kill or nest tweens.
    std::erase_if(playing, [](const auto& tween) { return !tween->active_ || tween->nested_; });
  }
};

void Tween::Describe(Type<Tween>& type) {
  type.Static("Scale", &Scale);
  type.Static("LocalMove", &LocalMove);
  type.Static("MoveY", &MoveY);
  type.Property("Duration", &Tween::Duration);
  type.Property("IsActive", &Tween::IsActive);
  type.Method("SetEase", &Tween::SetEase);
  type.Method("Kill", &Tween::Kill);
  type.Method("OnComplete", [](Tween& self, std::function<void()> handler) {
    if (self.active_) self.Completed.Add(std::move(handler));
  });
}

Tween::Tween(Object* target, float seconds, Apply apply)
    : target_(target), duration_(ValidSeconds(seconds)), apply_(std::move(apply)) {}

std::shared_ptr<Tween> Tween::Play(Object& target, float seconds, Apply apply) {
  const std::shared_ptr<Tween> tween(new Tween(&target, seconds, std::move(apply)));
  Schedule(tween);
  return tween;
}

std::shared_ptr<Tween> Tween::Scale(Transform& target, Vector3 end, float seconds) {
  return To(target, &Transform::LocalScale, &Transform::SetLocalScale, end, seconds);
}

std::shared_ptr<Tween> Tween::LocalMove(Transform& target, Vector3 end, float seconds) {
  return To(target, &Transform::LocalPosition, &Transform::SetLocalPosition, end, seconds);
}

std::shared_ptr<Tween> Tween::MoveY(Transform& target, float end, float seconds) {
  const auto get = [](const Transform& moved) { return moved.Position().y; };
  // x and z are read afresh each time, so something else may move them meanwhile.
  const auto set = [](Transform& moved, float y) { moved.SetPosition({moved.Position().x, y, moved.Position().z}); };
  return To(target, get, set, end, seconds);
}

void Tween::Kill() {
  active_ = false;
  // A killed tween does not report completion, so its handlers go at once.
  Completed.Clear();
}

void Tween::Schedule(std::shared_ptr<Tween> tween) { World::Get<Player>().playing.push_back(std::move(tween)); }

// The end is exactly 1 whatever the ease, and a duration of 0 is never divided by.
void Tween::Show(double elapsed) { apply_(elapsed >= duration_ ? 1 : Eased(ease_, elapsed / duration_)); }

void Tween::Seek(double elapsed) {
  if (!active_) return;
  const bool ends = elapsed + kRounding >= duration_;
  // With a duration of 1, an elapsed 0.999995 counts as the end and is raised to 1, so that Show
  // lands on the final value.
  elapsed_ = ends ? std::max<double>(elapsed, duration_) : elapsed;
  if (!target_ || !LogExceptions([&] { Show(elapsed_); })) return Kill();
  if (!ends || !active_) return;

  active_ = false;
  LogExceptions([&] { Completed.Raise(); });
  Completed.Clear();
}

void Sequence::Describe(Type<Sequence>& type) {
  type.Static("New", &Create);
  type.Method("Insert", &Sequence::Insert);
  type.Method("Append", &Sequence::Append);
}

std::shared_ptr<Sequence> Sequence::Create() {
  const std::shared_ptr<Sequence> sequence(new Sequence());
  Schedule(sequence);
  return sequence;
}

void Sequence::Insert(float at_seconds, std::shared_ptr<Tween> tween) {
  if (!tween || !active_) return;
  if (tween->nested_ || dynamic_cast<Sequence*>(tween.get())) {
    throw std::invalid_argument("a sequence takes only plain tweens that are in no other");
  }
  const float start = ValidSeconds(at_seconds);
  tween->nested_ = true;
  duration_ = std::max(duration_, start + tween->duration_);
  members_.push_back({start, std::move(tween)});
}

void Sequence::Kill() {
  Tween::Kill();
  for (const Member& member : members_) member.tween->Kill();
}

void Sequence::Show(double elapsed) {
  // By number, since a handler may insert.
  for (std::size_t i = 0; i < members_.size(); ++i) {
    // At 2.3, a member that starts at 2 is sought to 0.3; one that has ended ignores the call.
    if (elapsed >= members_[i].start) members_[i].tween->Seek(elapsed - members_[i].start);
  }
}

}  // namespace host
