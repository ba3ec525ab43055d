#pragma once

#include <cstddef>
#include <string>

#include "services/http_server.h"

namespace services {

/// Answers translation requests that are signed with its key, and refuses any other with status 401. It knows the few
/// sentences of the sample chat, and gives any other text back behind the target language: "[de] text". Any thread.
///
///     {"errorCode": 0, "translation": {"source": "fr", "target": "en", "sourceText": "...", "targetText": "..."}}
struct TranslationService {
  static constexpr const char* kPath = "/api/v2/translate";
  /// A chat line and its few fields, percent-encoded, with room to spare.
  static constexpr std::size_t kMaxFormSize = 64 * 1024;

  Response Answer(const Request& request) const;

  std::string project_id;
  std::string secret_key;
};

/// A key of the usual form, new at every call.
std::string NewSecretKey();

}  // namespace services
