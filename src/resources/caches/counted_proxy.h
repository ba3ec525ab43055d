#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace ZephonEngine {

/// What the handles of bundles and of assets share: a count of holders, persist marks, and closing when the last holder
/// has gone. A cache makes them, and keeps each for good. Main thread only.
class CountedProxy : public std::enable_shared_from_this<CountedProxy> {
 public:
  CountedProxy(const CountedProxy&) = delete;
  CountedProxy& operator=(const CountedProxy&) = delete;
  virtual ~CountedProxy() = default;

  const std::string& Name() const { return m_Name; }
  std::int64_t RefCount() const { return m_RefCount; }
  /// The last open or load failed.
  bool Failed() const { return m_Failed; }
  virtual bool Loaded() const = 0;
  bool LoadedOrFailed() const { return m_Failed || Loaded(); }

  // These two never close it.
  void IncRefCount(int n = 1) { m_RefCount += n; }
  void DecRefCount(int n = 1) { m_RefCount -= n; }
  /// Gives back counts, and closes it when none is left.
  void Release(int n = 1);

  bool Persist() const { return m_PersistCount > 0; }
  int PersistCount() const { return m_PersistCount; }
  /// One more mark, and one more count.
  void SetPersist();
  /// One count less, even when it has no mark. It never closes.
  void UnsetPersist();
  /// Takes back every mark with its count. It never closes.
  void UnsetAllPersist();

  /// Unloads it and zeroes its count, whoever still holds it. A persistent one refuses, with an error line.
  void Close();

 protected:
  /// `kind` names it in log lines, and is a literal. Throws `std::invalid_argument` without a name.
  CountedProxy(std::string name, std::string_view kind);

  bool m_Failed = false;

 private:
  virtual void Unload() = 0;

  const std::string m_Name;
  const std::string_view m_Kind;
  std::int64_t m_RefCount = 0;
  int m_PersistCount = 0;
};

/// Counts on a handle that are given back when this goes. It keeps the handle's storage alive, so it may outlast the
/// cache. Main thread only.
template <class Proxy>
class Held {
 public:
  Held() = default;
  /// Takes new counts. Null gives an empty one.
  explicit Held(Proxy* proxy, int count = 1) : count_(count) {
    if (!proxy) return;
    proxy_ = std::static_pointer_cast<Proxy>(proxy->shared_from_this());
    proxy_->IncRefCount(count);
  }
  Held(Held&& other) noexcept : proxy_(std::move(other.proxy_)), count_(other.count_) {}
  Held& operator=(Held other) noexcept {
    std::swap(proxy_, other.proxy_);
    std::swap(count_, other.count_);
    return *this;
  }
  ~Held() {
    if (proxy_) proxy_->Release(count_);
  }

  explicit operator bool() const { return proxy_ != nullptr; }
  Proxy* Get() const { return proxy_.get(); }
  Proxy* operator->() const { return proxy_.get(); }
  Proxy& operator*() const { return *proxy_; }

  /// Leaves the counts to a receiver that will give them back by name.
  void HandOver() { proxy_.reset(); }

 private:
  std::shared_ptr<Proxy> proxy_;
  int count_ = 0;
};

}  // namespace ZephonEngine
