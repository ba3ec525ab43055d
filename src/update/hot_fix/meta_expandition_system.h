#pragma once

#include <memory>
#include <optional>
#include <string>

#include "update/hot_fix/hot_fix.h"

/// The configuration hot fix, which the scripts drive. The world owns it, until a restart. Main thread only.
class MetaExpanditionSystem final : public host::Object {
 public:
  static constexpr int MaxDownloadCount = ZephonEngine::HotFix::MaxDownloadCount;

  static void Describe(host::Type<MetaExpanditionSystem>& type);

  /// The first use writes the defaults of the files that are missing, and so needs the engine root.
  static MetaExpanditionSystem& Instance();
  /// Downloads and writes under way go on.
  static void Destroy();

  MetaExpanditionSystem();

  /// The configuration version of the downloaded content.
  std::string GetMetaConfigVersion() const;

  // As for `HotFix`. No version counts as the empty one.
  void DownloadConfigDifferenceFile(const std::string& cdnUrl, const std::string& baseMD5InPack, std::string newMD5,
                                    host::ScriptFunction onFinish, host::ScriptFunction onFailed);
  void WriteDiffVersion(std::optional<std::string> version, host::ScriptFunction onFinish);
  void WriteDefaultDiff(std::string path) { hotFix->WriteDefaultDiff(std::move(path)); }

  /// Keeps the table alive for the scripts, in place of the last one.
  void InitDefaultContent(host::ScriptTable content) { defaultContent = std::move(content); }
  void ClearAll() {}

 private:
  const std::shared_ptr<ZephonEngine::HotFix> hotFix;
  host::ScriptTable defaultContent;
};
