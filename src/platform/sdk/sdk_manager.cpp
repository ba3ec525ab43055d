/*
 * Answers a login by driving `SdkMessageReceiver` itself: it stores the script's callback as the
 * handler, then sends the build's token through it within the same call.
 */
#include "platform/sdk/sdk_manager.h"

#include "engine/config/build_settings.h"
#include "host/base/type.h"
#include "platform/android/android_sdk_manager.h"
#include "platform/sdk/sdk_message_receiver.h"

void SdkManager::Describe(host::Type<SdkManager>& type) {
  type.Static("Login", &Login);
  type.Static("LoginAuth", &LoginAuth);
  type.Static("Pay", &Pay);
  type.Static("CustomServeice", &CustomServeice);
  type.Static("AppsFlerEvent", &AppsFlerEvent);
}

void SdkManager::Login(int type, host::ScriptFunction loginCB, std::optional<std::string>) {
  host::World::Get<AndroidSdkManager>().Login(type);
  SdkMessageReceiver& receiver = SdkMessageReceiver::Instance();
  if (loginCB) {
    // The receiver copies the handler before each run, so the callback sits behind a shared
    // pointer: emptying it through one copy empties it for the others, and a later message no
    // longer reaches the script's function.
    receiver.HandleLoginSucceeded = [waiting = std::make_shared<host::ScriptFunction>(loginCB)](Text token) {
      std::exchange(*waiting, {}).CallLogged(token);
    };
  }
  // This must follow the assignment above, or the token would go to the previous handler.
  receiver.OnLoginSuccess(BuildSettings::Current().sdk_login_token);
}
