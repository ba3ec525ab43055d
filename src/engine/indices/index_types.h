/*
 * Declares the registration of the index types; a forward declaration suffices here.
 */
#pragma once

namespace host {
class TypeRegistry;
}

namespace ZephonEngine {

void RegisterIndexTypes(host::TypeRegistry& types);

}  // namespace ZephonEngine
