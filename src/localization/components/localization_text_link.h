#pragma once

#include <string>

#include "host/gui/pointer_event.h"
#include "localization/components/localization_text.h"

/// Turns clicks on the links of a `LocalizationText` into an event. Main thread only.
class LocalizationTextLink final : public host::Component, public host::ClickHandler {
 public:
  /// The link's text, then its id.
  using ClickedEvent = host::Event<const std::string&, const std::string&>;

  static void Describe(host::Type<LocalizationTextLink>& type);

  /// That of its own object, unless another has been set.
  LocalizationText* Text();
  void SetText(LocalizationText* text) { m_text = text; }

  void OnPointerClick(host::PointerEvent& event) override;

  ClickedEvent OnClick;

 private:
  host::Ref<LocalizationText> m_text;
};
