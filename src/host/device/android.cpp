/*
 * Dispatches calls to tables of C++ functions by method name and argument types, and keeps a text
 * record of them. The Android constructor fills the tables; callers then pick a class and run a
 * method through Call. Answers travel the other way through SendMessage, which posts them to the
 * main thread.
 */
#include "host/device/android.h"

#include <algorithm>

#include "host/base/log.h"
#include "host/base/main_thread.h"
#include "host/base/text.h"
#include "host/base/world.h"
#include "host/device/android_classes.h"
#include "host/scene/scene_object.h"

namespace host {
namespace {

/// Every log line becomes a call, so the record must not grow for ever.
constexpr std::size_t kRecordedCalls = 1024;

// Builds a JNI signature up to the closing parenthesis: an int and a string give
// "(ILjava/lang/String;)".
std::string ParameterList(const AndroidArguments& arguments) {
  // Indexed by the variant's alternative, so the order must follow AndroidValue. The assertion
  // below notices a wrong count, not a wrong order.
  constexpr std::string_view kCodes[] = {
      "V", "Z", "I", "J", "F", "D", "Ljava/lang/String;", "[B", "Ljava/util/HashMap;", "Ljava/lang/Runnable;"};
  static_assert(std::size(kCodes) == std::variant_size_v<AndroidValue>);
  std::string list = "(";
  for (const AndroidValue& argument : arguments) list += kCodes[argument.index()];
  return list + ")";
}

struct Printer {
  std::string operator()(std::monostate) const { return "null"; }
  std::string operator()(const AndroidBytes& array) const { return fmt::format("{} bytes", array.bytes.size()); }
  std::string operator()(const AndroidRunnable&) const { return "runnable"; }
  std::string operator()(const AndroidMap& map) const {
    if (!map) return "null";
    std::vector<std::string> entries;
    for (const auto& [key, value] : *map) entries.push_back(key + "=" + value);
    return "{" + Join(entries, ", ") + "}";
  }
  std::string operator()(const auto& value) const { return fmt::format("{}", value); }
};

}  // namespace

// Adding to the front of a deque leaves its elements in place, so a body may define methods on its
// own class while it runs.
void AndroidClass::Define(Binding binding, std::string method, std::string signature, Body body) {
  // The newest is found first, which is what replaces an earlier one.
  methods_.push_front({binding, std::move(method), std::move(signature), std::move(body)});
}

bool AndroidClass::HasMethod(Binding binding, std::string_view method, std::string_view signature) const {
  return std::ranges::any_of(
      methods_, [&](const Method& m) { return m.binding == binding && m.name == method && m.signature == signature; });
}

AndroidValue AndroidClass::Call(Binding binding, std::string_view method, const AndroidArguments& arguments) const {
  const std::string parameters = ParameterList(arguments);
  // The prefix includes the closing parenthesis, so "(I)" finds "(I)V" but not "(II)V". The return
  // type plays no part.
  const auto found = std::ranges::find_if(methods_, [&](const Method& m) {
    return m.binding == binding && m.name == method && m.signature.starts_with(parameters);
  });
  if (found == methods_.end()) throw std::invalid_argument(fmt::format("{} has no {}{}", name_, method, parameters));

  std::vector<std::string> texts;
  for (const AndroidValue& argument : arguments) texts.push_back(std::visit(Printer(), argument));
  std::deque<std::string>& calls = World::Get<Android>().calls_;
  if (calls.size() == kRecordedCalls) calls.pop_front();
  // Recorded before the body runs, so a call that throws is still listed and a nested one comes
  // after its caller. A class name without a dot is kept whole, since npos + 1 is 0.
  calls.push_back(fmt::format("{}.{}({})", name_.substr(name_.rfind('.') + 1), method, Join(texts, ", ")));

  // Without a body the result is the empty alternative, so CallStatic with a non-void Result
  // throws std::bad_variant_access.
  return found->body ? found->body(arguments) : AndroidValue();
}

Android::Android() {
  // Works through this, because the service is not published until its constructor returns and
  // Class would start making another.
  DefineAndroidClasses(
      [this](const std::string& name) -> AndroidClass& { return classes_.try_emplace(name, name).first->second; });
}

AndroidClass& Android::Class(std::string_view name) {
  auto& classes = World::Get<Android>().classes_;
  const auto found = classes.find(name);
  if (found == classes.end()) throw std::invalid_argument(fmt::format("the Android side has no class {}", name));
  return found->second;
}

AndroidClass& Android::Activity() { return Class(kActivityClass); }

const std::deque<std::string>& Android::Calls() { return World::Get<Android>().calls_; }

void Android::ClearCalls() { World::Get<Android>().calls_.clear(); }

void Android::SendMessage(std::string object_name, std::string message, std::string text) {
  // The texts are moved into the closure because it outlives this call. The object is looked up on
  // delivery, so it may appear or vanish in between.
  MainThread::Post([object_name = std::move(object_name), message = std::move(message), text = std::move(text)] {
    const SceneObject* object = SceneObject::Find(object_name);
    if (!object || !object->SendMessage(message, text)) {
      Log::Warning("[Android]Nothing on '{}' answers {}", object_name, message);
    }
  });
}

}  // namespace host
