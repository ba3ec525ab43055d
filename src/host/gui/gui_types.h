/*
 * Declares the single entry point that registers the GUI's types.
 */
#pragma once

namespace host {

class TypeRegistry;

void RegisterGuiTypes(TypeRegistry& types);

}  // namespace host
