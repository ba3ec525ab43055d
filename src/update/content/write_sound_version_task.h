#pragma once

#include <string>

#include "engine/indices/named_list.h"

namespace ZephonEngine {

/// The list of the digests of the downloaded sound files, which keep their plain names. An entry that gets lost only
/// costs a download. Main thread only.
class WriteSoundVersionTask {
 public:
  struct SoundVersion {
    /// The file's path below the sound-bank folder.
    std::string key;
    std::string md5;
  };
  using SoundVersions = NamedList<SoundVersion, &SoundVersion::key>;

  explicit WriteSoundVersionTask(std::string localPath) : m_LocalPath(std::move(localPath)) {}

  const SoundVersions& SoundVersionDic() const { return m_SoundVersionDic; }
  SoundVersions& SoundVersionDic() { return m_SoundVersionDic; }

  /// Replaces the entries by the file's. A bad line is logged, and ends the reading.
  const SoundVersions& LoadSoundVersion();
  /// A failure is logged, and gives false.
  bool WriteSoundVersion() const;

 private:
  void Add(std::string_view line);

  const std::string m_LocalPath;
  SoundVersions m_SoundVersionDic;
};

}  // namespace ZephonEngine
