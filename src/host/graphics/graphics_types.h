/*
 * Declares the one call that enters the graphics types into a registry.
 */
#pragma once

namespace host {

class TypeRegistry;

void RegisterGraphicsTypes(TypeRegistry& types);

}  // namespace host
