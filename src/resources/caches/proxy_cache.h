#pragma once

#include <memory>
#include <string_view>

#include "host/base/log.h"
#include "host/base/text.h"
#include "resources/caches/counted_proxy.h"

namespace ZephonEngine {

/// One handle per name, made on first use and kept for the life of the cache. An empty name has none: it gives null
/// and changes nothing. Main thread only.
template <class Proxy>
class ProxyCache {
 public:
  static constexpr int RefCount_NotUsed = 0;

  virtual ~ProxyCache() = default;

  /// The handle with new counts on it.
  Held<Proxy> Hold(std::string_view name, int count = 1) { return Held<Proxy>(Prepared(name), count); }

  // The same by hand: each of the first two adds a count, which one of the last two must give back.
  Proxy* CreateProxy(std::string_view name) { return CopyProxy(Prepared(name)); }
  static Proxy* CopyProxy(Proxy* proxy) {
    if (proxy) proxy->IncRefCount();
    return proxy;
  }
  static void ReleaseProxy(Proxy* proxy) {
    if (proxy) proxy->Release();
  }
  void ReleaseProxyByName(std::string_view name) { ReleaseProxy(Find(name)); }

  /// Null when the name has never been asked for.
  Proxy* Find(std::string_view name) const {
    const auto found = m_Proxies.find(name);
    return found == m_Proxies.end() ? nullptr : found->second.get();
  }
  /// The handle, made when missing, without a count.
  Proxy* Entry(std::string_view name) {
    if (Proxy* proxy = Find(name); proxy || name.empty()) return proxy;
    return m_Proxies.emplace(name, std::make_shared<Proxy>(std::string(name))).first->second.get();
  }
  const host::TextMap<std::shared_ptr<Proxy>>& All() const { return m_Proxies; }

  bool IsLoaded(std::string_view name) const {
    const Proxy* const proxy = Find(name);
    return proxy && proxy->Loaded();
  }
  bool Persist(std::string_view name) const {
    const Proxy* const proxy = Find(name);
    return proxy && proxy->Persist();
  }
  void SetPersist(std::string_view name) {
    if (Proxy* proxy = Prepared(name)) proxy->SetPersist();
  }
  void UnsetPersist(std::string_view name) {
    Proxy* const proxy = Find(name);
    if (!proxy) return;
    proxy->UnsetPersist();
    if (proxy->RefCount() <= RefCount_NotUsed) proxy->Close();
  }

  /// Logs the handles that are held.
  void Dump() const {
    for (const auto& [name, proxy] : m_Proxies) {
      if (proxy->RefCount() > RefCount_NotUsed)
        host::Log::Info("{}: {}", proxy->Persist() ? "Persist" : "Normal", name);
    }
  }

 private:
  /// Runs before a handle is given a count.
  virtual void Prepare(Proxy&) {}

  Proxy* Prepared(std::string_view name) {
    Proxy* const proxy = Entry(name);
    if (proxy) Prepare(*proxy);
    return proxy;
  }

  host::TextMap<std::shared_ptr<Proxy>> m_Proxies;
};

}  // namespace ZephonEngine
