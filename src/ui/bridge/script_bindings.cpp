/*
 * Keeps one shared copy of a script function per object and lends out weak references to it.
 */
#include "ui/bridge/script_bindings.h"

#include <algorithm>

namespace ZephonEngine {

BoundFunctions::Borrowed BoundFunctions::Record(const host::ScriptFunction& function) {
  Borrowed borrowed;
  if (!function) return borrowed;
  // Functions are compared by value, so recording an equal one again lends the copy already held.
  const auto held = std::ranges::find_if(functions_, [&](const auto& other) { return *other == function; });
  borrowed.function_ =
      held != functions_.end() ? *held : functions_.emplace_back(std::make_shared<host::ScriptFunction>(function));
  return borrowed;
}

}  // namespace ZephonEngine
