/*
 * Declares the script type registration; `TypeRegistry` can stay incomplete, being taken by
 * reference.
 */
#pragma once

namespace host {

class TypeRegistry;

void RegisterScriptTypes(TypeRegistry& types);

}  // namespace host
