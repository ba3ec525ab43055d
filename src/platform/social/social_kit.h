#pragma once

#include <functional>
#include <string>

#include "engine/root/persistent_singleton.h"

/// Calls the Android side's social class, and receives its answers as messages to this component's object, which it
/// hands to `SocialManager`. It outlives a restart, and so carries the restart's last steps. Main thread only.
class SocialKit final : public PersistentSingleton<SocialKit> {
 public:
  using Text = const std::string&;

  enum class LoginType { AUTO, FB, GOOGLE };

  /// The restart tears down what lies above this folder, so the start-up installs it.
  struct Restart {
    std::function<void(SocialKit&)> sequence;
  };

  static void Describe(host::Type<SocialKit>& type);

  /// The registered component. Throws when the scene has none.
  static SocialKit& Required();

  // The game-centre parameters serve another platform.
  void Login(int type, Text devicedIdForGameCenter) const;
  void Bind(int type, bool showGameCenterDialog) const;
  void RequireProductList(Text productList) const;
  void Pay(Text productId, Text gameOrder, Text serverId, Text roleId, Text roleLevel, Text ext) const;
  void SwitchGoogleSubPay(Text productId, Text curProductId, Text gameOrder, Text serverId, Text roleId, Text roleLevel,
                          Text ext) const;
  void PaySubscription(Text productId, Text gameOrder, Text serverId, Text roleId, Text roleLevel, Text ext) const;
  /// Android restores on its own; there is nothing to ask of it.
  void RestoreSubscription(Text /*productId*/) const {}
  void CheckAgreement() const;
  void FacebookShareImageBuff(Text buff, int width, int height) const;

  void OpenHelperCenter(Text serverId, Text language, Text roleId, Text roleName, Text level, Text dataJoined) const;
  void ShowContactUsWithServerID(Text serverId, Text language, Text roleId, Text roleName, Text level,
                                 Text dataJoined) const;
  void ConfirmAgreement() const;
  void SetEvent(Text eventName, Text serverId, Text roleId, Text level) const;
  std::string GetAgreementPrivacy(Text language) const;
  std::string GetAgreementTermsOfUse(Text language) const;
  void ScanFile(Text path) const;
  bool IsHaveWritePermission() const;
  void OpenRaterAlert(Text url) const;
  void RequestHmsStoreReviewLeve(Text marketPkg) const;
  static float GetIosSystemVersion() { return 13; }

  void RestartGame();
  static void ExitGame();

  // The answers. Those that hold tokens or receipts are left out of their log lines.
  void LoginCallBack(Text result) const;
  void PayCallBack(Text result) const;
  void PaySubscriptionCallBack(Text result) const { PayCallBack(result); }
  void BindCallBack(Text result) const;
  void RequireProductListCallBack(Text productListJson) const;
  void CheckAgreementCallBack(Text result) const;
  void FacebookShareImageBuffCallBack(Text result) const;
  void RestoreSubscriptionCallBack(Text result) const;
};

/// Another platform's store. Scenes may carry it; here it does nothing.
class StoreKit final : public host::Component {};
