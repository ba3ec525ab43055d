/*
 * Turns the parsed update texts into a typed `UpDateConfig`. Plain texts go through a lenient
 * reader that logs what is missing, while boxes, lists and numbers go through a strict one that
 * throws, so a config that is returned has all of those.
 */
#include "update/window/up_date_config.h"

#include "host/base/codec.h"
#include "host/base/log.h"
#include "host/base/text.h"
#include "update/utils/config_text.h"

namespace com::quorra::gameupdate {
namespace {

using host::Value;

constexpr std::string_view kPhraseSeparator = "；";

// The log entry is the only sign of a missing text; reading goes on.
std::string Text(const Value& words, std::string_view key) {
  if (words.IsNil()) {
    host::Log::Error("GameUpdateWords ConfigFile is Error. Can't loaded! ");
  } else if (words[key].IsNil()) {
    host::Log::Error("GameUpdateWords has no {} value!", key);
  }
  return words[key].ToString();
}

// The result refers into `words`, which must outlive its use.
const Value& Required(const Value& words, std::string_view key) {
  if (words[key].IsNil()) throw host::ValueError(fmt::format("the update texts have no {}", key));
  return words[key];
}

float Number(const Value& words, std::string_view key) {
  // Goes through the value's text form, so the parse decides what counts as a number.
  const std::optional<double> number = host::ParseDouble(ScalarText(Required(words, key)));
  if (!number) throw host::ValueError(fmt::format("the update texts' {} is no number", key));
  return static_cast<float>(*number);
}

}  // namespace

UpDateConfig UpDateConfig::Read(const Value& words) {
  UpDateConfig config{.checkVersion = Text(words, "checkVersion"),
                      .updating = Text(words, "updating"),
                      .isLastest = Text(words, "isLastest"),
                      .onlineVersion = Text(words, "onlineVersion"),
                      .currentVersion = Text(words, "currentVersion"),
                      .Installing = Text(words, "Installing"),
                      .doubleOpenMsg = Text(words, "doubleOpenMsg")};
  const std::string phrases = Text(words, "install_text");
  // Two phrases with one separator between them give two entries. A text without a separator gives
  // one, even when it is empty, so the list can be indexed by a modulo.
  for (const std::string_view phrase : host::Split(phrases, kPhraseSeparator)) config.install_text.emplace_back(phrase);
  for (int n = 0; Message & message : config.messages) {
    // The count is raised before use: `messages[0]` comes from "msg1", and `Box::NoRoom`, index 4,
    // from "msg5".
    const Value& box = Required(words, fmt::format("msg{}", ++n));
    message = {Text(box, "title"), Text(box, "conect"), Text(box, "btn1"), Text(box, "btn2")};
  }
  config.bottomText = host::Read<std::vector<std::string>>(Required(words, "bottomText"));
  config.bgPath = host::Read<std::vector<std::string>>(Required(words, "bgPath"));
  config.textTime = Number(words, "textTime");
  config.bgTime = Number(words, "bgTime");
  config.needFreeSize = Number(words, "needFreeSize");
  config.noWifiDownSize = Number(words, "noWifiDownSize");
  return config;
}

}  // namespace com::quorra::gameupdate
