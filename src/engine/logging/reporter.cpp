/*
 * Passes engine log entries to a file writer, which is made before the subscription that uses it
 * and dropped after its removal.
 */
#include "engine/logging/reporter.h"

#include "engine/config/engine_config.h"

void Reporter::Awake() {
  if (ZephonEngine::EngineConfig::IsDistribution()) return;
  writer = std::make_unique<ReporterUtil>();
  subscription = host::Log::Written().Add(
      host::Guarded(this, [this](const host::LogEntry& entry) { writer->AddLog(ReporterUtil::EntryText(entry)); }));
}

void Reporter::OnDestroy() {
  host::Log::Written().Remove(subscription);
  writer.reset();
}
