/*
 * Declares the one call that enters the resource types into a registry.
 */
#pragma once

namespace host {
class TypeRegistry;
}

namespace ZephonEngine {

void RegisterResourceTypes(host::TypeRegistry& types);

}  // namespace ZephonEngine
