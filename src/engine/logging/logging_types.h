/*
 * Declares the registration of the logging component with a type registry.
 */
#pragma once

namespace host {
class TypeRegistry;
}

void RegisterLoggingTypes(host::TypeRegistry& types);
