#pragma once

#include "host/gui/text.h"

/// Keeps the plain text of its object from breaking lines at spaces, from its first change on. Main thread only.
class NoBreakingSpaceTextComponent final : public host::Component {
 private:
  static constexpr std::string_view noBreakingSpace = "\u00A0";

  void Start() override {
    text = Owner().GetComponent<host::Text>();
    text->VerticesDirtied.Add(
        host::Guarded(this, [this] { text->SetText(host::ReplaceAll(text->GetText(), " ", noBreakingSpace)); }));
  }

  host::Ref<host::Text> text;
};
