#pragma once

#include "packer/progress.h"
#include "packer/source_tree.h"

namespace packer {

/// Refuses, with a `PackError` that names the file, what the client could never load from the assets, the built-in
/// resources and the update: a script that does not compile (and the line), a picture or a font that does not decode
/// as the client decodes it. Needs a world; main thread only.
void CheckContent(const SourceTree& source, Progress& progress);

}  // namespace packer
