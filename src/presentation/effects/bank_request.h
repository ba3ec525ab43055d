#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "presentation/effects/zyl_bank.h"

// Loading a bank by its name. The asker and the provider share the request. Main thread only.
namespace Zyl {

/// The provider's end of a request.
class BankLoadHandle {
 public:
  virtual ~BankLoadHandle() = default;

  virtual void Resolve(std::shared_ptr<ZylBank> bank) = 0;
  virtual void Reject(std::string error) = 0;
};

/// The asker's end.
class BankLoadRequest {
 public:
  virtual ~BankLoadRequest() = default;

  virtual bool Done() const = 0;
  virtual bool Success() const = 0;
  virtual const std::string& Error() const = 0;
  virtual const std::shared_ptr<ZylBank>& Bank() const = 0;
  virtual void Reset() = 0;
};

class BankLoadRequestImpl final : public BankLoadHandle, public BankLoadRequest {
 public:
  void Resolve(std::shared_ptr<ZylBank> bank) override {
    mDone = mSuccess = true;
    mBank = std::move(bank);
  }
  void Reject(std::string error) override {
    mDone = true;
    mSuccess = false;
    mError = std::move(error);
  }

  bool Done() const override { return mDone; }
  bool Success() const override { return mSuccess; }
  const std::string& Error() const override { return mError; }
  const std::shared_ptr<ZylBank>& Bank() const override { return mBank; }
  void Reset() override { *this = {}; }

 private:
  bool mDone = false;
  bool mSuccess = false;
  std::string mError;
  std::shared_ptr<ZylBank> mBank;
};

/// A component that finds banks. The manager stops asking it once it is destroyed.
class ZylBankProvider : public host::Component {
 public:
  /// Answers through the handle, at once or later.
  virtual bool LoadBank(std::string_view name, std::shared_ptr<BankLoadHandle> handle) = 0;
};

}  // namespace Zyl
