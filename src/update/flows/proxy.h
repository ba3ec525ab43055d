#pragma once

#include "host/base/object.h"

class DownLoadProcessPanel;
class VersionCheckPanel;

/// What the start-up's proxies need of `GameMain`, which lies above them.
class ProxyContainer {
 public:
  // Empty until the start-up has made them, and again once it has let go of them.
  virtual const host::Ref<DownLoadProcessPanel>& LoadPanel() const = 0;
  virtual const host::Ref<::VersionCheckPanel>& VersionCheckPanel() const = 0;

  /// Forgets both panels.
  virtual void DestroyVerisonPanel() = 0;

 protected:
  ~ProxyContainer() = default;
};

/// The base of the three parts of the start-up that `GameMain` owns. Main thread only.
class Proxy : public host::Object {
 protected:
  explicit Proxy(ProxyContainer& main) : _container(main) {}

  ProxyContainer& _container;
};
