/*
 * Declares the one call that registers the byte containers' types.
 */
#pragma once

namespace host {
class TypeRegistry;
}

namespace ZephonEngine {

void RegisterBufferTypes(host::TypeRegistry& types);

}  // namespace ZephonEngine
