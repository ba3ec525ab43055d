/*
 * Registers both byte containers with the host's type registry under their full names, as objects
 * derived from host::Object.
 */
#include "engine/buffers/buffer_types.h"

#include "engine/buffers/byte_array.h"
#include "engine/buffers/data_buffer.h"
#include "host/base/type.h"

namespace ZephonEngine {

void RegisterBufferTypes(host::TypeRegistry& types) {
  types.Add<ByteArray, host::Object>("ZephonEngine.ByteArray");
  types.Add<DataBuffer, host::Object>("ZephonEngine.DataBuffer");
}

}  // namespace ZephonEngine
