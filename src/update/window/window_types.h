/*
 * Declares the registration function, with the registry only forward declared.
 */
#pragma once

namespace host {
class TypeRegistry;
}

void RegisterUpdateWindowTypes(host::TypeRegistry& types);
