/*
 * Pairs script callbacks with answers that arrive later from Android. A request files its callback
 * under the key of its kind with `Await`, then calls the scene's `SocialKit`; when the kit
 * receives the message, it calls the matching `...CallBack` function, which goes through `Answer`
 * to take the callback out and run it. The pending callbacks live in the `SocialManager` object
 * that the world holds, which is the one state the static functions share. Calls that expect no
 * later answer skip this table and go directly to the kit.
 */
#include "platform/social/social_manager.h"

#include <ctime>

#include "host/base/type.h"
#include "host/device/device.h"
#include "platform/social/social_kit.h"

void SocialManager::Describe(host::Type<SocialManager>& type) {
  // Scripts see the same key strings that the pending table uses.
  type.Constant("LOGIN", LOGIN);
  type.Constant("PAY", PAY);
  type.Constant("BIND", BIND);
  type.Constant("PRODUCTList", PRODUCTList);
  type.Constant("CHECKAGREEMENT", CHECKAGREEMENT);
  type.Constant("FBSHAREIMAGE", FBSHAREIMAGE);
  type.Constant("RESTORESUBSCRIPTION", RESTORESUBSCRIPTION);

  type.Static("Login", &Login);
  type.Static("Bind", &Bind);
  type.Static("RequireProductDetailsList", &RequireProductDetailsList);
  type.Static("Pay", &Pay);
  type.Static("SwitchGoogleSubPay", &SwitchGoogleSubPay);
  type.Static("PaySubscription", &PaySubscription);
  type.Static("RestoreSubscription", &RestoreSubscription);
  type.Static("CheckAgreement", &CheckAgreement);
  type.Static("FacebookShareImageBuff", &FacebookShareImageBuff);

  // Scripts can call these too, and doing so answers the pending request just as a message from
  // Android would, using it up.
  type.Static("LoginCallBack", &LoginCallBack);
  type.Static("PayCallBack", &PayCallBack);
  type.Static("BindCallBack", &BindCallBack);
  type.Static("RequireProductListCallback", &RequireProductListCallback);
  type.Static("CheckAgreementCallBack", &CheckAgreementCallBack);
  type.Static("FacebookShareImageBuffCallBack", &FacebookShareImageBuffCallBack);
  type.Static("RestoreSubscriptionCallBack", &RestoreSubscriptionCallBack);

  type.Static("HelperCenter", &HelperCenter);
  type.Static("ShowContactUs", &ShowContactUs);
  type.Static("ConfirmAgreement", &ConfirmAgreement);
  type.Static("SetEvent", &SetEvent);
  type.Static("GetAgreementPrivacy", &GetAgreementPrivacy);
  type.Static("GetAgreementTermsOfUse", &GetAgreementTermsOfUse);
  type.Static("AndroidScanPicFile", &AndroidScanPicFile);
  type.Static("IsHaveWritePermission", &IsHaveWritePermission);

  type.Static("GetDeviceTimeZone", &GetDeviceTimeZone);
  type.Static("GetDeviceLanguage", &GetDeviceLanguage);
  type.Static("GetIosSystemVersion", &GetIosSystemVersion);
  type.Static("CallLuaFunction", &CallLuaFunction);
  type.Static("RestartGame", &RestartGame);
  type.Static("ExitGame", &ExitGame);
}

// Assigning through the key replaces an older callback of the same kind, which is then not called.
// The map stores a view of the key and not its characters, so a key must outlive its entry; the
// class constants do. Requests call this before they call the kit, so that an answer that comes
// back during the call already finds its callback.
void SocialManager::Await(std::string_view key, Callback function) {
  host::World::Get<SocialManager>().functions[key] = function;
}

void SocialManager::Answer(std::string_view key, Text result) {
  // Taken out first, so that a request made inside the callback is kept.
  const auto pending = host::World::Get<SocialManager>().functions.extract(key);
  // An answer with nothing pending is ignored. For example, if `Pay` and then `PaySubscription`
  // are called before any answer, "pay" holds the second callback: the first answer goes to it,
  // and the second answer finds nothing.
  if (pending) CallLuaFunction(pending.mapped(), result);
}

void SocialManager::Login(int type, const std::optional<std::string>& deviceId, Callback callBack) {
  Await(LOGIN, callBack);
  SocialKit::Required().Login(type, deviceId.value_or(""));
}

// The caller's flag is not used; the kit is given false, and it ignores that parameter as well.
void SocialManager::Bind(int type, bool, Callback callBack) {
  Await(BIND, callBack);
  SocialKit::Required().Bind(type, false);
}

void SocialManager::RequireProductDetailsList(Text productList, Callback callBack) {
  Await(PRODUCTList, callBack);
  SocialKit::Required().RequireProductList(productList);
}

void SocialManager::Pay(Text productId, Text gameOrder, Text serverId, Text roleId, Text roleLevel, Text ext,
                        Callback callBack) {
  Await(PAY, callBack);
  SocialKit::Required().Pay(productId, gameOrder, serverId, roleId, roleLevel, ext);
}

