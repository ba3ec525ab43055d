/*
 * Edits a line of UTF-8 text while its object is selected. Changes from typing, keys and SetText
 * all go through Replace, which stores the text, moves the caret, refreshes the label through Show
 * and only then raises ValueChanged. The caret is a byte offset that Previous and Next move by
 * whole characters.
 */
#include "host/gui/input_field.h"

#include "host/base/type.h"
#include "host/gui/event_system.h"

namespace host {
namespace {

// UTF-8 continuation bytes have 10 as their top bits. In "é", C3 A9, the first byte starts a
// character and the second does not.
bool StartsCharacter(char byte) { return (byte & 0xC0) != 0x80; }

}  // namespace

void InputControl::Describe(Type<InputControl>& type) {
  type.Authored("text", &InputControl::text_);
  type.Authored("characterLimit", &InputControl::character_limit_);
  type.Authored("label", &InputControl::label_);
  type.Authored("placeholder", &InputControl::placeholder_);

  type.Property("Text", &InputControl::GetText,
                [](InputControl& self, std::optional<std::string> text) { self.SetText(text.value_or("")); });
  type.Property("CharacterLimit", &InputControl::CharacterLimit, &InputControl::SetCharacterLimit);
  type.Property("IsEditing", &InputControl::IsEditing);
}

void InputControl::SetText(std::string_view text) {
  // Built apart from text_, since SetCharacterLimit passes text_ itself in as the view.
  std::string kept;
  for (int count = 0; !text.empty() && (character_limit_ < 1 || count < character_limit_); ++count) {
    AppendCodePoint(kept, TakeCodePoint(text));
  }
  if (kept != text_) Replace(0, text_.size(), kept);
}

void InputControl::SetCharacterLimit(int limit) {
  character_limit_ = limit;
  SetText(text_);
}

void InputControl::OnSelect(PointerEvent&) {
  if (!Responds()) return;
  editing_ = true;
  // Comes after editing_ is set, because Show gives the label a caret only during an edit.
  MoveCaret(text_.size());
  Selected.Raise(text_);
}

void InputControl::OnDeselect(PointerEvent&) { EndEditing(); }

// One character at a time, as a keyboard gives them: a listener may change the text, or end the edit, after each.
void InputControl::OnText(std::string_view text) {
  while (!text.empty() && editing_) {
    const char32_t character = TakeCodePoint(text);
    const bool full = character_limit_ > 0 && std::ranges::count_if(text_, StartsCharacter) >= character_limit_;
    // Drops control characters such as tabs and line breaks. The character has already been taken
    // from the view, so the loop still moves on.
    if (character < ' ' || full) continue;
    std::string typed;
    AppendCodePoint(typed, character);
    Replace(caret_, caret_, typed);
  }
}

void InputControl::OnKey(Key key) {
  if (!editing_) return;
  switch (key) {
    case Key::Backspace:
      return Replace(Previous(), caret_, "");
    case Key::Delete:
      return Replace(caret_, Next(), "");
    case Key::Left:
      return MoveCaret(Previous());
    case Key::Right:
      return MoveCaret(Next());
    case Key::Home:
      return MoveCaret(0);
    case Key::End:
      return MoveCaret(text_.size());
    case Key::Enter:
      return EventSystem::SetSelected(nullptr);
  }
}

void InputControl::OnEnable() {
  Selectable::OnEnable();
  Show();
}

void InputControl::OnDisable() {
  Selectable::OnDisable();
  // It no longer runs, so it has not been told of the deselection.
  EndEditing();
}

void InputControl::EndEditing() {
  // Clears the flag before raising anything, so EditEnded is raised once even when a deselection
  // and a disable both arrive.
  if (!std::exchange(editing_, false)) return;
  Show();
  EditEnded.Raise(text_);
}

std::size_t InputControl::Previous() const {
  std::size_t offset = caret_;
  // With the caret at 3 in "aé", it steps over the byte at 2 and stops at 1.
  while (offset > 0 && !StartsCharacter(text_[--offset])) {
  }
  return offset;
}

std::size_t InputControl::Next() const {
  std::string_view rest = std::string_view(text_).substr(caret_);
  if (!rest.empty()) TakeCodePoint(rest);
  return text_.size() - rest.size();
}

void InputControl::Replace(std::size_t from, std::size_t to, std::string_view text) {
  // Backspace at the start and Delete at the end arrive here as an empty range, and raise no
  // event.
  if (from == to && text.empty()) return;
  text_.replace(from, to - from, text);
  MoveCaret(from + text.size());
  ValueChanged.Raise(text_);
}

void InputControl::MoveCaret(std::size_t offset) {
  caret_ = offset;
  Show();
}

void InputControl::Show() const {
  if (placeholder_) placeholder_->SetEnabled(text_.empty());
  if (!label_) return;
  label_->SetReadsTags(false);
  label_->SetWraps(false);
  label_->SetClipped(true);
  label_->SetCaret(editing_ ? std::optional(caret_) : std::nullopt);
  label_->SetText(text_);
}

}  // namespace host
