#pragma once

namespace host {
class TypeRegistry;
}

void RegisterExtraPackageTypes(host::TypeRegistry& types);
