/*
 * Declares the single entry point for registering the motion types.
 */
#pragma once

namespace host {

class TypeRegistry;

void RegisterMotionTypes(TypeRegistry& types);

}  // namespace host
