#pragma once

#include <string>
#include <vector>

#include "engine/tasks/task.h"

namespace ZephonEngine {

enum class LoadPriority {
  /// Waits its turn.
  Default = 0,
  /// Goes before the default requests, and replaces a high one of the same non-zero id.
  High = 1,
  /// Runs at once beside the others, and survives the general clear.
  Permanent = 2,
  /// Only for cancelling: everything is below it.
  Invalid = 100,
};

/// One request for assets. The task that serves it shares it. Main thread only.
struct LoadTemplateData final : host::Object {
  static void Describe(host::Type<LoadTemplateData>& type);

  LoadTemplateData() = default;
  explicit LoadTemplateData(std::vector<std::string> names, EngineEventHandler finish = {},
                            EngineEventHandler progress = {}, LoadPriority level = LoadPriority::Default, int id = 0)
      : assetNames(std::move(names)),
        onFinish(std::move(finish)),
        onProgress(std::move(progress)),
        priority(level),
        uniqueId(id) {}

  std::vector<std::string> assetNames;
  EngineEventHandler onFinish;
  EngineEventHandler onProgress;
  LoadPriority priority = LoadPriority::Default;
  /// 0 means none.
  int uniqueId = 0;
};

}  // namespace ZephonEngine
