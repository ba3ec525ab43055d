#include "update/content/write_sound_version_task.h"

#include "engine/files/ascii_text.h"
#include "engine/files/file_util.h"
#include "engine/files/replace_file.h"
#include "engine/files/zephon_file_stream.h"
#include "engine/indices/index_fields.h"
#include "host/base/files.h"

namespace ZephonEngine {

const WriteSoundVersionTask::SoundVersions& WriteSoundVersionTask::LoadSoundVersion() {
  m_SoundVersionDic.Clear();
  if (!host::FileExists(m_LocalPath)) return m_SoundVersionDic;
  try {
    ZephonFileStream stream(m_LocalPath, FileMode::Open);
    ReadAsciiLines(stream, [this](std::string_view line) { Add(line); });
  } catch (const std::exception& failure) {
    host::SharedLog::Exception(failure);
  }
  return m_SoundVersionDic;
}

void WriteSoundVersionTask::Add(std::string_view line) {
  const Fields<2> fields(line, '\t');
  if (fields.Count() < 2 || m_SoundVersionDic.Find(fields[0])) {
    throw std::invalid_argument(fmt::format("{}: malformed or repeated line '{}'", m_LocalPath, line));
  }
  m_SoundVersionDic.Put({std::string(fields[0]), std::string(fields[1])});
}

bool WriteSoundVersionTask::WriteSoundVersion() const {
  if (!FileUtil::CreateDirectory(m_LocalPath)) return false;
  std::string text;
  for (const auto& [key, md5] : m_SoundVersionDic) text += fmt::format("{}\t{}\n", key, md5);
  try {
    ReplaceFile(m_LocalPath, EncodeAscii(text));
    return true;
  } catch (const std::exception& failure) {
    host::SharedLog::Exception(failure);
    return false;
  }
}

}  // namespace ZephonEngine
