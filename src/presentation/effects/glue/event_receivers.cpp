/*
 * Receives animation events and effect events by message and turns them into effect events,
 * activated objects or ended trails. The message names given in the `Describe` functions are what
 * connects the handlers to their senders.
 */
#include "presentation/effects/glue/event_receivers.h"

#include "host/base/type.h"
#include "host/scene/scene_object.h"
#include "presentation/trails/smoothed_trail_renderer.h"

namespace Zyl {

void ZylAnimationEventHandler::Describe(host::Type<ZylAnimationEventHandler>& type) {
  type.Message("OnAnimationEvent", &ZylAnimationEventHandler::OnAnimationEvent);
}

void ZylAnimationEventHandler::OnAnimationEvent(const host::FiredEvent& event) const {
  // The cast gives null for an event without an object or with one of another type, and such
  // events are ignored.
  const auto* const effect_event = dynamic_cast<const ZylEventObject*>(event.object);
  if (effect_event && mOwner) mOwner->SendEvent(effect_event->Name());
}

// Finds the owner anew at each enabling, and fails loudly when there is none beside it.
void ZylAnimationEventHandler::OnEnable() {
  mOwner = Owner().GetComponent<ZylGameObject>();
  if (!mOwner) throw std::logic_error("ZylGameObject not found");
}

}  // namespace Zyl

namespace Corvane {

void VFXEventPlayer::EventEntry::Describe(host::Type<EventEntry>& type) {
  type.Authored("_eventName", &EventEntry::_eventName);
  type.Authored("_fxObject", &EventEntry::_fxObject);
}

host::SceneObject* VFXEventPlayer::EventEntry::FxObject() const { return _fxObject.Get(); }

void VFXEventPlayer::Describe(host::Type<VFXEventPlayer>& type) {
  type.Authored("_entries", &VFXEventPlayer::_entries);
  type.Message("OnAnimationEvent", &VFXEventPlayer::OnAnimationEvent);
}

void VFXEventPlayer::OnAnimationEvent(std::string_view name) const {
  for (const EventEntry& entry : _entries) {
    if (!host::EqualsIgnoringCase(entry.EventName(), name)) continue;
    if (host::SceneObject* const object = entry.FxObject()) object->SetActive(true);
    // Ends the search even if the entry's object is missing, so a later entry of the same name is
    // no fallback.
    return;
  }
}

void FX::TrailEventHandler::Describe(host::Type<TrailEventHandler>& type) {
  type.Authored("_trailRenderer", &TrailEventHandler::_trailRenderer);
  type.Authored("_event", &TrailEventHandler::_event);
  type.Message("OnVFXEvent", &TrailEventHandler::OnVFXEvent);
}

// The name must match exactly here, case included. Emission is only switched off, and nothing in
// this class switches it on again.
void FX::TrailEventHandler::OnVFXEvent(std::string_view event) const {
  if (_trailRenderer && _event && _event->Name() == event) _trailRenderer->emit = false;
}

}  // namespace Corvane
