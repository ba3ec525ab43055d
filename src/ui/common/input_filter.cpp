#include "ui/common/input_filter.h"

#include "host/base/log.h"
#include "host/scene/scene_object.h"
#include "localization/word_filter/filter_sensitive_words.h"

void InputFilter::Awake() {
  input = Owner().GetComponent<host::InputControl>();
  input->ValueChanged.Add(host::Guarded(this, [this](const std::string&) { OnValueChanged(); }));
}

void InputFilter::OnValueChanged() {
  // A replacement that holds a hidden character would otherwise be replaced without end.
  if (writingBack) return;
  std::string text = input->GetText();
  if (!FilterSensitiveWords::Instance().IsContainHideWords(text)) return;
  writingBack = true;
  host::LogExceptions([&] { input->SetText(text); });
  writingBack = false;
}
