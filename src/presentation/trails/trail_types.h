/*
 * Declares the call that registers the trail types.
 */
#pragma once

namespace host {
class TypeRegistry;
}

void RegisterTrailTypes(host::TypeRegistry& types);
