/*
 * Registers the load panel and the version-check panel with the host's type registry, as
 * components under their class names.
 */
#include "update/flows/flow_types.h"

#include "host/base/type.h"
#include "update/flows/download_process_panel.h"
#include "update/flows/version_check_panel.h"

void RegisterUpdateFlowTypes(host::TypeRegistry& types) {
  types.Add<DownLoadProcessPanel, host::Component>("DownLoadProcessPanel");
  types.Add<VersionCheckPanel, host::Component>("VersionCheckPanel");
}
