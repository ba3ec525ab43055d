#pragma once

#include <string>
#include <string_view>

#include "host/device/android.h"

/// Calls a method of an Android-side object only after checking that it exists. A missing method, or an argument that
/// is not a bool, an int, a float or a text, is logged and the call is dropped. Main thread only.
class AndroidJavaObjectProxy {
 public:
  explicit AndroidJavaObjectProxy(const host::AndroidClass& object) : baseJavaObject(object) {}

  /// A dropped call gives `T{}`.
  template <class T = void>
  T Call(std::string_view methodName, const host::AndroidArguments& args = {}) const {
    return CallChecked<T>(methodName, false, args);
  }
  template <class T = void>
  T CallStatic(std::string_view methodName, const host::AndroidArguments& args = {}) const {
    return CallChecked<T>(methodName, true, args);
  }

  /// `returnType` is a run-time type name such as "System.String", or empty for no result.
  bool CheckHaveFunInAndroid(std::string_view methodName, std::string_view returnType, bool isStatic,
                             const host::AndroidArguments& args) const;

  // Each of these gives the empty text for a type that the proxy cannot describe.
  static std::string GetSigStr(std::string_view returnType, const host::AndroidArguments& args);
  static std::string_view GetReturnStr(std::string_view typeStr);
  static std::string_view GetParameterStr(const host::AndroidValue& obj);

 private:
  template <class T>
  T CallChecked(std::string_view methodName, bool isStatic, const host::AndroidArguments& args) const {
    if constexpr (std::is_void_v<T>) {
      TryCall(methodName, "", isStatic, args);
    } else {
      const host::AndroidValue result = TryCall(methodName, TypeName(T{}), isStatic, args);
      return std::holds_alternative<T>(result) ? std::get<T>(result) : T{};
    }
  }

  static std::string_view TypeName(const host::AndroidValue& value);
  host::AndroidValue TryCall(std::string_view methodName, std::string_view returnType, bool isStatic,
                             const host::AndroidArguments& args) const;

  const host::AndroidClass& baseJavaObject;
};

/// Hands out the one proxy of the current activity.
class AndroidUtil {
 public:
  /// Null when the app does not run on Android.
  static AndroidJavaObjectProxy* Current();

 private:
  AndroidJavaObjectProxy androidProxy{host::Android::Activity()};
};
