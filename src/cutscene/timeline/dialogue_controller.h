#pragma once

#include <memory>
#include <string>
#include <vector>

#include "cutscene/dialogue/bubble_relay.h"
#include "cutscene/timeline/timeline_controller.h"

namespace Corvane::Timeline {

/// What a dialogue track is bound to: it runs the clips' dialogues and passes them on to the scripts. Disabling it
/// forgets the dialogue. Main thread only.
class DialogueController final : public AnimatedDialogue::BubbleRelay {
 public:
  class Actor {
   public:
    enum class GenderType { Male, Female };

    static void Describe(host::Type<Actor>& type);

    const std::string& Id() const { return _id; }
    void SetId(std::string id) { _id = std::move(id); }
    GenderType Gender() const { return _gender; }

   private:
    std::string _id;
    GenderType _gender = GenderType::Male;
  };

  static void Describe(host::Type<DialogueController>& type);

  void DisplayDialogue(AnimatedDialogue::BubbleList bubbles) const;
  /// The player has tapped.
  void Continue() const;
  /// Ends the dialogue and the timeline.
  void SkipAll();
  void LoopTimelineAt(double seconds) const;

  bool IsWaitingPlayerInput() const { return mDialogueManager && mDialogueManager->IsWaitingPlayerInput(); }
  bool Finished() const { return !_timeline || _timeline->Finished(); }
  Actor::GenderType GetActorGender(std::string_view actorName) const;

 private:
  void OnEnable() override;
  void OnDisable() override { mDialogueManager = nullptr; }

  host::Ref<TimelineController> _timeline;
  std::vector<Actor> _actors;
  /// Shared with the calls that are inside it.
  std::shared_ptr<AnimatedDialogue::DialogueManager> mDialogueManager;
  bool mIsSkipping = false;
};

}  // namespace Corvane::Timeline
