/*
 * Holds the records that a cutscene configuration lists, from actors and props to clips,
 * backgrounds and sounds, with one bounds-checked lookup for such lists. Fields are private and
 * have getters but no setters, and the host reaches them through each record's static `Describe`.
 * Copying a record copies its shared pointers, so both copies refer to the same template, clip or
 * sprite.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/graphics/sprite.h"
#include "host/motion/animation_clip.h"
#include "host/scene/scene_object.h"

// The entries of a cutscene's configuration: plain values that share their assets. Main thread only.
namespace Corvane::Cutscence {

// The pointer leads into the list itself, so it holds only while the list lives and is not
// resized. In a list of three, index 2 gives the last element, and -1 and 3 give null.
template <class T>
const T* ElementOrNull(const std::vector<T>& list, int index) {
  // `std::ssize` is signed, so the comparison with an `int` index stays a signed one.
  return index >= 0 && index < std::ssize(list) ? &list[index] : nullptr;
}

/// A place in the world, with Euler angles.
class CustomPosition {
 public:
  // Static and inside the class, so that it can name the private fields.
  static void Describe(host::Type<CustomPosition>& type);

  host::Vector3 Position() const { return _position; }
  host::Vector3 Rotation() const { return _rotation; }

 private:
  host::Vector3 _position;
  host::Vector3 _rotation;
};

/// A character. An empty spawning point, or "Custom", means the custom position.
class Actor {
 public:
  enum class GenderType { Male, Female };

  /// A template that is attached under the joint of that name.
  class Weapon {
   public:
    static void Describe(host::Type<Weapon>& type);

    // Null until a template is set, so test it before use.
    const std::shared_ptr<host::SceneObject>& Prefab() const { return _prefab; }
    const std::string& Joint() const { return _joint; }

   private:
    std::shared_ptr<host::SceneObject> _prefab;
    std::string _joint;
  };

  static void Describe(host::Type<Actor>& type);

  const std::string& Id() const { return _id; }
  GenderType Gender() const { return _gender; }
  // May be null, as nothing here demands a template.
  const std::shared_ptr<host::SceneObject>& Prefab() const { return _prefab; }
  const std::string& SpawningPointId() const { return _spawningPointId; }
  // The qualified type is needed because this getter has the same name as the class and hides it
  // inside `Actor`.
  const std::optional<Cutscence::CustomPosition>& CustomPosition() const { return _customPosition; }
  bool UpdateWhenOffscreen() const { return updateWhenOffscreen; }
  // An `int`, to match the index of `GetWeapon`: valid indices run from 0 to one less than this.
  int WeaponCount() const { return static_cast<int>(_weapons.size()); }
  // Points into this actor's own list, so it must not outlive the actor; null when out of range.
  const Weapon* GetWeapon(int index) const { return ElementOrNull(_weapons, index); }

 private:
  std::string _id;
  // An actor without an authored gender counts as male, the same answer that `GenderOf` gives for
  // an unknown id.
  GenderType _gender = GenderType::Male;
  std::shared_ptr<host::SceneObject> _prefab;
  std::vector<Weapon> _weapons;
  std::string _spawningPointId;
  std::optional<Cutscence::CustomPosition> _customPosition;
  bool updateWhenOffscreen = false;
};

/// A prop, placed as an actor is.
class CutsceneObject {
 public:
  static void Describe(host::Type<CutsceneObject>& type);

  const std::string& Id() const { return _id; }
  const std::shared_ptr<host::SceneObject>& Prefab() const { return _prefab; }
  const std::string& SpawningPointId() const { return _spawningPointId; }
  // Empty when no position was given, so check it before reading, even if the spawning point asks
  // for it.
  const std::optional<Cutscence::CustomPosition>& CustomPosition() const { return _customPosition; }
  bool StartVisible() const { return _startVisible; }

 private:
  std::string _id;
  std::shared_ptr<host::SceneObject> _prefab;
  std::string _spawningPointId;
  std::optional<Cutscence::CustomPosition> _customPosition;
  // A prop counts as not visible at the start unless this is set.
  bool _startVisible = false;
};

// A clip under the id by which `GetAnimationTime` finds it. The clip may be null, and its time is
// then 0.
class CutsceneAnimation {
 public:
  static void Describe(host::Type<CutsceneAnimation>& type);

  const std::string& Id() const { return _id; }
  const std::shared_ptr<host::AnimationClip>& Animation() const { return _animation; }

 private:
  std::string _id;
  std::shared_ptr<host::AnimationClip> _animation;
};

// A sprite under an id. The sprite may be null even when the id is known.
class CutsceneBackground {
 public:
  static void Describe(host::Type<CutsceneBackground>& type);

  const std::string& Id() const { return _id; }
  const std::shared_ptr<host::Sprite>& Sprite() const { return _sprite; }

 private:
  std::string _id;
  std::shared_ptr<host::Sprite> _sprite;
};

// A sound is known by its event name alone and holds no asset.
class CutsceneSound {
 public:
  static void Describe(host::Type<CutsceneSound>& type);

  const std::string& EventName() const { return _eventName; }
  bool SendAtStart() const { return _sendAtStart; }

 private:
  std::string _eventName;
  // Off unless set, so sending at the start is a choice made for each sound.
  bool _sendAtStart = false;
};

}  // namespace Corvane::Cutscence
