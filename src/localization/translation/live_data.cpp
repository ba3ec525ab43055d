/*
 * Sends a text to the translation host as a signed form and hands the answer to a script function.
 * Translate queues the function, stores the request in the fields and starts a routine, which
 * calls Exchange, keeps the answer in a field and calls the oldest queued function one frame
 * later. Functions and answers are matched by order alone, so each routine must take exactly one
 * function from the queue.
 */
#include "localization/translation/live_data.h"

#include <fmt/chrono.h>

#include "engine/config/build_settings.h"
#include "engine/root/coroutine_task_manager.h"
#include "engine/root/engine_system.h"
#include "host/base/type.h"
#include "host/io/digest.h"
#include "host/io/http_client.h"
#include "host/io/url.h"

namespace {

constexpr std::string_view kEndpointUri = "/api/v2/translate";
constexpr std::string_view kValidPathCharacters = "/:'()!*[]";
constexpr std::string_view kValidUrlCharacters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-_.~";
/// The translation of one chat text, decompressed. The answer is copied to the scripts too, and a small gzip body could
/// otherwise fill the memory.
constexpr std::size_t kMaxAnswerSize = 1024 * 1024;

ZephonEngine::CoroutineTaskManager& Tasks() { return ZephonEngine::EngineSystem::Current().CoroutineTaskManager(); }

/// A request's claim on the oldest waiting function. A request that a restart cuts short still takes its function out,
/// or every later answer would go to the function before its own.
class Turn {
 public:
  explicit Turn(LiveData& owner) : owner_(owner) {}
  Turn(const Turn&) = delete;
  Turn& operator=(const Turn&) = delete;
  ~Turn() { Take(); }

  host::ScriptFunction Take() {
    // Clearing the owner makes a second call take nothing, so the destructor does not remove
    // another request's function after an explicit Take.
    const host::Ref<LiveData> owner = std::exchange(owner_, nullptr);
    if (!owner || owner->listFunc.empty()) return {};
    // The function leaves the queue before it is called, so it may itself call Translate.
    host::ScriptFunction oldest = std::move(owner->listFunc.front());
    owner->listFunc.erase(owner->listFunc.begin());
    return oldest;
  }

 private:
  host::Ref<LiveData> owner_;
};

}  // namespace

void LiveData::Describe(host::Type<LiveData>& type) {
  type.StaticProperty("Instance", &Instance);
  type.Constant("ISO8601DateFormatNoMS", std::string_view(R"(yyyy-MM-dd\THH:mm:ss\Z)"));
  type.Constant("ValidUrlCharacters", kValidUrlCharacters);
  // The same set without its last character, the tilde.
  type.Constant("ValidUrlCharactersRFC1738", kValidUrlCharacters.substr(0, kValidUrlCharacters.find('~')));
  type.Field("listFunc", &LiveData::listFunc);
  type.Field("source", &LiveData::source);
  type.Field("sourceLanguage", &LiveData::sourceLanguage);
  type.Field("targetLanguage", &LiveData::targetLanguage);
  type.Field("str", &LiveData::str);
  type.Method("Translate", &LiveData::Translate);
  // A script cannot step a routine, so this starts it.
  type.Method("GetTranslateResult", [](LiveData& self) { Tasks().CoroutineTask(self.GetTranslateResult()); });
  type.Method("UrlEncode", [](LiveData&, std::string_view data, bool path) { return UrlEncode(data, path); });
}

LiveData& LiveData::Instance() { return host::World::Get<LiveData>(); }

void LiveData::Translate(Text text, Text from, Text to, host::ScriptFunction func) {
  ZephonEngine::CoroutineTaskManager& tasks = Tasks();
  listFunc.push_back(std::move(func));
  source = std::move(text);
  sourceLanguage = std::move(from);
  targetLanguage = std::move(to);
  // Query reads the fields when the routine runs, so they must be set before it starts.
  tasks.CoroutineTask(GetTranslateResult());
}

host::Routine LiveData::GetTranslateResult() {
  Turn turn(*this);
  const std::string answer = Exchange();
  str = answer;
  // The answer is also held in a local, since another request can overwrite the field during this
  // frame.
  co_yield host::NextFrame{};
  turn.Take().Call(answer);
}

std::string LiveData::UrlEncode(std::string_view data, bool path) {
  // A path keeps its slashes and the other listed characters; a form value gets no such
  // exceptions.
  return host::PercentEncode(data, path ? kValidPathCharacters : "");
}

std::string LiveData::Query() const {
  const std::pair<std::string_view, Text> fields[] = {
      {"appId", BuildSettings::Current().translate_project_id},
      {"q", source},
      {"source", sourceLanguage},
      {"target", targetLanguage},
      {"timeStamp", fmt::format("{:%Y-%m-%dT%H:%M:%SZ}", fmt::gmtime(std::time(nullptr)))}};
  std::vector<std::string> pairs;
  for (const auto& [name, value] : fields) {
    // A field that is not set is left out entirely, while one that is set but empty is still sent,
    // as in "q=".
    if (value) pairs.push_back(fmt::format("{}={}", name, UrlEncode(*value, false)));
  }
  return host::Join(pairs, "&");
}

std::string LiveData::Exchange() const {
  const BuildSettings& settings = BuildSettings::Current();
  try {
    host::HttpRequest request{
        .url = fmt::format("https://{}{}", settings.translate_host, kEndpointUri), .form = Query(), .decompress = true};
    // The signature covers the method, the host, the encoded path and the form, one to a line. It
    // uses the form stored in the request, because a second call of Query could carry a later time
    // stamp and the signature would no longer match the body.
    const std::string signedText =
        fmt::format("POST\n{}\n{}\n{}", settings.translate_host, UrlEncode(kEndpointUri, true), *request.form);
    request.headers = {{"Authorization", host::ToBase64(host::HmacSha256(settings.translate_secret_key, signedText))},
                       {"Accept-Encoding", "gzip"}};
    return host::HttpClient::Fetch(request, kMaxAnswerSize).body;
  } catch (const std::exception& failure) {
    // The message of the failure takes the place of the answer, so the routine goes on and the
    // waiting function is still called.
    return failure.what();
  }
}
