#pragma once

namespace host {

/// Hands back to the system the memory that the heap keeps free. After a teardown, the freed blocks lie scattered over
/// the heaps of many threads, and would stay resident and grow more scattered with each teardown. It walks every
/// heap, so call it where much has just been freed, not every frame. Any thread.
void CollectGarbage();

}  // namespace host
