#include "update/packages/update_words.h"

#include "localization/service/localization_system.h"
#include "update/utils/config_text.h"

host::Value ParseUpdateWords(std::string_view table, std::string_view language) {
  const host::Value languages = ParseConfigJson(table);
  return languages[languages[language].IsNil() ? "en" : language];
}

host::Value UpdateWordsOfDisplayLanguage(std::string_view table) {
  return ParseUpdateWords(table, LocalizationSystem::Instance().CurrentLanguage());
}
