/*
 * Declares the registration of the archive types, with only a forward-declared registry.
 */
#pragma once

namespace host {
class TypeRegistry;
}

void RegisterArchiveTypes(host::TypeRegistry& types);
