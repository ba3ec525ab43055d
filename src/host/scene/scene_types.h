/*
 * Lets callers register the scene types without including the scene headers.
 */
#pragma once

namespace host {

class TypeRegistry;

void RegisterSceneTypes(TypeRegistry& types);

}  // namespace host
