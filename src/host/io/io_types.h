/*
 * Declares the call that enters this folder's types in a registry.
 */
#pragma once

namespace host {

class TypeRegistry;

void RegisterIoTypes(TypeRegistry& types);

}  // namespace host
