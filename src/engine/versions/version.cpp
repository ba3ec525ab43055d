/*
 * Turns version texts into shared objects that can be compared by pointer. A text is first looked
 * up in a registry and is parsed only when it is new there. One mutex covers both the lookup and
 * the insertion, so two threads that bring the same new text get one object.
 */
#include "engine/versions/version.h"

#include <mutex>

#include "engine/config/engine_config.h"
#include "host/base/log.h"
#include "host/base/text.h"
#include "host/base/world.h"

namespace ZephonEngine {
namespace {

struct VersionRegistry {
  std::mutex mutex;
  host::TextMap<Version> by_text;
};

}  // namespace

constinit const Version Version::s_Empty;

Version::Version(int major, int mid, int min) : m_MajorVersion(major), m_MidVersion(mid), m_MinVersion(min) {
  if (major < 0) host::SharedLog::Error("Version major is less than 0");
  if (mid < 0) host::SharedLog::Error("Version mid is less than 0");
  if (min < 0) host::SharedLog::Error("Version min is less than 0");
}

const Version* Version::FromString(std::string_view text) {
  if (text.empty()) return nullptr;
  // Comes before the registry, so that this text gives the very object that `IsNullOrEmpty`
  // compares with.
  if (text == EngineConfig::Empty_Version) return Empty();

  VersionRegistry& registry = host::World::Get<VersionRegistry>();
  const std::lock_guard lock(registry.mutex);
  if (const auto found = registry.by_text.find(text); found != registry.by_text.end()) return &found->second;
  int major, mid, min;
  if (!IsVersion(text, major, mid, min)) return nullptr;
  // The pointer is used after the lock is gone, so entries must not be erased or moved.
  return &registry.by_text.try_emplace(std::string(text), major, mid, min).first->second;
}

bool Version::IsVersion(std::string_view text, int& major, int& mid, int& min) {
  major = mid = min = 0;
  const std::vector<std::string_view> pieces = host::Split(text, '.');
  const auto parse = [](std::string_view piece, int& part) {
    const std::optional<int> number = host::ParseInt(piece);
    part = number.value_or(0);
    return number && part >= 0;
  };
  // Stops at the first bad piece: "1.x.3" gives false and leaves 1, 0 and 0 in the outputs.
  return pieces.size() == 3 && parse(pieces[0], major) && parse(pieces[1], mid) && parse(pieces[2], min);
}

std::string Version::ToString(int major, int mid, int min) { return fmt::format("{}.{}.{}", major, mid, min); }

}  // namespace ZephonEngine
