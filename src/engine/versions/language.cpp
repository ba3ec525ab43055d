/*
 * Finds one of three constant language objects by its exact, case-sensitive name.
 */
#include "engine/versions/language.h"

#include "engine/config/engine_config.h"

namespace ZephonEngine {

// Set up at compile time, so that code running during static initialization can already use them.
constinit const Language Language::s_Invariant(EngineConfig::Invariant_Language_Name);
constinit const Language Language::s_en_US("en_US");
constinit const Language Language::s_zh_CN("zh_CN");

const Language* Language::FromString(std::string_view name) {
  for (const Language* language : {&s_Invariant, &s_en_US, &s_zh_CN}) {
    if (language->m_Name == name) return language;
  }
  return nullptr;
}

}  // namespace ZephonEngine
