#pragma once

#include <optional>
#include <string>
#include <vector>

#include "host/gui/graphic.h"
#include "host/gui/pointer_event.h"

namespace host {

/// A call that content wires to a control: a message, with a text or without, to an object.
struct AuthoredCall {
  static void Describe(Type<AuthoredCall>& type);

  /// Makes the calls in order, passing over those whose target is gone. One that nothing answers is logged.
  static void InvokeAll(std::vector<AuthoredCall> calls);

  Ref<SceneObject> target;
  std::string message;
  std::optional<std::string> argument;
};

/// The base of the controls: it can be pressed, selected and shut off, and tints a graphic to show it. Main thread
/// only.
class Selectable : public UIComponent, public PressHandler, public SelectHandler {
 public:
  static void Describe(Type<Selectable>& type);

  bool Interactable() const { return interactable_; }
  void SetInteractable(bool interactable);
  /// Running, interactable, and in no group that is not.
  bool Responds() const;

  void Select();

  void OnPointerDown(PointerEvent& event) override;
  void OnPointerUp(PointerEvent& event) override;

 protected:
  void OnEnable() override { ShowState(false); }
  void OnDisable() override;

 private:
  void ShowState(bool pressed);

  bool interactable_ = true;
  /// Without one, that of its own object.
  Ref<Graphic> target_graphic_;
  Color pressed_tint_{0.78f, 0.78f, 0.78f, 1};
  Color disabled_tint_{0.78f, 0.78f, 0.78f, 0.5f};
};

/// Main thread only.
class Button : public Selectable, public ClickHandler {
 public:
  static void Describe(Type<Button>& type);

  /// Does what a click does, provided that it responds.
  void Click();

  void OnPointerClick(PointerEvent&) override { Click(); }

  /// Raised after the authored calls, which clearing it leaves in place.
  Event<> Clicked;

 private:
  std::vector<AuthoredCall> on_click_;
};

}  // namespace host
