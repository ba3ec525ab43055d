/*
 * Keeps the banks, owners and effects of a world in one shared state and moves the effects
 * forward. Spawn finds a template in the registry and queues a record; LateUpdate updates the
 * records, which fetch copies from the pools and return them, and puts finished records aside for
 * reuse. Owners enter and leave through Register and Unregister, which mark the table of handlers
 * by event as stale, and the next lookup rebuilds it.
 */
#include "presentation/effects/zyl_manager.h"

#include <algorithm>

#include "host/base/game_time.h"
#include "host/base/log.h"
#include "host/base/world.h"
#include "presentation/effects/bank_registry.h"

namespace Zyl {
namespace {

using host::Ref;
using host::SceneObject;

struct State {
  ZylInstanceEventHandler InstanceHandler;
  Ref<ZylManager> mManager;
  Ref<ZylBankProvider> mBankProvider;
  BankRegistry mRegistry;

  /// A record that has left leaves a hole until the end of the late step, so callbacks may walk and append.
  ZylManager::Instances mInstances;
  // Finished records, already cleared, that Spawn takes before it allocates new ones.
  ZylManager::Instances mPooledInstance;
  bool mInLateStep = false;

  std::vector<Ref<ZylGameObject>> mGameObjects;
  host::TextMap<ZylManager::Handlers> mGlobalEventHandle;
  // Starts out true, so the first lookup builds the table.
  bool mGlobalEventHandleIsDirty = true;
};

State& Current() { return host::World::Get<State>(); }

std::shared_ptr<ZylInstance> TakeSpareRecord(State& state) {
  if (state.mPooledInstance.empty()) return std::make_shared<ZylInstance>();
  std::shared_ptr<ZylInstance> record = std::move(state.mPooledInstance.back());
  state.mPooledInstance.pop_back();
  return record;
}

void ForEachEffectOf(const ZylGameObject* owner, const ZylResourceObject* resource,
                     host::FunctionRef<void(const std::shared_ptr<ZylInstance>&)> visit) {
  if (!owner) return;
  for (const auto& record : Current().mInstances) {
    // Holes are skipped, and a null resource matches every kind.
    if (record && record->Owner == owner && (!resource || record->Resource.get() == resource)) visit(record);
  }
}

void AddGlobalHandlers(State& state, const ZylComponent& component) {
  for (const auto& [event, handlers] : component.HandlersByEvent()) {
    ZylManager::Handlers& listed = state.mGlobalEventHandle[event];
    for (EventHandlerObject* handler : handlers) {
      auto shared = host::Share(handler);
      // Owners often share a component, and its handlers must still be listed once, or a reader of
      // the table would meet them twice.
      if (std::ranges::count(listed, shared) == 0) listed.push_back(std::move(shared));
    }
  }
}

void RebuildGlobalEventHandle(State& state) {
  // The lists are emptied but their keys stay, which keeps their storage. An event whose last
  // owner has left thus gives an empty list, not null.
  for (auto& entry : state.mGlobalEventHandle) entry.second.clear();
  for (const Ref<ZylGameObject>& owner : state.mGameObjects) {
    if (!owner) continue;
    for (const auto& component : owner->GetComponents()) {
      if (owner->Fits(component.get())) AddGlobalHandlers(state, *component);
    }
  }
}

}  // namespace

void ZylManager::Init() {
  // A manager claims its place in Awake, so later calls stop here.
  if (Current().mManager) return;
  SceneObject& object = SceneObject::Create("Zyl Manager");
  object.KeepAcrossScenes();
  object.AddComponent<ZylManager>();
}

ZylInstanceEventHandler& ZylManager::InstanceHandler() { return Current().InstanceHandler; }

std::shared_ptr<ZylBankHandle> ZylManager::Register(const std::shared_ptr<ZylBank>& bank,
                                                    const Ref<ZylGameObject>& ownerInheritance) {
  if (!bank) return nullptr;
  Current().mRegistry.Add(bank, ownerInheritance);
  auto handle = std::make_shared<ZylBankHandle>(*bank);
  bank->AddHandle(handle);
  return handle;
}

void ZylManager::Unregister(const ZylBank& bank, const Ref<ZylGameObject>& ownerInheritance) {
  // A holder's destructor may get here after the world has let go of the registry.
  if (State* const state = host::World::Find<State>()) state->mRegistry.Remove(bank, ownerInheritance);
}

std::shared_ptr<SceneObject> ZylManager::GetVFX(const ZylResourceObject& resource,
                                                const ZylGameObject* ownerInheritance) {
  // The registry learns only whether there is an owner, not which one.
  return Current().mRegistry.Find(resource, ownerInheritance != nullptr);
}

SceneObject* ZylManager::GetZylFromPool(const SceneObject* original, float lifeDuration) {
  // Pools go by the template's name, so a template without one cannot be served.
  if (!original || original->Name().empty()) return nullptr;
  BankRegistry& registry = Current().mRegistry;
  const bool pooled = registry.HasPool(*original);
  const Ref<SceneObject> copy = pooled ? registry.Take(*original) : &original->Instantiate();
  // Without a pool nobody takes the copy back, so a limited life has to end in its destruction. A
  // pooled copy is left to its return.
  if (copy && !pooled && lifeDuration > 0) copy->DestroyAfter(lifeDuration);
  if (copy) copy->SetActive(true);
  // Tested after the activation as well as after the fetch, so a copy that is gone by now is not
  // touched.
  if (!copy) return nullptr;

  if (auto* const phases = copy->GetComponent<ZylState>()) phases->ResetZyl(lifeDuration > 0);
  if (auto* const particles = copy->GetComponent<host::ParticleSystem>()) {
    // A pooled copy still has the particles of its last use, so they are rewound before they play.
    particles->Rewind();
    particles->Play();
  }
  return copy.Get();
}

void ZylManager::ReturnZylToPool(const SceneObject* original, SceneObject* copy) {
  // Does nothing for a copy that has already gone, or for a nameless template, which
  // GetZylFromPool refuses as well.
  if (original && copy && !original->Name().empty()) Current().mRegistry.GiveBack(*original, *copy);
}

void ZylManager::Register(ZylGameObject& owner) {
  Current().mGameObjects.emplace_back(owner);
  InvalidateGlobalEventHandle();
}

void ZylManager::Unregister(const ZylGameObject& owner) {
  std::erase(Current().mGameObjects, &owner);
  InvalidateGlobalEventHandle();
}

const ZylManager::Handlers* ZylManager::GetGlobalEventHandle(std::string_view event) {
  State& state = Current();
  // The flag is reset and the table rebuilt here, not at each change, so many changes between two
  // lookups cost one rebuild.
  if (std::exchange(state.mGlobalEventHandleIsDirty, false)) RebuildGlobalEventHandle(state);
  const auto found = state.mGlobalEventHandle.find(event);
  return found == state.mGlobalEventHandle.end() ? nullptr : &found->second;
}

void ZylManager::InvalidateGlobalEventHandle() { Current().mGlobalEventHandleIsDirty = true; }

// The delay counts from the current game time, and the effect is due once the clock is past the
// sum. At time 10 a delay of 0.5 waits for a step past 10.5. A delay of -1 gives 9 and is due in
// the coming late step, but within a late step it is raised to 0, gives 10, and has to wait until
// the clock moves on.
ZylInstance* ZylManager::Spawn(std::string_view event, std::shared_ptr<ZylResourceObject> resource,
                               ZylGameObject* owner, std::shared_ptr<AnchorJointImpl> anchor,
                               std::shared_ptr<CustomTransform> customTransform, float delay) {
  if (!resource) return nullptr;
  // Looked up before anything is made, so a kind without a template leaves neither a record nor a
  // manager behind.
  std::shared_ptr<SceneObject> prefab = GetVFX(*resource, owner);
  if (!prefab) {
    host::Log::Warning("VFX not found for {}", resource->Name());
    return nullptr;
  }
  Init();
  State& state = Current();
  // The reference is to the record itself, not to its slot in the list, so it holds when the list
  // grows.
  ZylInstance& record = *state.mInstances.emplace_back(TakeSpareRecord(state));
  record.InstanceHandler = state.InstanceHandler;
  record.Owner = owner;
  record.Resource = std::move(resource);
  record.Event = event;
  record.Prefab = std::move(prefab);
  // A reused record still has both flags from its last effect, as Clear does not reset them.
  record.HasParent = true;
  record.Spawned = false;
  record.Anchor = std::move(anchor);
  record.CustomTransform = std::move(customTransform);
  // With a negative delay, a hook that spawns its own effect again would keep the late step from ever ending.
  record.SpawnDespawnTime = host::Time::Now() + (state.mInLateStep ? std::max(delay, 0.0f) : delay);
  return &record;
}

void ZylManager::DeSpawn(const ZylResourceObject* resource, const ZylGameObject* owner) {
  // Only ends or cancels the effects; their records leave the list in a late step.
  ForEachEffectOf(owner, resource, [](const auto& record) { record->Deactivate(); });
}

void ZylManager::Tick(const ZylResourceObject* resource, const ZylGameObject* owner,
                      EventHandlerActions::ZylStateType state) {
  ForEachEffectOf(owner, resource, [state](const auto& record) { record->TickEffect(state); });
}

int ZylManager::GetVFXFromGameObject(const ZylGameObject* owner, Instances& list) {
  const std::size_t before = list.size();
  ForEachEffectOf(owner, nullptr, [&](const auto& record) { list.push_back(record); });
  return static_cast<int>(list.size() - before);
}

void ZylManager::Register(std::shared_ptr<ZylInstance> instance) {
  // Checked here because Show and Place read the resource without a test. A record left at its
  // default time of 0 is shown in the first late step whose clock is past 0. Once done it is
  // cleared and reused like the others.
  if (!instance || !instance->Resource) throw std::invalid_argument("an effect needs its resource");
  Init();
  Current().mInstances.push_back(std::move(instance));
}

void ZylManager::Unregister(const ZylInstance& instance) {
  Instances& records = Current().mInstances;
  const auto found = std::ranges::find_if(records, [&](const auto& record) { return record.get() == &instance; });
  // Leaves a hole instead of erasing, since LateUpdate may be walking the list by index. The
  // record is not cleared, and its copy is not given back.
  if (found != records.end()) found->reset();
}

void ZylManager::SetBankProvider(ZylBankProvider* provider) { Current().mBankProvider = provider; }

std::shared_ptr<BankLoadRequest> ZylManager::CreateBankRequest() { return std::make_shared<BankLoadRequestImpl>(); }

bool ZylManager::LoadBank(std::string_view name, const std::shared_ptr<BankLoadRequest>& request) {
  const auto handle = std::dynamic_pointer_cast<BankLoadRequestImpl>(request);
  // A null request fails the cast as well and throws.
  if (!handle) {
    throw std::invalid_argument("Wrong request object. Please use ZylManager.CreateBankRequest() to create one.");
  }
  if (ZylBankProvider* const provider = Current().mBankProvider.Get()) return provider->LoadBank(name, handle);
  handle->Reject("No bank provider");
  return false;
}

void ZylManager::Awake() {
  if (!Current().mManager) Current().mManager = this;
}

void ZylManager::OnEnable() {
  // A second manager finds the place taken and destroys its own object, so the effects are not
  // advanced twice a frame.
  if (Current().mManager.Get() != this) Owner().Destroy();
}

void ZylManager::LateUpdate() {
  State& state = Current();
  if (state.mManager.Get() != this) return;
  state.mInLateStep = true;
  Instances& records = state.mInstances;
  // Walks by index and reads the size anew each time, because an update may spawn effects, which
  // grows the list and can move its storage.
  for (std::size_t i = 0; i < records.size(); ++i) {
    // A count of its own keeps the record alive even if a callback unregisters it during its
    // update.
    const std::shared_ptr<ZylInstance> record = records[i];
    if (!record) continue;
    // An exception ends only this record's update. The others still get theirs, and the flag is
    // still reset at the end.
    host::LogExceptions([&] { record->Update(); });
    // The slot is read again, since the update may have emptied it. A record that was unregistered
    // meanwhile is not put among the spare ones.
    if (!records[i] || !record->IsDone()) continue;
    state.mPooledInstance.push_back(std::move(records[i]));
    record->Clear();
  }
  // Holes are closed only now, when no index is in use any more.
  std::erase(records, nullptr);
  state.mInLateStep = false;
}

}  // namespace Zyl
