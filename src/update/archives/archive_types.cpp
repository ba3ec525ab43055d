/*
 * Registers the gzip helper as a static type.
 */
#include "update/archives/archive_types.h"

#include "host/base/type.h"
#include "update/archives/zip_helper.h"

void RegisterArchiveTypes(host::TypeRegistry& types) { types.AddStatic<ZipHelper>("ZipHelper"); }
