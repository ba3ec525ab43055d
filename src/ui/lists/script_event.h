#pragma once

#include "host/base/event.h"
#include "host/script/script_handles.h"

/// An event in which the scripts have one place, which they read and write as a field that holds a function. Main
/// thread only.
template <class... Args>
class ScriptEvent : public host::Event<Args...> {
 public:
  const host::ScriptFunction& Function() const { return function_; }

  void SetFunction(host::ScriptFunction function) {
    function_ = std::move(function);
    this->Remove(std::exchange(subscription_, host::Subscription::None));
    if (function_) subscription_ = this->Add([this](Args... args) { function_.CallLogged(args...); });
  }

 private:
  host::ScriptFunction function_;
  host::Subscription subscription_ = host::Subscription::None;
};

/// Describes a `ScriptEvent` member of a class.
template <class Owner, class Event>
void DescribeEvent(host::Type<Owner>& type, std::string_view name, Event Owner::*event) {
  type.Property(
      name, [event](Owner& self) { return (self.*event).Function(); },
      [event](Owner& self, host::ScriptFunction function) { (self.*event).SetFunction(std::move(function)); });
}
