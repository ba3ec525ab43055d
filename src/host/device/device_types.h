/*
 * Declares the function that adds the device types to a registry.
 */
#pragma once

namespace host {

class TypeRegistry;

void RegisterDeviceTypes(TypeRegistry& types);

}  // namespace host
