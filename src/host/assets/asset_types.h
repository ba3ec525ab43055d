/*
 * Declares the function that enters asset types into a registry.
 */
#pragma once

namespace host {

class TypeRegistry;

void RegisterAssetTypes(TypeRegistry& types);

}  // namespace host
