#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace host {

struct AndroidBytes {
  std::string bytes;
};
/// A "java.util.HashMap" of texts, or null.
using AndroidMap = std::optional<std::map<std::string, std::string>>;
using AndroidRunnable = std::function<void()>;

using AndroidValue = std::variant<std::monostate, bool, int, std::int64_t, float, double, std::string, AndroidBytes,
                                  AndroidMap, AndroidRunnable>;
using AndroidArguments = std::vector<AndroidValue>;

/// A class of the Android side: a table of methods, each with its JNI signature. Main thread only.
class AndroidClass {
 public:
  using Body = std::function<AndroidValue(const AndroidArguments&)>;
  enum class Binding { Instance, Static };

  explicit AndroidClass(std::string name) : name_(std::move(name)) {}

  /// Adds or replaces a method. Without a body, a call is only recorded.
  void Define(Binding binding, std::string method, std::string signature, Body body = {});
  bool HasMethod(Binding binding, std::string_view method, std::string_view signature) const;

  /// Records the call and runs it. Throws `std::invalid_argument` when no method takes these arguments; what the
  /// method throws reaches the caller.
  AndroidValue Call(Binding binding, std::string_view method, const AndroidArguments& arguments) const;

  template <class Result = void, class... Args>
  Result CallStatic(std::string_view method, Args... args) const {
    [[maybe_unused]] AndroidValue result = Call(Binding::Static, method, {AndroidValue(std::move(args))...});
    if constexpr (!std::is_void_v<Result>) return std::get<Result>(std::move(result));
  }

 private:
  struct Method {
    Binding binding;
    std::string name;
    std::string signature;
    Body body;
  };

  std::string name_;
  std::deque<Method> methods_;
};

/// The Android side of the app: its classes, a record of the calls made to them, and its way of answering. Main thread
/// only.
class Android {
 public:
  Android();

  /// Throws `std::invalid_argument` for an unknown class.
  static AndroidClass& Class(std::string_view name);
  /// The class of the current activity.
  static AndroidClass& Activity();

  /// The latest calls, oldest first, each as `Class.method(argument, ...)` with the class's short name.
  static const std::deque<std::string>& Calls();
  static void ClearCalls();

  /// Sends a message with one text to the scene object of that name, at the start of the next frame. Any thread.
  static void SendMessage(std::string object_name, std::string message, std::string text);

 private:
  friend class AndroidClass;

  std::map<std::string, AndroidClass, std::less<>> classes_;
  std::deque<std::string> calls_;
};

}  // namespace host
