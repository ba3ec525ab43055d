/*
 * Parses a JSON table of texts once, at construction, and answers lookups in it by language code
 * and then by key. The code is read from `LocalizationSystem` at each lookup, so a switch of
 * language shows at the next one.
 */
#include "localization/service/game_loading_msg.h"

#include "host/assets/built_in.h"
#include "host/base/json.h"
#include "host/base/world.h"
#include "localization/service/localization_system.h"

GameLoadingMsg& GameLoadingMsg::Instance() { return host::World::Get<GameLoadingMsg>(); }

GameLoadingMsg::GameLoadingMsg() {
  try {
    const std::optional<std::string> json = host::BuiltIn::ReadText(kResource);
    if (!json) throw host::ValueError("there is no such built-in resource");
    _gameLoadingWords = host::ParseJson(*json);
  } catch (const host::ValueError& error) {
    // A missing resource and a parse error both arrive here and leave with the resource's path in
    // front.
    throw host::ValueError(fmt::format("{}: {}", kResource, error.what()));
  }
  LocalizationSystem::Instance().ClearAll();
}

std::string GameLoadingMsg::GetGameLoadingMsgByKey(std::string_view key) const {
  const std::string& code = LocalizationSystem::Instance().CurrentLanguage();
  const host::Value& own = _gameLoadingWords[code];
  // The fallback covers a whole language, not a single key: a language that has a table but lacks
  // the key does not get the English text.
  const host::Value& text = (own.IsNil() ? _gameLoadingWords["en"] : own)[key];
  if (text.IsNil()) {
    host::SharedLog::Error("key is : {}, CurrentLanguage is : {}, Exception is : the table has no such key", key, code);
  }
  return text.ToString();
}

std::string LoadingText(std::string_view key, const std::vector<std::string>& arguments) {
  std::string text = LoadingText(key);
  host::LogExceptions([&] { text = host::FormatIndexed(text, arguments); });
  return text;
}
