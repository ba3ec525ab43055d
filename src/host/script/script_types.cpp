/*
 * Registers `ScriptLooper` as `Host.ScriptLooper`, a type derived from `Component`.
 */
#include "host/script/script_types.h"

#include "host/base/type.h"
#include "host/script/script_looper.h"

namespace host {

void RegisterScriptTypes(TypeRegistry& types) { types.Add<ScriptLooper, Component>("Host.ScriptLooper"); }

}  // namespace host
