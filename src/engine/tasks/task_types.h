/*
 * Declares the task registration, with the registry class only forward-declared.
 */
#pragma once

namespace host {
class TypeRegistry;
}

namespace ZephonEngine {

void RegisterTaskTypes(host::TypeRegistry& types);

}  // namespace ZephonEngine
