/*
 * Forward-declares the registry, so that including this pulls in no other header.
 */
#pragma once

namespace host {
class TypeRegistry;
}

namespace ZephonEngine {

void RegisterHotFixTypes(host::TypeRegistry& types);

}  // namespace ZephonEngine
