#pragma once

#include "host/base/object.h"

/// The platform record that scripts read. The world owns it. Main thread only.
class PlatformDefines final : public host::Object {
 public:
  static void Describe(host::Type<PlatformDefines>& type);
  static PlatformDefines& Instance();

  void Init() { platform = kAndroid; }
  int Platform() const { return platform; }

  int platform = kAndroid;
  bool isDevelopment = true;

 private:
  static constexpr int kAndroid = 1;
};
