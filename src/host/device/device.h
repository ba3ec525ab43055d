#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "host/base/object.h"

namespace host {

enum class Network { None, Carrier, Wifi };

enum class DeviceLanguage {
  Other,
  English,
  Chinese,
  ChineseSimplified,
  ChineseTraditional,
  French,
  German,
  Italian,
  Japanese,
  Korean,
  Portuguese,
  Russian,
  Spanish,
  Thai,
  Vietnamese,
};

/// What the phone reports about itself. Main thread only, except for the processor count.
class Device {
 public:
  static void Describe(Type<Device>& type);

  static int ProcessorCount();

  static Network Reachability();
  static void SetReachability(Network network);

  static DeviceLanguage Language();
  static void SetLanguage(DeviceLanguage language);
  /// The language of a tag such as "de", "pt-BR" or "zh_Hant", or of its English name.
  static DeviceLanguage ParseLanguage(std::string_view tag);

  /// The version name in the app's manifest.
  static std::string AppVersion();

  /// Hands an address to the phone's browser, which here logs it.
  static void OpenUrl(std::string url);

 private:
  Network network_ = Network::Wifi;
  DeviceLanguage language_ = DeviceLanguage::English;
};

}  // namespace host
