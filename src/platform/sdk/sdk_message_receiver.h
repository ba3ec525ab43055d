#pragma once

#include <functional>
#include <string>

#include "host/scene/component.h"

/// Receives a platform SDK's answers as messages, on an object that survives scene loads. Main thread only.
class SdkMessageReceiver final : public host::Component {
 public:
  static void Describe(host::Type<SdkMessageReceiver>& type);

  /// Makes it, with its object, when there is none.
  static SdkMessageReceiver& Instance();

  void OnLoginSuccess(const std::string& deviceId) const;
  void OnLogoutSuccess() const;

  /// Either may replace itself while it runs.
  std::function<void(const std::string&)> HandleLoginSucceeded;
  std::function<void()> HandleLogoutSucceeded;
};
