/*
 * Keeps the network and language that the host sets in the world's one `Device`, and answers
 * queries from there. The processor count stands apart: it is held in a function's static and
 * touches no world state. `ParseLanguage` is a pure lookup that leaves the current language alone.
 */
#include "host/device/device.h"

#include <algorithm>
#include <thread>

#include "host/base/log.h"
#include "host/base/text.h"
#include "host/base/type.h"
#include "host/base/world.h"

namespace host {

void Device::Describe(Type<Device>& type) {
  type.StaticProperty("Reachability", &Reachability);
  type.StaticProperty("AppVersion", &AppVersion);
  type.Static("OpenUrl", &OpenUrl);
}

int Device::ProcessorCount() {
  // `hardware_concurrency` may give 0 when the count is unknown, hence the floor of 1. The static
  // is initialised once, even when several threads arrive together.
  static const int count = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
  return count;
}

Network Device::Reachability() { return World::Get<Device>().network_; }

void Device::SetReachability(Network network) { World::Get<Device>().network_ = network; }

DeviceLanguage Device::Language() { return World::Get<Device>().language_; }

void Device::SetLanguage(DeviceLanguage language) { World::Get<Device>().language_ = language; }

DeviceLanguage Device::ParseLanguage(std::string_view tag) {
  using enum DeviceLanguage;
  // Both texts must be lower case with hyphens, since the input is brought to that form before it
  // is compared.
  struct Known {
    std::string_view tag;
    std::string_view name;
    DeviceLanguage language;
  };
  // The first that fits wins, so the longer tags come first.
  constexpr Known kKnown[] = {
      {"zh-hans", "chinesesimplified", ChineseSimplified},
      {"zh-hant", "chinesetraditional", ChineseTraditional},
      {"zh-cn", "zhs", ChineseSimplified},
      {"zh-tw", "zht", ChineseTraditional},
      {"zh-hk", "zht", ChineseTraditional},
      {"zh", "chinese", Chinese},
      {"en", "english", English},
      {"fr", "french", French},
      {"de", "german", German},
      {"it", "italian", Italian},
      {"ja", "japanese", Japanese},
      {"ko", "korean", Korean},
      {"pt", "portuguese", Portuguese},
      {"ru", "russian", Russian},
      {"es", "spanish", Spanish},
      {"th", "thai", Thai},
      {"vi", "vietnamese", Vietnamese},
  };
  const std::string given = ReplaceAll(ToLower(tag), "_", "-");
  for (const Known& known : kKnown) {
    // A name must match whole, a tag as leading parts. The hyphen added to both sides keeps a tag
    // from matching inside a longer word: "zh_Hant_TW" becomes "zh-hant-tw-" and fits "zh-hant-",
    // while "eng-" does not fit "en-".
    if (given == known.name || (given + "-").starts_with(std::string(known.tag) + "-")) return known.language;
  }
  return Other;
}

std::string Device::AppVersion() { return PALEMOOR_APP_VERSION; }

void Device::OpenUrl(std::string url) { Log::Info("[Device]Open {}", url); }

}  // namespace host
