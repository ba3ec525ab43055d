#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/base/routine.h"
#include "host/script/script_handles.h"

/// Has chat texts translated by the outside service that `BuildSettings` names. It outlives a restart. Main thread
/// only.
class LiveData final : public host::Object {
 public:
  using Text = std::optional<std::string>;

  static void Describe(host::Type<LiveData>& type);

  static LiveData& Instance();

  /// Blocks until the service has answered. A frame later the function gets that answer as it came, or else the text
  /// of the failure. Throws without an engine root.
  void Translate(Text text, Text from, Text to, host::ScriptFunction func);
  /// Sends what the three fields hold, and a frame later hands the answer to the oldest waiting function.
  host::Routine GetTranslateResult();

  static std::string UrlEncode(std::string_view data, bool path);

  /// The functions that wait for answers, the oldest first.
  std::vector<host::ScriptFunction> listFunc;
  // Of the latest request.
  Text source;
  Text sourceLanguage;
  Text targetLanguage;
  Text str;

 private:
  std::string Query() const;
  std::string Exchange() const;
};
