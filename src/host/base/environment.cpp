/*
 * Leaves it to World which Environment all callers of Current share.
 */
#include "host/base/environment.h"

#include "host/base/world.h"

namespace host {

Environment& Environment::Current() { return World::Get<Environment>(); }

}  // namespace host
