/*
 * Declares the function that adds the base types to a registry.
 */
#pragma once

namespace host {

class TypeRegistry;

void RegisterBaseTypes(TypeRegistry& types);

}  // namespace host
