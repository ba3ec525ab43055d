/*
 * Carries requests from `SocialManager` to static methods of one Android class, and carries the
 * answers back. A request returns as soon as the Android call does; its result comes later as a
 * message named in `Describe`, whose handler logs it and passes the text to the `SocialManager`
 * function for that kind of request. The agreement texts and the write permission are the
 * exceptions, as they come back as plain return values. The component stores nothing about a
 * request, so matching an answer to its callback is left to `SocialManager`.
 */
#include "platform/social/social_kit.h"

#include "engine/config/build_settings.h"
#include "host/base/log.h"
#include "host/base/type.h"
#include "host/device/android.h"
#include "host/scene/application.h"
#include "platform/social/social_manager.h"

namespace {

const host::AndroidClass& Social() { return host::Android::Class("com.velkor.palemoor.social.Social"); }

}  // namespace

// These strings are the names that incoming messages are matched by, so renaming a method here
// must leave its string as it is unless the Android side changes too.
void SocialKit::Describe(host::Type<SocialKit>& type) {
  type.Message("LoginCallBack", &SocialKit::LoginCallBack);
  type.Message("PayCallBack", &SocialKit::PayCallBack);
  // Subscription answers have a message name of their own but end in `PayCallBack`, and so reach
  // the same pending function as ordinary payments.
  type.Message("PaySubscriptionCallBack", &SocialKit::PaySubscriptionCallBack);
  type.Message("BindCallBack", &SocialKit::BindCallBack);
  type.Message("RequireProductListCallBack", &SocialKit::RequireProductListCallBack);
  type.Message("CheckAgreementCallBack", &SocialKit::CheckAgreementCallBack);
  type.Message("FacebookShareImageBuffCallBack", &SocialKit::FacebookShareImageBuffCallBack);
  type.Message("RestoreSubscriptionCallBack", &SocialKit::RestoreSubscriptionCallBack);
}

// Callers get a reference they can use without a null check; a missing component shows up as an
// exception at the request, not as a null dereference later.
SocialKit& SocialKit::Required() {
  if (!Instance()) throw host::MissingObjectError("no scene has a SocialKit");
  return *Instance();
}

// The second argument is dropped, and Android receives the login type alone. `Bind` treats its
// flag the same way.
void SocialKit::Login(int type, Text) const { Social().CallStatic("login", type); }

void SocialKit::Bind(int type, bool) const { Social().CallStatic("bind", type); }

void SocialKit::RequireProductList(Text productList) const { Social().CallStatic("requireProductList", productList); }

void SocialKit::Pay(Text productId, Text gameOrder, Text serverId, Text roleId, Text roleLevel, Text ext) const {
  Social().CallStatic("pay", productId, gameOrder, serverId, roleId, roleLevel, ext);
}

void SocialKit::SwitchGoogleSubPay(Text productId, Text curProductId, Text gameOrder, Text serverId, Text roleId,
                                   Text roleLevel, Text ext) const {
  host::Log::Info("SwitchGoogleSubPay-----------> : ");
  Social().CallStatic("switchPay", productId, curProductId, gameOrder, serverId, roleId, roleLevel, ext);
}

void SocialKit::PaySubscription(Text productId, Text gameOrder, Text serverId, Text roleId, Text roleLevel,
                                Text ext) const {
  host::Log::Info("PaySubscription>>>>>>>>>>>>-----------> : ");
  // The HMS channel has a separate Android method for subscriptions. On other channels a
  // subscription goes through "pay", the method that `Pay` uses, with the same six arguments in
  // the same order.
  const char* method = BuildSettings::Current().channel == BuildSettings::kHmsChannel ? "paySubs" : "pay";
  Social().CallStatic(method, productId, gameOrder, serverId, roleId, roleLevel, ext);
}

void SocialKit::CheckAgreement() const { Social().CallStatic("checkAgreement"); }

