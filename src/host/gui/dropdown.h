#pragma once

#include <string>
#include <vector>

#include "host/gui/selectable.h"
#include "host/gui/text.h"

namespace host {

/// A choice among texts, which a click opens as a list. The list needs no template: each row is as large as the
/// control, is named after its option and shows a copy of the caption. Main thread only.
class DropdownControl : public Selectable, public ClickHandler {
 public:
  static void Describe(Type<DropdownControl>& type);

  const std::vector<std::string>& Options() const { return options_; }
  void SetOptions(std::vector<std::string> options);
  void AddOptions(const std::vector<std::string>& options);
  void ClearOptions() { SetOptions({}); }

  /// The chosen option, from 0.
  int GetValue() const { return value_; }
  /// Clamped to the options.
  void SetValue(int value);

  bool IsOpen() const { return static_cast<bool>(popup_); }
  void Open();
  void Close();

  void OnPointerClick(PointerEvent&) override { Open(); }

  Event<int> ValueChanged;

 private:
  void OnEnable() override;
  void OnDisable() override;

  int Allowed(int value) const;
  void ShowValue() const;
  RectTransform& AddList(Transform& popup) const;
  void AddRow(RectTransform& content, int index);

  std::vector<std::string> options_;
  int value_ = 0;
  Ref<TextGraphic> caption_;
  Ref<SceneObject> popup_;
};

/// The one for a plain caption, and the one for a rich caption. They differ in name alone, by which each is found.
class Dropdown final : public DropdownControl {};
class RichDropdown final : public DropdownControl {};

}  // namespace host
