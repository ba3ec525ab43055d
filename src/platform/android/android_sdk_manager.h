#pragma once

#include <functional>
#include <string>

#include "platform/android/android_java_object_proxy.h"

/// The activity's own SDK methods. Main thread only.
class AndroidSdkManager {
 public:
  void Login(int type) const { androidJavaObjProxy.Call("Login", {type}); }
  void Login(const std::string& account, const std::string& password) const {
    androidJavaObjProxy.Call("Login", {account, password});
  }
  /// The handler is not kept: the activity answers by message.
  void Logout(const std::function<void()>& /*OnLogoutSuccess*/) const { androidJavaObjProxy.Call("Logout"); }
  void SetDebugable(bool isDebug) const { androidJavaObjProxy.Call("SetDebugState", {isDebug}); }
  std::string getPackageName() const { return androidJavaObjProxy.Call<std::string>("GetPackage"); }

  /// Goes past the proxy, which cannot describe a runnable.
  void RunOnUIThread(host::AndroidRunnable action) const {
    currentAndroidObj.Call(host::AndroidClass::Binding::Instance, "runOnUiThread", {std::move(action)});
  }

 private:
  const host::AndroidClass& currentAndroidObj = host::Android::Activity();
  AndroidJavaObjectProxy androidJavaObjProxy{currentAndroidObj};
};
