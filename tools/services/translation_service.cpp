#include "services/translation_service.h"

#include <algorithm>
#include <random>

#include "host/base/json.h"
#include "host/base/text.h"
#include "host/io/digest.h"
#include "host/io/url.h"
#include "services/http_status.h"

namespace services {
namespace {

using host::Value;

constexpr std::pair<std::string_view, std::string_view> kInEnglish[] = {
    {"Wer hält heute Nacht das Nordtor?", "Who holds the north gate tonight?"},
    {"J'arrive avec deux archers et un soigneur. Attendez-moi près du vieux pont avant d'attaquer !",
     "I am coming with two archers and a healer. Wait for me by the old bridge before you attack!"},
    {"¡Buena suerte a todos!", "Good luck, everyone!"}};

std::map<std::string, std::string> ParseForm(std::string_view body) {
  std::map<std::string, std::string> form;
  for (const std::string_view field : host::Split(body, '&')) {
    const std::vector<std::string_view> sides = host::Split(field, '=');
    if (sides.size() == 2) form[host::PercentDecode(sides[0])] = host::PercentDecode(sides[1]);
  }
  return form;
}

std::string Translated(const std::string& text, const std::string& target) {
  for (const auto& [original, english] : kInEnglish) {
    if (target == "en" && text == original) return std::string(english);
  }
  return "[" + target + "] " + text;
}

}  // namespace

Response TranslationService::Answer(const Request& request) const {
  std::map<std::string, std::string> form = ParseForm(request.body);
  const std::string signed_text =
      request.method + "\n" + request.Header("Host") + "\n" + request.path + "\n" + request.body;
  if (form["appId"] != project_id ||
      request.Header("Authorization") != host::ToBase64(host::HmacSha256(secret_key, signed_text))) {
    return {.status = kUnauthorized, .body = "wrong signature"};
  }
  const Value::Map translation{{"source", form["source"]},
                               {"target", form["target"]},
                               {"sourceText", form["q"]},
                               {"targetText", Translated(form["q"], form["target"])}};
  return {.body = host::ToJson(Value::Map{{"errorCode", 0}, {"translation", translation}})};
}

std::string NewSecretKey() {
  constexpr std::size_t kBytes = 32;
  std::random_device source;
  std::string bytes(kBytes, '\0');
  std::ranges::generate(bytes, [&] { return static_cast<char>(source()); });
  return host::ToBase64(bytes);
}

}  // namespace services
