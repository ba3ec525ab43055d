#pragma once

#include <functional>

#include "engine/indices/asset_file_info.h"
#include "host/base/text.h"
#include "update/content/base_update_task.h"
#include "update/content/write_sound_version_task.h"

namespace ZephonEngine {

/// Picks the records that an update is to consider.
using FilterDownloadCallback = std::function<AssetFileList(AssetFileList records)>;

/// Brings the downloaded asset files up to a new file index. Main thread only.
class UpdateFilesTask final : public BaseUpdateTask {
 public:
  /// `appFileIndicesPath` is the URL of the packaged index; it, the proxy and the filter may be empty. Reads the
  /// sound-bank list, and so needs the engine root.
  UpdateFilesTask(std::string url, std::string localPath, std::string fileIndicesName, std::string appFileIndicesPath,
                  std::string internetProxy, FilterDownloadCallback filterCallback);

  const std::string& FileIndicesName() const { return m_FileIndicesName; }

 private:
  host::Routine ListFiles(std::optional<std::vector<ListedFile>>& files) override;
  bool IsCurrent(const std::string& localPath, const std::string& md5) const override;
  void OnDownloadFileHandler(const std::string& localPath, const std::string& md5) override;

  /// Adds the versioned name of every packaged file.
  host::Routine ListShipped(host::TextSet& shipped) const;
  std::string_view SoundKey(std::string_view localPath) const;

  const std::string m_FileIndicesName;
  const std::string m_AppFileIndicesPath;
  const FilterDownloadCallback m_FilterCallback;
  WriteSoundVersionTask m_SoundTask;
};

}  // namespace ZephonEngine
