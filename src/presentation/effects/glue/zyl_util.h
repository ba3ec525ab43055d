#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "host/script/script_handles.h"
#include "presentation/effects/zyl_bank.h"
#include "presentation/effects/zyl_component.h"

/// The effect banks and components of one kind of unit. Shared, like every asset. Main thread only.
class ZylConfig final : public host::DataAsset {
 public:
  static void Describe(host::Type<ZylConfig>& type);

  const std::vector<std::shared_ptr<Zyl::ZylBank>>& GetBankList() const { return bankList; }
  const std::vector<std::shared_ptr<Zyl::ZylComponent>>& GetComponentList() const { return componentList; }

 private:
  std::vector<std::shared_ptr<Zyl::ZylBank>> bankList;
  std::vector<std::shared_ptr<Zyl::ZylComponent>> componentList;
};

namespace Corvane {

/// What the scripts use of the effect framework. A missing argument makes a call do nothing. Main thread only.
class ZylUtil {
 public:
  static void Describe(host::Type<ZylUtil>& type);

  /// Gives the unit the configuration's components, and one register for each of its banks. Link before activating.
  static void Link(host::Ref<host::SceneObject> go, const ZylConfig* config);

  /// The function gets the object of every effect that the event spawns on the unit. It is kept once, until
  /// `RemoveSpawnCB` or some time after the unit is destroyed.
  static void AddSpawnCB(host::Ref<host::SceneObject> go, std::string_view event, host::ScriptFunction luaFunction);
  static void RemoveSpawnCB(host::Ref<host::SceneObject> go);

  static void Destroy(host::Ref<host::SceneObject> vfx);

  /// The manager's instance hook. A function that fails is logged, and the others still run.
  static void Spawn(host::Ref<host::SceneObject> go, std::string_view event, host::Ref<host::SceneObject> vfx);
};

}  // namespace Corvane
