/*
 * Flips a switch on a click and shows its state by tinting the check mark. Changes pass through
 * `SetOn`, which updates the mark before it raises `ValueChanged`, and ignores an equal value.
 */
#include "host/gui/toggle.h"

#include "host/base/type.h"

namespace host {

void Toggle::Describe(Type<Toggle>& type) {
  type.Authored("isOn", &Toggle::on_);
  type.Authored("checkMark", &Toggle::check_mark_);
  type.Property("IsOn", &Toggle::IsOn, &Toggle::SetOn);
}

void Toggle::SetOn(bool on) {
  if (!Change(on_, on)) return;
  ShowValue();
  ValueChanged.Raise(on);
}

void Toggle::OnPointerClick(PointerEvent&) {
  if (Responds()) SetOn(!on_);
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  // The authored value bypasses `SetOn`, so the mark catches up here.
  ShowValue();
}

void Toggle::ShowValue() const {
  if (check_mark_) check_mark_->SetTint(on_ ? kWhite : kTransparent);
}

}  // namespace host
