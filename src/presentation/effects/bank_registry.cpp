/*
 * Counts the registrations of effect banks and keeps, for each template name they list, a pool of
 * copies that banks and templates of that name share. The first `Add` of a bank files its
 * templates, and the `Remove` that brings its count to zero unfiles them and destroys the copies
 * of pools left without a bank. `Take` and `GiveBack` move copies out of and into a pool. Both
 * look the pool up by name again after steps that can run a copy's callbacks, since a pool pointer
 * may not outlive those.
 */
#include "presentation/effects/bank_registry.h"

#include <algorithm>

namespace Zyl {

using host::Ref;
using host::SceneObject;

void BankRegistry::Add(const std::shared_ptr<ZylBank>& bank, const Ref<ZylGameObject>& owner) {
  Registration* registration = RegistrationOf(*bank);
  if (!registration) {
    // The new registration starts at a count of 0, which the increment below makes 1. Its
    // templates are filed before the owner is, because the loop below finds only pools that
    // already name this bank.
    registration = &(TakePlace() = {.bank = bank, .name = bank->Name()});
    PoolAndPreLaunchZyl(*registration);
  }
  ++registration->count;
  if (!owner) return;
  for (auto& [name, pool] : mPooledZyl) {
    const bool listed = std::ranges::count(pool.mOwnerInheritance, owner) > 0;
    if (!listed && pool.mBankContainner.contains(registration->name)) pool.mOwnerInheritance.push_back(owner);
  }
}

void BankRegistry::Remove(const ZylBank& bank, const Ref<ZylGameObject>& owner) {
  Registration* const registration = RegistrationOf(bank);
  if (!registration) return;
  // Must come before the release below, which empties the registration and with it the name that
  // the pools are matched by.
  for (auto& [name, pool] : mPooledZyl) {
    if (pool.mBankContainner.contains(registration->name)) std::erase(pool.mOwnerInheritance, owner);
  }
  if (--registration->count > 0) return;
  mVacancies.push_back(registration - mBanks.data());
  // The place is emptied before any copy is destroyed. The temporary keeps the bank and the filed
  // names alive until the call returns.
  UnpoolAndDeleteZyl(std::exchange(*registration, {}));
}

// The last bank that has the resource wins, but for an owner the first one that shares a pool with
// a variation does. If A, B and C all have it and only B shares such a pool, an owner gets B's
// object and others get C's.
std::shared_ptr<SceneObject> BankRegistry::Find(const ZylResourceObject& resource, bool for_owner) const {
  std::shared_ptr<SceneObject> last;
  for (const Registration& registration : mBanks) {
    auto found = registration.bank ? registration.bank->Get(resource) : nullptr;
    if (!found) continue;
    if (for_owner && SharesPoolWithVariation(registration)) return found;
    last = std::move(found);
  }
  return last;
}

SceneObject* BankRegistry::Take(const SceneObject& original) {
  // A scene load, or a script, may have destroyed copies that were waiting here.
  for (ZylPool* pool = PoolOf(original); pool && !pool->mPoolOfGameObject.empty();) {
    SceneObject* const copy = pool->mPoolOfGameObject.back().Get();
    pool->mPoolOfGameObject.pop_back();
    if (copy) return copy;
  }

  SceneObject& copy = original.Instantiate();
  copy.SetActive(false);
  if (copy.IsDestroyed()) return nullptr;
  // Without a pool nothing would track the copy or destroy it later, so it is destroyed here.
  ZylPool* const pool = PoolOf(original);
  if (!pool) {
    copy.Destroy();
    return nullptr;
  }
  auto& made = pool->mAllZylGameObject;
  // Weeded only when the list would grow, which keeps making a copy at constant cost.
  if (made.size() == made.capacity()) {
    // With 8 entries in a full list and 3 of them destroyed, 5 stay and room for at least 10 is
    // reserved.
    std::erase_if(made, [](const Ref<SceneObject>& each) { return !each; });
    made.reserve(2 * made.size());
  }
  made.emplace_back(copy);
  return &copy;
}

void BankRegistry::GiveBack(const SceneObject& original, SceneObject& copy) {
  // Without a pool the copy is left as it is, still active if it was, and remains the caller's to
  // deal with.
  if (!HasPool(original)) return;
  copy.SetActive(false);
  host::Transform& transform = copy.GetTransform();
  transform.SetParent(nullptr, host::Keep::Local);
  // The template's local values are restored so that the next `Take` hands out a copy placed like
  // a new one.
  transform.SetLocalPosition(original.GetTransform().LocalPosition());
  transform.SetLocalRotation(original.GetTransform().LocalRotation());
  transform.SetLocalScale(original.GetTransform().LocalScale());
  // Looked up only now: the copy's callbacks may have released the pool.
  if (ZylPool* const pool = PoolOf(original)) pool->mPoolOfGameObject.emplace_back(copy);
}

BankRegistry::Registration* BankRegistry::RegistrationOf(const ZylBank& bank) {
  // Banks are told apart by address, not by name. A vacant place holds null and so never matches.
  const auto found = std::ranges::find_if(mBanks, [&](const Registration& each) { return each.bank.get() == &bank; });
  return found == mBanks.end() ? nullptr : &*found;
}

BankRegistry::Registration& BankRegistry::TakePlace() {
  // The reference holds only until the list next grows.
  if (mVacancies.empty()) return mBanks.emplace_back();
  const std::size_t place = mVacancies.back();
  mVacancies.pop_back();
  return mBanks[place];
}

BankRegistry::ZylPool* BankRegistry::PoolOf(const SceneObject& original) {
  const auto found = mPooledZyl.find(original.Name());
  return found == mPooledZyl.end() ? nullptr : &found->second;
}

void BankRegistry::PoolAndPreLaunchZyl(Registration& registration) {
  for (const ZylBank::Entry& entry : registration.bank->Entries()) {
    if (!entry._object) continue;
    const std::string& name = registration.templates.emplace_back(entry._object->Name());
    // A template listed twice is filed twice and counted as 2, and unpooling counts it down once
    // for each filing.
    ++mPooledZyl[name].mBankContainner[registration.name];
  }
}

void BankRegistry::UnpoolAndDeleteZyl(const Registration& registration) {
  for (const std::string& name : registration.templates) {
    ZylPool& pool = mPooledZyl.at(name);
    if (--pool.mBankContainner[registration.name] == 0) pool.mBankContainner.erase(registration.name);
    if (!pool.mBankContainner.empty()) continue;
    // Covers the copies in use as well as those waiting in the pool.
    for (const Ref<SceneObject>& copy : pool.mAllZylGameObject) {
      if (copy) copy->Destroy();
    }
    mPooledZyl.erase(name);
  }
}

// Whose variation it is plays no part, and a base bank that shares a pool with it counts too. Content relies on both.
bool BankRegistry::SharesPoolWithVariation(const Registration& registration) const {
  return std::ranges::any_of(mPooledZyl, [&](const auto& entry) {
    return !entry.second.mOwnerInheritance.empty() && entry.second.mBankContainner.contains(registration.name);
  });
}

}  // namespace Zyl
