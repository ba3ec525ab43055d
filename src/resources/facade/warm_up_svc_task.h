#pragma once

#include <string>

#include "engine/tasks/coroutine_task.h"

namespace ZephonEngine {

/// Waits until a shader variant bank is pooled, then warms up its collections, one a frame. One that is not pooled gets
/// an error line and is passed over. Both handlers get the task as their sender. Main thread only.
class WarmUpSVCTask final : public CoroutineTask {
 public:
  void Init(std::string shaderVariantBankName, EngineEventHandler onFinish, EngineEventHandler onProgress);

  float Process() const {
    return m_warmUpOverCount == 0 ? 0 : static_cast<float>(m_warmUpOverCount) / static_cast<float>(m_totalSVCCount);
  }

 private:
  host::Routine CoroutineMethod() override;
  void OnFinished() override;

  std::string m_shaderVariantBankName;
  EngineEventHandler m_onFinish;
  EngineEventHandler m_onProgress;
  int m_warmUpOverCount = 0;
  int m_totalSVCCount = 0;
};

}  // namespace ZephonEngine
