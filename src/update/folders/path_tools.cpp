/*
 * Asks the current environment for both roots at each call, so nothing is cached here.
 */
#include "update/folders/path_tools.h"

#include "host/base/environment.h"

std::string PathTools::GetPersistentDataPath() { return host::Environment::Current().WritableFolder(); }

std::string PathTools::StreamingAssetsPath() { return host::Environment::Current().package_folder + "!/assets/"; }
