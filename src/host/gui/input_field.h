#pragma once

#include <string>

#include "host/gui/selectable.h"
#include "host/gui/text.h"

namespace host {

/// A line of text that the player edits while its object is the selected one. Its label shows the text as it stands,
/// tags and all. Main thread only.
class InputControl : public Selectable, public KeyboardHandler {
 public:
  static void Describe(Type<InputControl>& type);

  const std::string& GetText() const { return text_; }
  /// Cut to the limit, with the caret at the end.
  void SetText(std::string_view text);
  /// In characters; 0 for none.
  int CharacterLimit() const { return character_limit_; }
  void SetCharacterLimit(int limit);
  bool IsEditing() const { return editing_; }

  void OnSelect(PointerEvent& event) override;
  void OnDeselect(PointerEvent& event) override;
  void OnText(std::string_view text) override;
  void OnKey(Key key) override;

  /// Raised for every change, the player's or not.
  Event<std::string> ValueChanged;
  Event<std::string> Selected;
  /// By Enter, or because something else is selected.
  Event<std::string> EditEnded;

 private:
  void OnEnable() override;
  void OnDisable() override;

  void EndEditing();
  /// Where the character before the caret starts, and where the one after it ends.
  std::size_t Previous() const;
  std::size_t Next() const;
  void Replace(std::size_t from, std::size_t to, std::string_view text);
  void MoveCaret(std::size_t offset);
  void Show() const;

  std::string text_;
  int character_limit_ = 0;
  Ref<TextGraphic> label_;
  /// Shown while the text is empty.
  Ref<Graphic> placeholder_;
  bool editing_ = false;
  /// In bytes.
  std::size_t caret_ = 0;
};

/// The one for a plain label, and the one for a rich label. They differ in name alone, by which each is found.
class InputField final : public InputControl {};
class RichInputField final : public InputControl {};

}  // namespace host
