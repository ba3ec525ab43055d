/*
 * Checks that an Android method exists before calling it. The argument values and the name of the
 * result type are turned into a JNI signature, `HasMethod` looks for that exact signature, and
 * `TryCall` makes the call only if it is found. An empty text stands for "cannot be described" at
 * each step and ends in a dropped call.
 */
#include "platform/android/android_java_object_proxy.h"

#include "host/base/environment.h"
#include "host/base/log.h"
#include "host/base/world.h"

namespace {

using Binding = host::AndroidClass::Binding;

// The names must match those that `TypeName` returns. A further type needs an entry here and a
// branch there.
constexpr std::pair<std::string_view, std::string_view> ParamDict[] = {
    {"System.Boolean", "Z"},
    {"System.Int32", "I"},
    {"System.Single", "F"},
    {"System.String", "Ljava/lang/String;"},
};

Binding BindingOf(bool isStatic) { return isStatic ? Binding::Static : Binding::Instance; }

}  // namespace

bool AndroidJavaObjectProxy::CheckHaveFunInAndroid(std::string_view methodName, std::string_view returnType,
                                                   bool isStatic, const host::AndroidArguments& args) const {
  const std::string signature = GetSigStr(returnType, args);
  // Empty can only mean failure, since even a method without arguments or result has the signature
  // "()V".
  if (signature.empty()) {
    host::Log::Info("the Android Method args is wrong");
    return false;
  }
  return baseJavaObject.HasMethod(BindingOf(isStatic), methodName, signature);
}

std::string AndroidJavaObjectProxy::GetSigStr(std::string_view returnType, const host::AndroidArguments& args) {
  std::string parameters;
  for (const host::AndroidValue& argument : args) {
    const std::string_view code = GetParameterStr(argument);
    // One argument that cannot be described spoils the whole signature, as a partial one could
    // match a different overload.
    if (code.empty()) return "";
    parameters += code;
  }
  // An empty return type means void and has to be caught here, because the table lookup would
  // report it as unknown. An int and a text with a "System.Boolean" result give
  // "(ILjava/lang/String;)Z".
  const std::string_view result = returnType.empty() ? "V" : GetReturnStr(returnType);
  return result.empty() ? "" : fmt::format("({}){}", parameters, result);
}

std::string_view AndroidJavaObjectProxy::GetReturnStr(std::string_view typeStr) {
  for (const auto& [name, code] : ParamDict) {
    if (name == typeStr) return code;
  }
  return "";
}

std::string_view AndroidJavaObjectProxy::GetParameterStr(const host::AndroidValue& obj) {
  return GetReturnStr(TypeName(obj));
}

std::string_view AndroidJavaObjectProxy::TypeName(const host::AndroidValue& value) {
  if (std::holds_alternative<bool>(value)) return "System.Boolean";
  if (std::holds_alternative<int>(value)) return "System.Int32";
  if (std::holds_alternative<float>(value)) return "System.Single";
  if (std::holds_alternative<std::string>(value)) return "System.String";
  // This name is deliberately absent from `ParamDict`, so the lookup yields the empty text.
  return "other";
}

host::AndroidValue AndroidJavaObjectProxy::TryCall(std::string_view methodName, std::string_view returnType,
                                                   bool isStatic, const host::AndroidArguments& args) const {
  if (CheckHaveFunInAndroid(methodName, returnType, isStatic, args)) {
    return baseJavaObject.Call(BindingOf(isStatic), methodName, args);
  }
  host::Log::Info("The Android Method is Miss : {}", methodName);
  // `CallChecked` turns this default value into `T{}`, whichever alternative it holds.
  return {};
}

AndroidJavaObjectProxy* AndroidUtil::Current() {
  // In the editor the null is returned before `AndroidUtil` is requested, so this call does not
  // reach for an activity there. Callers must test the pointer.
  return host::Environment::Current().editor ? nullptr : &host::World::Get<AndroidUtil>().androidProxy;
}
