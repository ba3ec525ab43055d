/*
 * Keeps a control's tint and the shared selection in step with its state, and runs a button's
 * click. ShowState works the tint out afresh from interactable_ and its argument; whether the
 * control is pressed is not stored. Responds gates selecting and clicking, and a control that is
 * disabled or made non-interactable gives up the selection if it holds it.
 */
#include "host/gui/selectable.h"

#include "host/base/log.h"
#include "host/base/type.h"
#include "host/gui/canvas_group.h"
#include "host/gui/event_system.h"

namespace host {

void AuthoredCall::Describe(Type<AuthoredCall>& type) {
  type.Authored("target", &AuthoredCall::target);
  type.Authored("message", &AuthoredCall::message);
  type.Authored("argument", &AuthoredCall::argument);
}

// The list is a copy, so a message that changes the control's own calls does not disturb the loop.
void AuthoredCall::InvokeAll(std::vector<AuthoredCall> calls) {
  for (const AuthoredCall& call : calls) {
    const SceneObject* const target = call.target.Get();
    if (!target) continue;
    // An argument that is present but empty is still sent as one.
    const bool answered =
        call.argument ? target->SendMessage(call.message, *call.argument) : target->SendMessage(call.message);
    if (!answered) Log::Warning("Nothing on '{}' answers the message {}", target->Name(), call.message);
  }
}

void Selectable::Describe(Type<Selectable>& type) {
  type.Authored("interactable", &Selectable::interactable_);
  type.Authored("targetGraphic", &Selectable::target_graphic_);
  type.Authored("pressedTint", &Selectable::pressed_tint_);
  type.Authored("disabledTint", &Selectable::disabled_tint_);

  type.Property("Interactable", &Selectable::Interactable, &Selectable::SetInteractable);
  type.Method("Select", &Selectable::Select);
}

void Selectable::SetInteractable(bool interactable) {
  if (!Change(interactable_, interactable)) return;
  ShowState(false);
  if (!interactable && EventSystem::Selected() == &Owner()) EventSystem::SetSelected(nullptr);
}

bool Selectable::Responds() const {
  return IsActiveAndEnabled() && interactable_ && CanvasGroup::InteractableAt(&GetTransform());
}

void Selectable::Select() {
  if (Responds()) EventSystem::SetSelected(&Owner());
}

void Selectable::OnPointerDown(PointerEvent&) {
  // A control that does not respond shows no press, but the event still reaches it.
  ShowState(Responds());
  Select();
}

void Selectable::OnPointerUp(PointerEvent&) { ShowState(false); }

void Selectable::OnDisable() {
  ShowState(false);
  if (EventSystem::Selected() == &Owner()) EventSystem::SetSelected(nullptr);
}

void Selectable::ShowState(bool pressed) {
  Graphic* const graphic = target_graphic_ ? target_graphic_.Get() : Owner().GetComponent<Graphic>();
  // Not being interactable outranks a press. Only the control's own flag counts here: one shut off
  // by its group keeps the plain tint.
  if (graphic) graphic->SetTint(!interactable_ ? disabled_tint_ : pressed ? pressed_tint_ : kWhite);
}

void Button::Describe(Type<Button>& type) {
  type.Authored("onClick", &Button::on_click_);
  type.Method("Click", &Button::Click);
}

void Button::Click() {
  if (!Responds()) return;
  AuthoredCall::InvokeAll(on_click_);
  Clicked.Raise();
}

}  // namespace host
