#pragma once

#include "host/base/object.h"

namespace Corvane {

/// Cutscenes, dialogue and the timeline tracks. They come after the host's motion types.
void RegisterCutsceneTypes(host::TypeRegistry& types);

}  // namespace Corvane
