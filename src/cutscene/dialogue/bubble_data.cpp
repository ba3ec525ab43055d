/*
 * Describes a bubble to the host twice over, as authored fields under their underscore names and
 * as properties bound to the const getters, and builds one from given values.
 */
#include "cutscene/dialogue/bubble_data.h"

#include "host/base/type.h"

namespace Corvane::AnimatedDialogue {

void BubbleData::Describe(host::Type<BubbleData>& type) {
  type.AuthoredField("_speaker", &BubbleData::_speaker);
  type.AuthoredField("_listener", &BubbleData::_listener);
  type.Authored("_speech", &BubbleData::_speech);
  type.Authored("_speechKey", &BubbleData::_speechKey);
  type.Authored("_position", &BubbleData::_position);
  type.Authored("_customPosition", &BubbleData::_customPosition);

  // The types repeat the parameters of the C++ constructor below, in the same order, so the two
  // change together.
  type.Constructor<std::string, std::string, DialogueBubblePosition, host::Vector3>();
  type.Property("Speaker", &BubbleData::Speaker);
  type.Property("Listener", &BubbleData::Listener);
  type.Property("Speech", &BubbleData::Speech);
  type.Property("SpeechKey", &BubbleData::SpeechKey);
  type.Property("Position", &BubbleData::Position);
  type.Property("CustomPosition", &BubbleData::CustomPosition);
}

// Takes no listener and no speech key, so both stay empty in a bubble made this way.
BubbleData::BubbleData(std::string speaker, std::string speech, DialogueBubblePosition position,
                       host::Vector3 customPosition)
    : _speaker(std::move(speaker)), _speech(std::move(speech)), _position(position), _customPosition(customPosition) {}

}  // namespace Corvane::AnimatedDialogue
