#pragma once

#include "host/gui/input_field.h"

/// Takes the word filter's hidden characters out of the input field on its object, as they are typed. Main thread only.
class InputFilter final : public host::Component {
 private:
  void Awake() override;
  void OnValueChanged();

  host::Ref<host::InputControl> input;
  bool writingBack = false;
};
