#pragma once

#include <string>
#include <string_view>

#include "host/base/value.h"

/// The texts that are shown before the scripts run, from a table built into the app. It outlives a restart. Main thread
/// only.
class GameLoadingMsg {
 public:
  static constexpr const char* kResource = "Config/GameLoadingWords";
  static constexpr const char* kFontName = "Lt_regular";

  static GameLoadingMsg& Instance();

  /// Throws `host::ValueError` when the table is missing or is not JSON.
  GameLoadingMsg();

  /// In the current language, or in English for a language without a table. A missing key is logged, and is empty.
  std::string GetGameLoadingMsgByKey(std::string_view key) const;

 private:
  host::Value _gameLoadingWords;
};

/// Short for the lookup above.
inline std::string LoadingText(std::string_view key) { return GameLoadingMsg::Instance().GetGameLoadingMsgByKey(key); }

/// The same, with "{0}" and "{1}" filled in. A text that does not take these arguments is logged, and shown as it is.
std::string LoadingText(std::string_view key, const std::vector<std::string>& arguments);
