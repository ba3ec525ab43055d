#pragma once

#include <optional>
#include <string>

#include "host/gui/pointer_event.h"
#include "host/script/script_handles.h"

namespace ZephonEngine {

/// Binds script functions to the events of controls. A missing object or function binds nothing; an object without the
/// control is an error. Any `Remove` releases every function that is bound to the object, of whatever kind. Main thread
/// only.
///
/// The controls that need no more than a call with their object are listed in `Describe`.
class UIEventListener {
 public:
  using Object = const host::Ref<host::SceneObject>&;
  using Function = const host::ScriptFunction&;
  using Table = const host::ScriptTable&;

  static void Describe(host::Type<UIEventListener>& type);

  /// The latest `canPostEvent` holds for all of the button's bindings. No `soundName` means the usual click.
  static void AddButtonClick(Object go, Function luafunc, bool canPostEvent,
                             const std::optional<std::string>& soundName);
  static void RemoveButtonClick(Object go);

  /// The function is called with the link's text and id.
  static void AddTextLinkEvent(Object go, Function luafunc);

  // The object is the table's "go", and the functions are called with the table and the pointer event.
  static void AddDragEvent(Table table, Function onBegin, Function onDrag, Function onEnd);
  static void RemoveDragEvent(Table table);

  // The same for the table's "pointerGo". With `isScaleShow` the object shrinks while it is pressed.
  static void AddPointerEvent(Table table, Function onDown, Function onUp, Function onClick, bool isScaleShow);
  static void RemovePointerEvent(Table table);
};

/// Binds script functions to the event trigger that an object already has. Main thread only.
class EventTriggerListener {
 public:
  static void Describe(host::Type<EventTriggerListener>& type);

  /// The function is called with the object and the event.
  static void AddListener(const host::Ref<host::SceneObject>& go, host::UIEventKind eventTriggerType,
                          const host::ScriptFunction& function);
  /// The authored entries go too.
  static void RemoveAllListeners(const host::Ref<host::SceneObject>& go);
};

}  // namespace ZephonEngine
