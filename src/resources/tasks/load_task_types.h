/*
 * Declares one registration function; a forward-declared registry is enough for the reference.
 */
#pragma once

namespace host {
class TypeRegistry;
}

namespace ZephonEngine {

void RegisterLoadTaskTypes(host::TypeRegistry& types);

}  // namespace ZephonEngine
