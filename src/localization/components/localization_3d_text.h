#pragma once

#include <optional>
#include <string>

#include "host/gui/text.h"
#include "localization/service/localization_param.h"

/// Text in the world whose authored text is its key. Unlike the UI's, it has no prefix, escapes or material variants.
/// Main thread only.
class Localization3DText final : public host::WorldText {
 public:
  static constexpr const char* defaultFontName = "Arial";

  static void Describe(host::Type<Localization3DText>& type);

  /// No key does nothing.
  void SetTextKey(std::optional<std::string> key, TextArguments parameters = {});
  void SetTextValue(std::string value);
  void SetDirty() { SetAllDirty(); }
  void OnSwitchLanguage();

  std::string fontName;

 private:
  void Awake() override;
  void OnDestroy() override;

  void TakeLanguageFont();

  std::optional<std::string> m_key;
  TextArguments m_parameters;
};
