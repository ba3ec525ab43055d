#pragma once

#include <string>

#include "engine/versions/language.h"
#include "engine/versions/version.h"

namespace ZephonEngine {

/// The base of the index records: a language and a version, neither of which is ever null. One thread at a time.
class VersionControl {
 public:
  const ZephonEngine::Language* Language() const { return m_Language; }
  const ZephonEngine::Version* Version() const { return m_Version; }

  // Both ignore null.
  void SetLanguage(const ZephonEngine::Language* language) {
    if (language) m_Language = language;
  }
  void SetVersion(const ZephonEngine::Version* version) {
    if (version) m_Version = version;
  }

  std::string ToString() const { return m_Language->ToString() + '\t' + m_Version->ToString(); }

 private:
  const ZephonEngine::Language* m_Language = ZephonEngine::Language::Invariant();
  const ZephonEngine::Version* m_Version = ZephonEngine::Version::Empty();
};

}  // namespace ZephonEngine
