/*
 * Connects script functions to the events of controls, pointer relays and event triggers. An Add
 * function finds the control or relay, records the function in the object's ScriptBindings and
 * adds a listener that holds only a borrowed reference. A Remove function clears the event and
 * then releases the recorded functions, which also silences borrowers left on other events of that
 * object. Event triggers record into a list of their own, so the two classes do not release each
 * other's functions.
 */
#include "ui/bridge/ui_event_listener.h"

#include "host/base/type.h"
#include "host/gui/dropdown.h"
#include "host/gui/event_trigger.h"
#include "host/gui/input_field.h"
#include "host/gui/scroll_view.h"
#include "host/gui/slider.h"
#include "host/gui/toggle.h"
#include "localization/components/localization_text_link.h"
#include "presentation/sound/sound_manager.h"
#include "ui/bridge/event_relays.h"
#include "ui/bridge/script_bindings.h"

namespace ZephonEngine {
namespace {

using host::Ref;
using host::SceneObject;
using host::ScriptFunction;

constexpr std::string_view kUsualClickSound = "click";
constexpr std::string_view kNoClickSound = "BGBtnNoSound";
constexpr float kClickVolume = 0.5f;
constexpr std::string_view kDragKey = "go";
constexpr std::string_view kPointerKey = "pointerGo";
const host::Vector3 kPressedScale(0.9f, 0.9f, 1);

// Throws std::invalid_argument, naming the object and the control, so a wrongly built screen fails
// at the binding and not at the first event.
template <class Control>
Control& Require(SceneObject& go) {
  if (auto* control = go.GetComponent<Control>()) return *control;
  throw std::invalid_argument(fmt::format("'{}' has no {}", go.Name(), host::ReadableName(typeid(Control))));
}

ScriptBindings& BindingsOf(SceneObject& go) { return go.GetOrAddComponent<ScriptBindings>(); }

BoundFunctions::Borrowed Record(SceneObject& go, const ScriptFunction& function) {
  return BindingsOf(go).listeners.Record(function);
}

// Looks the component up without adding it, so removing from an object that was never bound leaves
// it unchanged.
void ReleaseFunctions(SceneObject& go) {
  if (auto* bindings = go.GetComponent<ScriptBindings>()) bindings->listeners.ReleaseAll();
}

// The control is looked up before the function is recorded, so a throw from Require leaves nothing
// behind. The event's own arguments are dropped and the script gets just the object; it has to
// read a new value from the control itself.
template <class Control, auto event>
void AddListener(const Ref<SceneObject>& go, const ScriptFunction& function) {
  if (!go || !function) return;
  auto& listeners = Require<Control>(*go).*event;
  listeners.Add([go, call = Record(*go, function)](const auto&...) { call(go); });
}

// Clears one event but releases the functions of the whole object. After RemoveInputFieldEdit, for
// example, an end-edit listener on the same field is still added, but its borrowed function has
// expired and it does nothing.
template <class Control, auto event>
void RemoveListeners(const Ref<SceneObject>& go) {
  if (!go) return;
  (Require<Control>(*go).*event).Clear();
  ReleaseFunctions(*go);
}

// One name yields two script functions: "ToggleChange" becomes AddToggleChange and
// RemoveToggleChange.
template <class Control, auto event>
void DescribePair(host::Type<UIEventListener>& type, const std::string& name) {
  type.Static("Add" + name, &AddListener<Control, event>);
  type.Static("Remove" + name, &RemoveListeners<Control, event>);
}

// The flag is read at the time of the click, so a later AddButtonClick also decides for earlier
// listeners. An empty name plays "click", "BGBtnNoSound" plays nothing, and other names are posted
// as they are.
void PostClickSound(SceneObject& go, std::string_view soundName) {
  SoundManager& sounds = SoundManager::Instance();
  if (!BindingsOf(go).canPostEvent || sounds.IsCloseTheClickSound() || soundName == kNoClickSound) return;
  sounds.PostEvent(soundName.empty() ? kUsualClickSound : soundName, go);
}

/// Null when the key holds anything else.
SceneObject* ObjectAt(const host::ScriptTable& table, std::string_view key) {
  const auto value = table.Get<host::Value>(key);
  // The cast also gives null for a host object that is not a scene object.
  return value.Kind() == host::ValueKind::Object ? dynamic_cast<SceneObject*>(value.AsObject().ref.Get()) : nullptr;
}

// The relay component stays on the object, emptied, and a later Add uses it again. Functions bound
// to the object's other controls are released too.
template <class Relay>
void RemoveRelay(SceneObject* go) {
  if (!go) return;
  if (auto* relay = go->GetComponent<Relay>()) relay->Clear();
  ReleaseFunctions(*go);
}

}  // namespace

void UIEventListener::Describe(host::Type<UIEventListener>& type) {
  using host::DropdownControl, host::InputControl;
  type.Static("AddButtonClick", &AddButtonClick);
  type.Static("RemoveButtonClick", &RemoveButtonClick);
  DescribePair<host::Toggle, &host::Toggle::ValueChanged>(type, "ToggleChange");
  DescribePair<host::Slider, &host::Slider::ValueChanged>(type, "SliderChange");
  DescribePair<host::Dropdown, &DropdownControl::ValueChanged>(type, "DropdownChange");
  DescribePair<host::InputField, &InputControl::EditEnded>(type, "InputFieldEndEdit");
  DescribePair<host::InputField, &InputControl::ValueChanged>(type, "InputFieldEdit");
  DescribePair<host::RichDropdown, &DropdownControl::ValueChanged>(type, "RichDropdownChange");
  DescribePair<host::RichInputField, &InputControl::EditEnded>(type, "RichInputFieldEndEdit");
  DescribePair<host::RichInputField, &InputControl::ValueChanged>(type, "RichInputFieldEdit");
  DescribePair<host::RichInputField, &InputControl::Selected>(type, "RichInputSelectEvent");
  DescribePair<host::ScrollView, &host::ScrollView::ValueChanged>(type, "ScrollRectChange");
  type.Static("AddTextLinkEvent", &AddTextLinkEvent);
  type.Static("RemoveTextLinkEvent", &RemoveListeners<LocalizationTextLink, &LocalizationTextLink::OnClick>);
  type.Static("AddDragEvent", &AddDragEvent);
  type.Static("RemoveDragEvent", &RemoveDragEvent);
  type.Static("AddPointerEvent", &AddPointerEvent);
  type.Static("RemovePointerEvent", &RemovePointerEvent);
}

void UIEventListener::AddButtonClick(Object go, Function luafunc, bool canPostEvent,
                                     const std::optional<std::string>& soundName) {
  if (!go || !luafunc) return;
  auto& button = Require<host::Button>(*go);
  host::SoundEngine::Current().SetSwitch("btnType", "btnOK", go.Get());
  host::SoundEngine::Current().SetSwitch("btnOKState", "unlocked", go.Get());
  SoundManager::Instance().SetVolume(kClickVolume, go);

  BindingsOf(*go).canPostEvent = canPostEvent;
  // The object may be gone or the function released by the time of a click, and then there is
  // neither sound nor call. The sound comes first, since the script may destroy the object.
  button.Clicked.Add([go, sound = soundName.value_or(""), call = Record(*go, luafunc)] {
    if (!go || !call) return;
    PostClickSound(*go, sound);
    call(go);
  });
}

void UIEventListener::RemoveButtonClick(Object go) { RemoveListeners<host::Button, &host::Button::Clicked>(go); }

void UIEventListener::AddTextLinkEvent(Object go, Function luafunc) {
  // The borrowed function is itself the listener, so the event's arguments reach the script
  // unchanged. The link component is added if the object has none.
  if (go && luafunc) go->GetOrAddComponent<LocalizationTextLink>().OnClick.Add(Record(*go, luafunc));
}

void UIEventListener::AddDragEvent(Table table, Function onBegin, Function onDrag, Function onEnd) {
  SceneObject* const go = ObjectAt(table, kDragKey);
  if (!go) return;
  auto& relay = go->GetOrAddComponent<UIDragEvent>();
  // The relay holds a single table. A second Add on the same object keeps the earlier handlers,
  // but they receive the new table from then on.
  relay.Table = table;
  if (onBegin) relay.beginDragEvent.Add(Record(*go, onBegin));
  if (onDrag) relay.dragEvent.Add(Record(*go, onDrag));
  if (onEnd) relay.endDragEvent.Add(Record(*go, onEnd));
}

void UIEventListener::RemoveDragEvent(Table table) { RemoveRelay<UIDragEvent>(ObjectAt(table, kDragKey)); }

void UIEventListener::AddPointerEvent(Table table, Function onDown, Function onUp, Function onClick, bool isScaleShow) {
  const Ref<SceneObject> go = ObjectAt(table, kPointerKey);
  if (!go) return;
  // Wraps a handler so that the scale is set before the script runs. The wrapper is added even
  // without a function, because the object must still shrink and recover; recording no function
  // gives an empty reference whose call does nothing. With isScaleShow a press sets the scale to
  // (0.9, 0.9, 1) and the release sets it to 1, whatever scale the object had before.
  const auto withFeedback = [&](Function function, host::Vector3 scale) {
    return [go, isScaleShow, scale, call = Record(*go, function)](Table current, host::PointerEvent& data) {
      if (isScaleShow && go) go->GetTransform().SetLocalScale(scale);
      call(current, data);
    };
  };
  auto& relay = go->GetOrAddComponent<UIPointerEvent>();
  relay.Table = table;
  relay.pointerDownEvent.Add(withFeedback(onDown, kPressedScale));
  relay.pointerUpEvent.Add(withFeedback(onUp, host::Vector3(1)));
  if (onClick) relay.pointerClickEvent.Add(Record(*go, onClick));
}

void UIEventListener::RemovePointerEvent(Table table) { RemoveRelay<UIPointerEvent>(ObjectAt(table, kPointerKey)); }

void EventTriggerListener::Describe(host::Type<EventTriggerListener>& type) {
  type.Static("AddListener", &AddListener);
  type.Static("RemoveAllListeners", &RemoveAllListeners);
}

void EventTriggerListener::AddListener(const Ref<SceneObject>& go, host::UIEventKind eventTriggerType,
                                       const ScriptFunction& function) {
  auto* const trigger = go ? go->GetComponent<host::EventTrigger>() : nullptr;
  if (!trigger || !function) return;
  // Recorded under triggers and not listeners, so that RemoveButtonClick and the like leave this
  // function alive.
  trigger->Add(eventTriggerType,
               [go, call = BindingsOf(*go).triggers.Record(function)](host::PointerEvent& data) { call(go, data); });
}

// An object without an event trigger is skipped silently, unlike the controls above, where Require
// throws.
void EventTriggerListener::RemoveAllListeners(const Ref<SceneObject>& go) {
  auto* const trigger = go ? go->GetComponent<host::EventTrigger>() : nullptr;
  if (!trigger) return;
  trigger->Clear();
  if (auto* bindings = go->GetComponent<ScriptBindings>()) bindings->triggers.ReleaseAll();
}

}  // namespace ZephonEngine