void SocialManager::SwitchGoogleSubPay(Text productId, Text curProductId, Text gameOrder, Text serverId, Text roleId,
                                       Text roleLevel, Text ext, Callback callBack) {
  // All three kinds of payment wait under `PAY`, so starting one replaces the callback of another
  // that is still open.
  Await(PAY, callBack);
  SocialKit::Required().SwitchGoogleSubPay(productId, curProductId, gameOrder, serverId, roleId, roleLevel, ext);
}

void SocialManager::PaySubscription(Text productId, Text gameOrder, Text serverId, Text roleId, Text roleLevel,
                                    Text ext, Callback callBack) {
  Await(PAY, callBack);
  SocialKit::Required().PaySubscription(productId, gameOrder, serverId, roleId, roleLevel, ext);
}

// The kit's method does nothing on Android, so the callback waits until a
// `RestoreSubscriptionCallBack` comes by itself.
void SocialManager::RestoreSubscription(Text productId, Callback callBack) {
  Await(RESTORESUBSCRIPTION, callBack);
  SocialKit::Required().RestoreSubscription(productId);
}

void SocialManager::CheckAgreement(Callback callBack) {
  Await(CHECKAGREEMENT, callBack);
  SocialKit::Required().CheckAgreement();
}

void SocialManager::FacebookShareImageBuff(Text buff, int width, int height, Callback callBack) {
  Await(FBSHAREIMAGE, callBack);
  SocialKit::Required().FacebookShareImageBuff(buff, width, height);
}

// From here to `IsHaveWritePermission` nothing is put in the pending table: a call either returns
// its result directly or has none.
void SocialManager::HelperCenter(Text serverId, Text language, Text roleId, Text roleName, Text level,
                                 Text dataJoined) {
  SocialKit::Required().OpenHelperCenter(serverId, language, roleId, roleName, level, dataJoined);
}

void SocialManager::ShowContactUs(Text serverId, Text language, Text roleId, Text roleName, Text level,
                                  Text dataJoined) {
  SocialKit::Required().ShowContactUsWithServerID(serverId, language, roleId, roleName, level, dataJoined);
}

void SocialManager::ConfirmAgreement() { SocialKit::Required().ConfirmAgreement(); }

void SocialManager::SetEvent(Text eventName, Text serverId, Text roleId, Text level) {
  SocialKit::Required().SetEvent(eventName, serverId, roleId, level);
}

std::string SocialManager::GetAgreementPrivacy(Text language) {
  return SocialKit::Required().GetAgreementPrivacy(language);
}

std::string SocialManager::GetAgreementTermsOfUse(Text language) {
  return SocialKit::Required().GetAgreementTermsOfUse(language);
}

void SocialManager::AndroidScanPicFile(Text path) { SocialKit::Required().ScanFile(path); }

bool SocialManager::IsHaveWritePermission() { return SocialKit::Required().IsHaveWritePermission(); }

int SocialManager::GetDeviceTimeZone() {
  constexpr int kSecondsPerHour = 3600;
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  // `localtime_r` need not read the time zone settings by itself, so they are loaded first.
  tzset();
  // `tm_gmtoff` is in seconds east of UTC and includes daylight saving when it applies at this
  // moment. The division cuts toward zero: 19800 (UTC+5:30) gives 5, and -12600 (UTC-3:30) gives
  // -3. If the time cannot be converted, the result is 0.
  return localtime_r(&now, &local) ? static_cast<int>(local.tm_gmtoff / kSecondsPerHour) : 0;
}

std::string SocialManager::GetDeviceLanguage() {
  using enum host::DeviceLanguage;
  // Plain Chinese counts as simplified, so both entries give "zhs". English has no row, as it gets
  // its code from the fallback below; a new language needs a row here or it is reported as "en".
  constexpr std::pair<host::DeviceLanguage, const char*> kCodes[] = {
      {Chinese, "zhs"},
      {ChineseSimplified, "zhs"},
      {ChineseTraditional, "zht"},
      {French, "fr"},
      {German, "de"},
      {Italian, "it"},
      {Japanese, "ja"},
      {Korean, "ko"},
      {Portuguese, "pt"},
      {Russian, "ru"},
      {Spanish, "es"},
      {Thai, "th"},
      {Vietnamese, "vi"},
  };
  for (const auto& [language, code] : kCodes) {
    if (language == host::Device::Language()) return code;
  }
  return "en";
}

float SocialManager::GetIosSystemVersion() { return SocialKit::GetIosSystemVersion(); }

void SocialManager::RestartGame() {
  host::Log::Info("[SocialManager]______RestartGame");
  SocialKit::Required().RestartGame();
}

// This works without a `SocialKit` in the scene, unlike `RestartGame`, because the kit's function
// is static.
void SocialManager::ExitGame() { SocialKit::ExitGame(); }

void AppRateManager::Describe(host::Type<AppRateManager>& type) {
  type.Static("OpenRaterAlert", &OpenRaterAlert);
  type.Static("RequestHmsStoreReviewLeve", &RequestHmsStoreReviewLeve);
}

// The rating calls report nothing back to the script, though they throw like the other requests
// when no kit is there.
void AppRateManager::OpenRaterAlert(const std::string& url) { SocialKit::Required().OpenRaterAlert(url); }

void AppRateManager::RequestHmsStoreReviewLeve(const std::string& marketPkg) {
  SocialKit::Required().RequestHmsStoreReviewLeve(marketPkg);
}
