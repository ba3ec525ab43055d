#pragma once

#include "host/gui/selectable.h"

namespace host {

/// A switch that a click flips. It shows its check mark while it is on. Main thread only.
class Toggle final : public Selectable, public ClickHandler {
 public:
  static void Describe(Type<Toggle>& type);

  bool IsOn() const { return on_; }
  void SetOn(bool on);

  void OnPointerClick(PointerEvent& event) override;

  Event<bool> ValueChanged;

 private:
  void OnEnable() override;
  void ShowValue() const;

  bool on_ = false;
  Ref<Graphic> check_mark_;
};

}  // namespace host
