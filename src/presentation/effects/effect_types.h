/*
 * Declares the one call that registers the effect types.
 */
#pragma once

namespace host {
class TypeRegistry;
}

void RegisterEffectTypes(host::TypeRegistry& types);
