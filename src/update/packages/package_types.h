#pragma once

namespace host {
class TypeRegistry;
}

void RegisterPackageUpdaterTypes(host::TypeRegistry& types);
