#pragma once

#include <map>
#include <string>
#include <string_view>

#include "host/script/script_handles.h"

/// The scripts' door to login, payment, sharing and the restart. Each kind of request keeps one pending function, which
/// gets the answer once; a newer request of the kind replaces it. Requests throw without a `SocialKit`. Main thread
/// only.
class SocialManager {
 public:
  using Text = const std::string&;
  using Callback = const host::ScriptFunction&;

  static constexpr std::string_view LOGIN = "Login";
  static constexpr std::string_view PAY = "pay";
  static constexpr std::string_view BIND = "facebookbind";
  static constexpr std::string_view PRODUCTList = "productlist";
  static constexpr std::string_view CHECKAGREEMENT = "checkagreement";
  static constexpr std::string_view FBSHAREIMAGE = "facebookShareImage";
  static constexpr std::string_view RESTORESUBSCRIPTION = "RestoreSubscription";

  static void Describe(host::Type<SocialManager>& type);

  static void Login(int type, const std::optional<std::string>& deviceId, Callback callBack);
  static void Bind(int type, bool showGameCenterLoginDialog, Callback callBack);
  static void RequireProductDetailsList(Text productList, Callback callBack);
  static void Pay(Text productId, Text gameOrder, Text serverId, Text roleId, Text roleLevel, Text ext,
                  Callback callBack);
  static void SwitchGoogleSubPay(Text productId, Text curProductId, Text gameOrder, Text serverId, Text roleId,
                                 Text roleLevel, Text ext, Callback callBack);
  static void PaySubscription(Text productId, Text gameOrder, Text serverId, Text roleId, Text roleLevel, Text ext,
                              Callback callBack);
  static void RestoreSubscription(Text productId, Callback callBack);
  static void CheckAgreement(Callback callBack);
  static void FacebookShareImageBuff(Text buff, int width, int height, Callback callBack);

  static void LoginCallBack(Text result) { Answer(LOGIN, result); }
  static void PayCallBack(Text result) { Answer(PAY, result); }
  static void BindCallBack(Text result) { Answer(BIND, result); }
  static void RequireProductListCallback(Text result) { Answer(PRODUCTList, result); }
  static void CheckAgreementCallBack(Text result) { Answer(CHECKAGREEMENT, result); }
  static void FacebookShareImageBuffCallBack(Text result) { Answer(FBSHAREIMAGE, result); }
  static void RestoreSubscriptionCallBack(Text result) { Answer(RESTORESUBSCRIPTION, result); }

  static void HelperCenter(Text serverId, Text language, Text roleId, Text roleName, Text level, Text dataJoined);
  static void ShowContactUs(Text serverId, Text language, Text roleId, Text roleName, Text level, Text dataJoined);
  static void ConfirmAgreement();
  static void SetEvent(Text eventName, Text serverId, Text roleId, Text level);
  static std::string GetAgreementPrivacy(Text language);
  static std::string GetAgreementTermsOfUse(Text language);
  static void AndroidScanPicFile(Text path);
  static bool IsHaveWritePermission();

  /// The whole hours of the local offset from UTC.
  static int GetDeviceTimeZone();
  /// A short code such as "de" or "zhs"; "en" for any language that the game lacks.
  static std::string GetDeviceLanguage();
  static float GetIosSystemVersion();
  static void CallLuaFunction(Callback function, Text result) { function.Call(result); }

  static void RestartGame();
  static void ExitGame();

 private:
  static void Await(std::string_view key, Callback function);
  static void Answer(std::string_view key, Text result);

  std::map<std::string_view, host::ScriptFunction> functions;
};

/// Store ratings, for the scripts. Main thread only.
class AppRateManager {
 public:
  static void Describe(host::Type<AppRateManager>& type);

  static void OpenRaterAlert(const std::string& url);
  static void RequestHmsStoreReviewLeve(const std::string& marketPkg);
};
