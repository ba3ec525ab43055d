#pragma once

namespace host {
class TypeRegistry;
}

void RegisterServerListTypes(host::TypeRegistry& types);