void SocialKit::FacebookShareImageBuff(Text buff, int width, int height) const {
  // The buffer is wrapped so that it crosses as bytes, where the other `Text` arguments cross as
  // strings.
  Social().CallStatic("shareFBPhoto", host::AndroidBytes{buff}, width, height);
}

// The Android side takes these two in orders of its own.
void SocialKit::OpenHelperCenter(Text serverId, Text language, Text roleId, Text roleName, Text level,
                                 Text dataJoined) const {
  // The server id comes first in this signature but fifth in the call. All six arguments are
  // strings, so the compiler would not notice two of them being swapped.
  Social().CallStatic("openHelperCenter", language, roleId, roleName, level, serverId, dataJoined);
}

void SocialKit::ShowContactUsWithServerID(Text serverId, Text language, Text roleId, Text roleName, Text level,
                                          Text dataJoined) const {
  // Here the server id stays first, but the role id moves ahead of the language and the joining
  // date ahead of the level.
  Social().CallStatic("showContantUs", serverId, roleId, language, roleName, dataJoined, level);
}

void SocialKit::ConfirmAgreement() const { Social().CallStatic("confirmAgreement"); }

void SocialKit::SetEvent(Text eventName, Text serverId, Text roleId, Text level) const {
  host::Log::Info("BI eventName : {}, serverId = {}, roleId = {}, level = {}", eventName, serverId, roleId, level);
  Social().CallStatic("setEvent", eventName, serverId, roleId, level);
}

std::string SocialKit::GetAgreementPrivacy(Text language) const {
  return Social().CallStatic<std::string>("GetAgreementPrivacy", language);
}

std::string SocialKit::GetAgreementTermsOfUse(Text language) const {
  return Social().CallStatic<std::string>("GetAgreementTermsOfUse", language);
}

void SocialKit::ScanFile(Text path) const { Social().CallStatic("scanFile", path); }

bool SocialKit::IsHaveWritePermission() const { return Social().CallStatic<bool>("isHaveWritePermission"); }

void SocialKit::OpenRaterAlert(Text url) const { Social().CallStatic("showRate", url); }

void SocialKit::RequestHmsStoreReviewLeve(Text marketPkg) const {
  Social().CallStatic("requestHmsStoreReviewLeve", marketPkg);
}

void SocialKit::RestartGame() {
  host::Log::Info("[SocialKit]______RestartGame");
  // The steps are fetched from the world at the time of the call, so the start-up must have
  // installed them by then: an empty `std::function` throws `std::bad_function_call`. The kit
  // passes itself along for the steps that run on it.
  host::World::Get<Restart>().sequence(*this);
}

void SocialKit::ExitGame() { host::Application::Quit(); }

void SocialKit::LoginCallBack(Text result) const {
  host::Log::Info("Socail LoginCallBack : ");
  SocialManager::LoginCallBack(result);
}

// Answers to `Pay`, `SwitchGoogleSubPay` and `PaySubscription` meet here, since `SocialManager`
// files the three under one key.
void SocialKit::PayCallBack(Text result) const {
  host::Log::Info("Social PayCallback : ");
  SocialManager::PayCallBack(result);
}

void SocialKit::BindCallBack(Text result) const {
  host::Log::Info("Bind callback : ");
  SocialManager::BindCallBack(result);
}

void SocialKit::RequireProductListCallBack(Text productListJson) const {
  host::Log::Info("productList : {}", productListJson);
  SocialManager::RequireProductListCallback(productListJson);
}

void SocialKit::CheckAgreementCallBack(Text result) const {
  host::Log::Info("CheckAgreementCallBack : {}", result);
  SocialManager::CheckAgreementCallBack(result);
}

void SocialKit::FacebookShareImageBuffCallBack(Text result) const {
  host::Log::Info("FacebookShareImageBuffCallBack : {}", result);
  SocialManager::FacebookShareImageBuffCallBack(result);
}

void SocialKit::RestoreSubscriptionCallBack(Text result) const {
  host::Log::Info("RestoreSubscriptionCallBack : ");
  SocialManager::RestoreSubscriptionCallBack(result);
}
