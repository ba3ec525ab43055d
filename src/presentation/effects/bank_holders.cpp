/*
 * Ties bank registrations to the lifetime of components. A BankHold registers on construction and
 * undoes it on destruction, and the components only decide when holds are made and dropped. One
 * holds a fixed bank plus switchable variations, another waits for a bank requested by name, and
 * the last installs itself as the provider that answers such requests.
 */
#include "presentation/effects/bank_holders.h"

#include "host/base/log.h"
#include "host/base/type.h"
#include "presentation/effects/zyl_manager.h"

namespace Zyl {

// The handle is initialised from the two members before it, so their order of declaration matters.
BankHold::BankHold(std::shared_ptr<ZylBank> bank, host::Ref<ZylGameObject> owner)
    : mBank(std::move(bank)), mOwner(std::move(owner)), mHandle(ZylManager::Register(mBank, mOwner)) {}

BankHold::~BankHold() {
  // Without a handle there is no registration to undo.
  if (!mHandle) return;
  mHandle->Unload();
  ZylManager::Unregister(*mBank, mOwner);
}

void ZylBankRegister::BankVariation::Describe(host::Type<BankVariation>& type) {
  type.Authored("VariationName", &BankVariation::VariationName);
  type.Authored("AlternateBank", &BankVariation::AlternateBank);
}

void ZylBankRegister::Describe(host::Type<ZylBankRegister>& type) {
  type.Authored("_bank", &ZylBankRegister::_bank);
  type.Authored("_allVariation", &ZylBankRegister::_allVariation);

  type.Method("SetBank", &ZylBankRegister::SetBank);
  type.Method("Register", &ZylBankRegister::Register);
  type.Method("SetBankVariation", [](ZylBankRegister& self, std::optional<std::string_view> name) {
    self.SetBankVariation(name.value_or(""));
  });
  type.Method("ClearBankVariation", &ZylBankRegister::ClearBankVariation);
}

void ZylBankRegister::Register() {
  // An existing hold is kept, so a bank set after registration has no effect here.
  if (_bank && !mHandle) mHandle.emplace(_bank);
}

void ZylBankRegister::SetBankVariation(std::string_view targetVariation) {
  // Asking again for the active name keeps its holds rather than releasing and registering them
  // anew. An empty name with nothing active also ends here.
  if (host::EqualsIgnoringCase(targetVariation, _activeVariation)) return;
  ClearBankVariation();
  if (targetVariation.empty()) return;
  auto* const owner = Owner().GetComponent<ZylGameObject>();
  for (const BankVariation& variation : _allVariation) {
    if (!variation.AlternateBank || !host::EqualsIgnoringCase(variation.VariationName, targetVariation)) continue;
    // Set only on a match, so an unknown name leaves no variation active. Several entries may
    // share a name, and each gets its own hold.
    _activeVariation = variation.VariationName;
    _variationHandles.push_back(std::make_unique<BankHold>(variation.AlternateBank, owner));
  }
}

void ZylBankRegister::ClearBankVariation() {
  // One by one, because the order in which places are freed is the order of the banks that take them.
  for (auto& handle : _variationHandles) handle.reset();
  _variationHandles.clear();
  _activeVariation.clear();
}

void ZylBankRegister::OnDestroy() {
  mHandle.reset();
  ClearBankVariation();
}

void ZylBankLoader::Describe(host::Type<ZylBankLoader>& type) { type.Authored("_bankName", &ZylBankLoader::_bankName); }

host::Routine ZylBankLoader::Load() {
  const std::shared_ptr<BankLoadRequest> request = ZylManager::CreateBankRequest();
  ZylManager::LoadBank(_bankName, request);
  while (!request->Done()) co_yield host::NextFrame{};
  if (request->Success()) {
    // The hold is made only once the request has succeeded; after a failure the component holds
    // nothing.
    mHandle.emplace(request->Bank());
  } else {
    host::Log::Info("Loading {} Failure: {}", _bankName, request->Error());
  }
}

bool EditorBankLoader::LoadBank(std::string_view /*name*/, std::shared_ptr<BankLoadHandle> handle) {
  // The request must still be answered, because a loader waits frame by frame until it is done.
  handle->Reject("Not in Editor");
  return false;
}

void EditorBankLoader::Start() { ZylManager::SetBankProvider(this); }

}  // namespace Zyl
