#pragma once

#include "packer/progress.h"
#include "packer/source_tree.h"

namespace packer {

/// Refuses, with a `PackError` that names the file by its path in the source, what the client could never load from
/// the assets, the built-in resources and the update: a script that does not compile (and the line), a picture or a
/// font that does not decode as the client decodes it, and a template, scene or data asset that the client's own
/// reader refuses (and the place in it). What the client only warns about, such as an asset that is nowhere, is a
/// warning line on standard error. Registers the client's classes in the world when they are not yet there. Needs a
/// world; main thread only.
void CheckContent(const SourceTree& source, Progress& progress);

}  // namespace packer
