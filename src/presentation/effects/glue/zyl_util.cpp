/*
 * Connects the scripts to the effect framework: `Link` equips a unit from its configuration, and
 * the spawn functions keep script callbacks by unit and event name. The callbacks live in one
 * `Listeners` object that is fetched from the host's world. `AddSpawnCB` fills it and `Spawn`
 * raises the matching event.
 */
#include "presentation/effects/glue/zyl_util.h"

#include <algorithm>
#include <unordered_map>

#include "host/base/type.h"
#include "host/base/world.h"
#include "presentation/effects/bank_holders.h"

void ZylConfig::Describe(host::Type<ZylConfig>& type) {
  type.Authored("bankList", &ZylConfig::bankList);
  type.Authored("componentList", &ZylConfig::componentList);

  type.Method("GetBankList", &ZylConfig::GetBankList);
  type.Method("GetComponentList", &ZylConfig::GetComponentList);
}

namespace Corvane {
namespace {

using Object = host::Ref<host::SceneObject>;

/// The functions of one unit and event. The event is what makes changing them during a call safe.
struct Callbacks {
  // Kept beside the event so that `AddSpawnCB` can recognise a function it already has.
  std::vector<host::ScriptFunction> functions;
  host::Event<const Object&> shown;
};

struct Listeners {
  /// Forgets the destroyed units whenever the map has doubled, which keeps adding at constant cost.
  void Weed() {
    // The limit starts at 0, so the first call weeds. If 5 of 8 units are left, the next weeding
    // waits until the map holds 10.
    if (listenerMap.size() < weed_at) return;
    std::erase_if(listenerMap, [](const auto& entry) { return !entry.first; });
    weed_at = 2 * listenerMap.size();
  }

  std::unordered_map<Object, host::TextMap<Callbacks>> listenerMap;
  std::size_t weed_at = 0;
};

}  // namespace

void ZylUtil::Describe(host::Type<ZylUtil>& type) {
  using Text = std::optional<std::string_view>;
  type.Static("Link", &Link);
  type.Static("AddSpawnCB", [](Object go, Text event, host::ScriptFunction function) {
    // A missing event name becomes empty text, which `AddSpawnCB` refuses and for which `Spawn`
    // therefore finds nothing.
    AddSpawnCB(std::move(go), event.value_or(""), std::move(function));
  });
  type.Static("RemoveSpawnCB", &RemoveSpawnCB);
  type.Static("Destroy", &Destroy);
  type.Static("Spawn", [](Object go, Text event, Object vfx) { Spawn(go, event.value_or(""), vfx); });
}

void ZylUtil::Link(Object go, const ZylConfig* config) {
  auto* const owner = go && config ? go->GetComponent<Zyl::ZylGameObject>() : nullptr;
  if (!owner) return;
  owner->SetComponents(config->GetComponentList());
  for (const auto& bank : config->GetBankList()) {
    // Each bank gets a register of its own, and the bank is set before `Register` is called. A
    // repeated `Link` adds further registers.
    auto& holder = go->AddComponent<Zyl::ZylBankRegister>();
    holder.SetBank(bank);
    holder.Register();
  }
}

void ZylUtil::AddSpawnCB(Object go, std::string_view event, host::ScriptFunction luaFunction) {
  if (!go || event.empty() || !luaFunction) return;
  auto& listeners = host::World::Get<Listeners>();
  listeners.Weed();
  Callbacks& callbacks = listeners.listenerMap[go][std::string(event)];
  if (std::ranges::count(callbacks.functions, luaFunction) > 0) return;
  // Copied here and moved only in the next line, so the order matters.
  callbacks.functions.push_back(luaFunction);
  callbacks.shown.Add([function = std::move(luaFunction)](const Object& vfx) { function.CallLogged(vfx); });
}

// Drops the unit's callbacks for all events at once.
void ZylUtil::RemoveSpawnCB(Object go) { host::World::Get<Listeners>().listenerMap.erase(go); }

void ZylUtil::Destroy(Object vfx) {
  if (vfx) vfx->Destroy();
}

void ZylUtil::Spawn(Object go, std::string_view event, Object vfx) {
  const auto& listenerMap = host::World::Get<Listeners>().listenerMap;
  const auto unit = listenerMap.find(go);
  if (!go || !vfx || unit == listenerMap.end()) return;
  // Looks up without inserting, so units and events that nobody listens to leave no entries
  // behind.
  const auto callbacks = unit->second.find(event);
  if (callbacks != unit->second.end()) callbacks->second.shown.Raise(vfx);
}

}  // namespace Corvane
