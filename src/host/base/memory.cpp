/*
 * Wraps glibc's `malloc_trim`, with 0 as the slack to keep.
 */
#include "host/base/memory.h"

#include <malloc.h>

namespace host {

void CollectGarbage() { malloc_trim(0); }

}  // namespace host
