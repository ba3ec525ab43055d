/*
 * Declares the socket registration against a forward-declared registry, which spares includers the
 * host's header.
 */
#pragma once

namespace host {
class TypeRegistry;
}

namespace ZephonEngine {

void RegisterNetworkTypes(host::TypeRegistry& types);

}  // namespace ZephonEngine
