#pragma once

#include <chrono>

#include "engine/config/engine_config.h"
#include "host/base/world.h"

namespace ZephonEngine {

/// How long the update's requests wait for a server. Change them only while none is under way; any thread may read.
struct WebTimeouts {
  static WebTimeouts& Current() { return host::World::Get<WebTimeouts>(); }

  std::chrono::milliseconds response{EngineConfig::Web_Response_TimeOut};
  std::chrono::milliseconds read_write{EngineConfig::Web_ReadWrite_TimeOut};
};

}  // namespace ZephonEngine
