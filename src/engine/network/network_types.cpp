/*
 * Makes the socket class known to the host's type registry, with `host::Object` as base.
 */
#include "engine/network/network_types.h"

#include "engine/network/socket_instance.h"
#include "host/base/type.h"

namespace ZephonEngine {

void RegisterNetworkTypes(host::TypeRegistry& types) {
  types.Add<SocketInstance, host::Object>("ZephonEngine.SocketInstance");
}

}  // namespace ZephonEngine
