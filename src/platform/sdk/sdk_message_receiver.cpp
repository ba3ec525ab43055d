/*
 * Passes login and logout messages to whichever handler is set at that moment; with none set, the
 * message is dropped.
 */
#include "platform/sdk/sdk_message_receiver.h"

#include "host/base/type.h"
#include "host/base/world.h"
#include "host/scene/scene_object.h"

namespace {

struct Registration {
  host::Ref<SdkMessageReceiver> instance;
};

}  // namespace

void SdkMessageReceiver::Describe(host::Type<SdkMessageReceiver>& type) {
  type.Message("OnLoginSuccess", &SdkMessageReceiver::OnLoginSuccess);
  type.Message("OnLogoutSuccess", &SdkMessageReceiver::OnLogoutSuccess);
}

SdkMessageReceiver& SdkMessageReceiver::Instance() {
  host::Ref<SdkMessageReceiver>& instance = host::World::Get<Registration>().instance;
  // While the reference is empty, the next call builds a new object with its component and stores
  // it for later callers.
  if (!instance) {
    instance = host::SceneObject::Create("SdkMessageReceiver").AddComponent<SdkMessageReceiver>();
    instance->Owner().KeepAcrossScenes();
  }
  return *instance;
}

void SdkMessageReceiver::OnLoginSuccess(const std::string& deviceId) const {
  // The copy keeps the function alive while it runs, since assigning to the member would destroy
  // the one being executed.
  if (const auto handler = HandleLoginSucceeded) handler(deviceId);
}

void SdkMessageReceiver::OnLogoutSuccess() const {
  if (const auto handler = HandleLogoutSucceeded) handler();
}
