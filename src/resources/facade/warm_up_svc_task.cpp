/*
 * Warms up the collections of a shader variant bank as a coroutine spread over frames. Init stores
 * the bank name and handlers and must come before the run, CoroutineMethod waits for the bank and
 * walks its names, and OnFinished reports the end.
 */
#include "resources/facade/warm_up_svc_task.h"

#include "host/base/game_time.h"
#include "resources/pools/asset_pool.h"

namespace ZephonEngine {

void WarmUpSVCTask::Init(std::string shaderVariantBankName, EngineEventHandler onFinish,
                         EngineEventHandler onProgress) {
  m_shaderVariantBankName = std::move(shaderVariantBankName);
  m_onFinish = std::move(onFinish);
  m_onProgress = std::move(onProgress);
  // While this is zero, Process returns 0 without dividing, so the total need not be known before
  // the bank arrives.
  m_warmUpOverCount = 0;
}

host::Routine WarmUpSVCTask::CoroutineMethod() {
  using host::Time;
  const double run_start = Time::Now();
  while (!AssetPool::Instance().ContainsSVCBank(m_shaderVariantBankName)) co_yield host::NextFrame{};
  // Held by value, so the loop does not need the bank to stay pooled across the yields.
  const std::vector<std::string> names =
      AssetPool::Instance().GetShaderVariantBank(m_shaderVariantBankName)->GetShaderVariantNameList();
  host::SharedLog::Info("[WarmUpSVCTask] waiting SVCBank loaded ,use time : {:.3f}", Time::Now() - run_start);

  const double warm_up_start = Time::Now();
  m_totalSVCCount = static_cast<int>(names.size());
  for (const std::string& name : names) {
    const double start = Time::Now();
    if (const auto collection = AssetPool::Instance().GetShaderVariant(name)) collection->WarmUp();
    // Counts a missing collection too, so progress still ends at 1: with 4 names and one not
    // pooled, it goes 0.25, 0.5, 0.75, 1.
    ++m_warmUpOverCount;
    co_yield host::NextFrame{};
    if (m_onProgress) host::LogExceptions([&] { m_onProgress(this); });
    host::SharedLog::Info("[WarmUpSVCTask] aSVC WarmUp ,name is : {} , use time : {:.3f}", name, Time::Now() - start);
  }
  host::SharedLog::Info("[WarmUpSVCTask] waiting SVCBank WarmUp ,use time : {:.3f}", Time::Now() - warm_up_start);
}

void WarmUpSVCTask::OnFinished() {
  if (m_onFinish) m_onFinish(this);
}

}  // namespace ZephonEngine
