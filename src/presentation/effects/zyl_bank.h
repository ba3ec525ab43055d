#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "host/scene/scene_object.h"
#include "presentation/effects/zyl_resource.h"

namespace Zyl {

class ZylBankHandle;

class ZylBankEntry {
 public:
  /// The name of the kind of effect; empty without one.
  virtual std::string_view Resource() const = 0;
  virtual const std::shared_ptr<host::SceneObject>& Object() const = 0;

 protected:
  ~ZylBankEntry() = default;
};

/// Maps kinds of effect to their templates. Shared, like every asset. Main thread only.
class ZylBank final : public host::DataAsset {
 public:
  struct Entry final : ZylBankEntry {
    static void Describe(host::Type<Entry>& type);

    std::string_view Resource() const override { return _resource ? _resource->Name() : std::string_view(); }
    const std::shared_ptr<host::SceneObject>& Object() const override { return _object; }

    std::shared_ptr<ZylResourceObject> _resource;
    std::shared_ptr<host::SceneObject> _object;
  };

  static void Describe(host::Type<ZylBank>& type);

  /// The template of the first entry for that kind; null when there is none.
  std::shared_ptr<host::SceneObject> Get(const ZylResource& resource) const;

  const std::vector<Entry>& Entries() const { return _entries; }
  void AddEntry(Entry entry) { _entries.push_back(std::move(entry)); }
  /// Throws `std::out_of_range`.
  Entry RemoveEntry(int index);

  void AddHandle(std::shared_ptr<ZylBankHandle> handle) { mHandles.push_back(std::move(handle)); }
  /// False when it is not listed.
  bool RemoveHandle(const ZylBankHandle& handle);
  int mHandleCount() const { return static_cast<int>(mHandles.size()); }

 private:
  std::vector<Entry> _entries;
  std::vector<std::shared_ptr<ZylBankHandle>> mHandles;
};

/// The token of one registration of a bank.
class ZylBankHandle {
 public:
  explicit ZylBankHandle(ZylBank& bank) : mBank(bank) {}

  /// Null once it has been unloaded.
  ZylBank* Bank() const { return mBank.Get(); }
  /// Takes it off its bank's list. The registration itself ends with `ZylManager::Unregister`.
  void Unload();

 private:
  host::Ref<ZylBank> mBank;
};

}  // namespace Zyl
