#include "presentation/effects/zyl_bank.h"

#include "host/base/log.h"
#include "host/base/type.h"

namespace Zyl {

void ZylBank::Entry::Describe(host::Type<Entry>& type) {
  type.Authored("_resource", &Entry::_resource);
  type.Authored("_object", &Entry::_object);
}

void ZylBank::Describe(host::Type<ZylBank>& type) { type.Authored("_entries", &ZylBank::_entries); }

std::shared_ptr<host::SceneObject> ZylBank::Get(const ZylResource& resource) const {
  for (const Entry& entry : _entries) {
    if (entry._resource.get() == &resource) return entry._object;
  }
  return nullptr;
}

ZylBank::Entry ZylBank::RemoveEntry(int index) {
  Entry removed = std::move(_entries.at(index));
  _entries.erase(_entries.begin() + index);
  return removed;
}

bool ZylBank::RemoveHandle(const ZylBankHandle& handle) {
  return std::erase_if(mHandles, [&](const auto& listed) { return listed.get() == &handle; }) > 0;
}

void ZylBankHandle::Unload() {
  // The bank's list may be the last owner of this handle, so nothing of it is touched after a removal.
  host::Ref<ZylBank> bank = std::exchange(mBank, nullptr);
  if (bank && bank->RemoveHandle(*this)) return;
  mBank = std::move(bank);
  host::Log::Error("Wrong handle");
}

}  // namespace Zyl
