#pragma once

#include "cutscene/timeline/dialogue_controller.h"
#include "host/motion/timeline.h"

// The track on which a timeline idles until the player has tapped through a dialogue. Main thread only.
namespace Corvane::Timeline {

/// Starts its dialogue once, and sends the timeline back to its clip's start for as long as that is waiting.
class DialogueControlBehaviour final : public host::ClipBehaviour {
 public:
  static void Describe(host::Type<DialogueControlBehaviour>& type);

  int BubbleDatasLength() const { return static_cast<int>(_bubbles.size()); }
  /// Null for an index out of range.
  std::shared_ptr<AnimatedDialogue::BubbleData> GetBubbleData(int index) const;

  /// Null in the template.
  const host::TimelineClip* Clip = nullptr;

 private:
  void OnFrame(host::SceneObject* bound) override;
  void OnPause() override;

  AnimatedDialogue::BubbleList _bubbles;
  host::Ref<DialogueController> _controller;
};

class DialogueControlClip final : public host::Asset {
 public:
  static void Describe(host::Type<DialogueControlClip>& type);

  /// Each playback gets a copy.
  const DialogueControlBehaviour& Template() const { return _template; }

 private:
  DialogueControlBehaviour _template;
};

/// It is bound to an object with a `DialogueController`.
class DialogueControlTrack final : public host::TimelineTrack {
 public:
  std::unique_ptr<host::ClipBehaviour> CreateBehaviour(const host::TimelineClip& clip) const override;

 private:
  bool Holds(const host::Asset* asset) const override { return dynamic_cast<const DialogueControlClip*>(asset); }
};

}  // namespace Corvane::Timeline
