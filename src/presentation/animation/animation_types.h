/*
 * Declares the call that enters the animation types in a registry.
 */
#pragma once

namespace host {
class TypeRegistry;
}

void RegisterAnimationTypes(host::TypeRegistry& types);
