#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "host/base/asset.h"
#include "host/base/codec.h"

// A clip's events reach the components of the animated object as messages. A receiver takes nothing, the event's text
// (`std::string_view`), or all of it (`const FiredEvent&`). Main thread only.
namespace host {

class AnimationClip;
class SceneObject;

/// A moment of a clip, as it is authored.
struct AnimationEvent {
  static void Describe(Type<AnimationEvent>& type);

  /// Seconds into the clip.
  float time = 0;
  /// The name of the message.
  std::string function;
  std::string text;
  std::shared_ptr<Asset> object;
};

/// An event as its receiver sees it, valid for that call only. A message sent with a plain text has nothing else.
struct FiredEvent {
  std::string_view text;
  Asset* object = nullptr;
  float time = 0;
  const AnimationClip* clip = nullptr;
};

/// `clip` is the one that holds the event, or null. No receiver is required.
void SendAnimationEvent(const SceneObject& receiver, const AnimationEvent& event, const AnimationClip* clip);

template <>
struct Codec<FiredEvent> {
  static bool Accepts(const Input& input) { return input.Kind() == ValueKind::Text; }
  static void Read(const Input& input, FiredEvent& event);
};

}  // namespace host
