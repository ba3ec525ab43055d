/*
 * Declares the one call that registers the configuration types.
 */
#pragma once

namespace host {
class TypeRegistry;
}

namespace ZephonEngine {

void RegisterConfigTypes(host::TypeRegistry& types);

}  // namespace ZephonEngine
