#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/base/text.h"
#include "presentation/effects/zyl_bank.h"
#include "presentation/effects/zyl_game_object.h"

namespace Zyl {

/// The registered banks, which it shares, and one pool of copies for each template name that they list. The effect
/// manager's own: `ZylManager` says what each operation means. Main thread only.
class BankRegistry {
 public:
  void Add(const std::shared_ptr<ZylBank>& bank, const host::Ref<ZylGameObject>& owner);
  void Remove(const ZylBank& bank, const host::Ref<ZylGameObject>& owner);

  std::shared_ptr<host::SceneObject> Find(const ZylResourceObject& resource, bool for_owner) const;

  bool HasPool(const host::SceneObject& original) const { return mPooledZyl.contains(original.Name()); }
  /// An inactive copy, made when the pool has none. Null when making it destroyed it or released the pool.
  host::SceneObject* Take(const host::SceneObject& original);
  void GiveBack(const host::SceneObject& original, host::SceneObject& copy);

 private:
  struct Registration {
    /// Null in a vacant place.
    std::shared_ptr<ZylBank> bank;
    int count = 0;
    /// What was filed, since a bank may be edited while it is registered.
    std::string name;
    std::vector<std::string> templates;
  };

  struct ZylPool {
    std::vector<host::Ref<host::SceneObject>> mPoolOfGameObject;
    std::vector<host::Ref<host::SceneObject>> mAllZylGameObject;
    /// The owners that have registered, as a variation, a bank that lists the template.
    std::vector<host::Ref<ZylGameObject>> mOwnerInheritance;
    /// How often the registered banks of each name list the template.
    host::TextMap<int> mBankContainner;
  };

  Registration* RegistrationOf(const ZylBank& bank);
  Registration& TakePlace();
  ZylPool* PoolOf(const host::SceneObject& original);
  void PoolAndPreLaunchZyl(Registration& registration);
  void UnpoolAndDeleteZyl(const Registration& registration);
  bool SharesPoolWithVariation(const Registration& registration) const;

  /// The order decides between banks that hold one kind of effect: a new bank takes the place that was freed last.
  std::vector<Registration> mBanks;
  std::vector<std::size_t> mVacancies;
  host::TextMap<ZylPool> mPooledZyl;
};

}  // namespace Zyl
