#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/base/maths.h"
#include "host/base/object.h"

namespace Corvane::AnimatedDialogue {

/// One speech bubble, authored or made by a script, and shared. The scripts draw it. Main thread only.
class BubbleData final : public host::Object {
 public:
  enum class DialogueBubblePosition {
    BottomLeft,
    BottomRight,
    Bottom,
    MiddleLeft,
    MiddleRight,
    Middle,
    TopLeft,
    TopRight,
    Top,
    Custom
  };

  static void Describe(host::Type<BubbleData>& type);

  BubbleData() = default;
  BubbleData(std::string speaker, std::string speech, DialogueBubblePosition position, host::Vector3 customPosition);

  const std::string& Speaker() const { return _speaker; }
  const std::string& Listener() const { return _listener; }
  const std::string& Speech() const { return _speech; }
  const std::string& SpeechKey() const { return _speechKey; }
  DialogueBubblePosition Position() const { return _position; }
  /// It counts only at the position `Custom`.
  host::Vector3 CustomPosition() const { return _customPosition; }

 private:
  std::string _speaker;
  std::string _listener;
  std::string _speech;
  std::string _speechKey;
  DialogueBubblePosition _position = DialogueBubblePosition::BottomLeft;
  host::Vector3 _customPosition;
};

using BubbleList = std::vector<std::shared_ptr<BubbleData>>;

}  // namespace Corvane::AnimatedDialogue
