#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "presentation/effects/bank_request.h"
#include "presentation/effects/zyl_game_object.h"

// The components through which banks reach the effect manager. Each releases exactly what it registered, also when it
// is destroyed without ever having woken. Main thread only.
namespace Zyl {

/// One registration of a bank, for as long as this lives.
class BankHold {
 public:
  /// For everyone, or as that owner's variation.
  explicit BankHold(std::shared_ptr<ZylBank> bank, host::Ref<ZylGameObject> owner = nullptr);
  BankHold(const BankHold&) = delete;
  BankHold& operator=(const BankHold&) = delete;
  ~BankHold();

 private:
  std::shared_ptr<ZylBank> mBank;
  host::Ref<ZylGameObject> mOwner;
  std::shared_ptr<ZylBankHandle> mHandle;
};

/// Holds one bank for its unit, and named alternatives that the scripts switch on and off.
class ZylBankRegister final : public host::Component {
 public:
  struct BankVariation {
    static void Describe(host::Type<BankVariation>& type);

    std::string VariationName;
    std::shared_ptr<ZylBank> AlternateBank;
  };

  static void Describe(host::Type<ZylBankRegister>& type);

  /// It does not change what has been registered.
  void SetBank(std::shared_ptr<ZylBank> bank) { _bank = std::move(bank); }
  /// Once; its first frame does so too.
  void Register();

  /// Swaps the active variations for those of that name, in any case of letters. An empty name only clears.
  void SetBankVariation(std::string_view targetVariation);
  void ClearBankVariation();

 private:
  void Start() override { Register(); }
  void OnDestroy() override;

  std::shared_ptr<ZylBank> _bank;
  std::vector<BankVariation> _allVariation;
  std::optional<BankHold> mHandle;
  std::string _activeVariation;
  std::vector<std::unique_ptr<BankHold>> _variationHandles;
};

/// Asks the manager's provider for a bank by name on its first frame, and holds what it gets.
class ZylBankLoader final : public host::Component {
 public:
  /// After the providers have installed themselves.
  static constexpr int kExecutionOrder = 10;

  static void Describe(host::Type<ZylBankLoader>& type);

 private:
  void Start() override { StartRoutine(Load()); }
  void OnDestroy() override { mHandle.reset(); }

  host::Routine Load();

  std::string _bankName;
  std::optional<BankHold> mHandle;
};

/// The provider of the authoring tools. In the game it refuses every request.
class EditorBankLoader final : public ZylBankProvider {
 public:
  bool LoadBank(std::string_view name, std::shared_ptr<BankLoadHandle> handle) override;

 private:
  void Start() override;
};

}  // namespace Zyl
