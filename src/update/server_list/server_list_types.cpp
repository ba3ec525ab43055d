#include "update/server_list/server_list_types.h"

#include "host/base/type.h"
#include "update/server_list/server_list_util.h"

void RegisterServerListTypes(host::TypeRegistry& types) {
  types.AddStatic<ServerListUtil>("ServerListUtil");
  types.Add<ServerListUtil::ServerInfo, host::Object>("ServerListUtil.ServerInfo");
  types.Add<ServerListUtil::ServerList, host::Object>("ServerListUtil.ServerList");
}
