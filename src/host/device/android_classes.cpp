/*
 * Fills the method tables of the Android side. DefineAndroidClasses declares each class and hands
 * it, wrapped in a Definer with its binding, to the function that lists its methods. Some bodies
 * return a value straight away; login, payment and product requests return nothing and post a
 * made-up successful answer to a scene object instead.
 */
#include "host/device/android_classes.h"

#include <random>

#include <fmt/core.h>
#include <sys/statvfs.h>

#include "host/base/environment.h"
#include "host/base/json.h"
#include "host/base/text.h"
#include "host/device/activity_download.h"
#include "host/device/android.h"
#include "host/device/device.h"
#include "host/device/notification_center.h"

namespace host {
namespace {

using Binding = AndroidClass::Binding;
using Body = AndroidClass::Body;

// Everything built with Answers goes to the scene object of this name; without one, SendMessage
// only logs a warning.
constexpr const char* kSocialReceiver = "SocialKit";
constexpr const char* kPayFieldSeparator = "<<<>>>";

/// Writes signatures with "S" for a string.
class Definer {
 public:
  // Not explicit, so that a braced pair can be passed as a Definer. It refers to the class without
  // owning it.
  Definer(AndroidClass& android_class, Binding binding) : class_(android_class), binding_(binding) {}

  void operator()(const char* method, std::string_view signature, Body body = {}) const {
    // Every capital S is replaced, so "(SI)V" becomes "(Ljava/lang/String;I)V". A class name
    // spelled out in a signature must therefore contain no capital S.
    class_.Define(binding_, method, ReplaceAll(signature, "S", "Ljava/lang/String;"), std::move(body));
  }

 private:
  AndroidClass& class_;
  Binding binding_;
};

// The index is not checked. Call has matched the arguments against the signature before a body
// runs, so a body may rely on the count and types that its own signature states.
const std::string& TextAt(const AndroidArguments& arguments, int index) {
  return std::get<std::string>(arguments[index]);
}

// Two 32-bit draws, each padded to eight hex digits, give 16 characters.
std::string NewToken() {
  std::random_device random;
  return fmt::format("{:08x}{:08x}", random(), random());
}

// The value is fixed when the method is defined, and each call gets a copy of it.
Body Returns(AndroidValue value) {
  return [value = std::move(value)](const AndroidArguments&) { return value; };
}

// Keeps the message as a bare pointer, so it must outlive the body, as a literal does. The answer
// is worked out during the call but delivered later, after the caller has its empty result back.
Body Answers(const char* message, std::function<std::string(const AndroidArguments&)> answer) {
  return [message, answer = std::move(answer)](const AndroidArguments& arguments) {
    Android::SendMessage(kSocialReceiver, message, answer(arguments));
    return AndroidValue();
  };
}

std::string Success(const AndroidArguments&) { return "success"; }

std::string Account(const AndroidArguments& arguments) {
  // The login type is echoed as a number, and each call draws a new token.
  return ToJson(Value::Map{
      {"result", "success"}, {"type", std::get<int>(arguments[0])}, {"userId", "player-1"}, {"token", NewToken()}});
}

/// Result, product, order, receipt. The order is the fifth argument from the end in every form of payment.
std::string Receipt(const AndroidArguments& arguments) {
  // With the six arguments of pay, 6 - 5 picks index 1; with the seven of switchPay it picks index
  // 2. A form with fewer than five would index below zero.
  const std::string fields[] = {"success", TextAt(arguments, 0),
                                TextAt(arguments, static_cast<int>(arguments.size()) - 5), NewToken()};
  return Join(fields, kPayFieldSeparator);
}

/// The request is a comma-separated list of product ids.
std::string Products(const AndroidArguments& arguments) {
  Value::List products;
  for (const std::string_view id : Split(TextAt(arguments, 0), ',')) {
    // Skipping empty ids lets a trailing comma or an empty request through without adding a
    // product.
    if (!id.empty()) products.emplace_back(Value::Map{{"productId", id}, {"price", "0.99"}, {"currency", "USD"}});
  }
  return ToJson(products);
}

Body Agreement(const char* title) {
  return [title](const AndroidArguments& arguments) { return fmt::format("{} ({})", title, TextAt(arguments, 0)); };
}

void DefineActivity(const Definer& method) {
  method("Login", "(I)V");
  method("Login", "(SS)V");
  method("Logout", "()V");
  method("SetDebugState", "(Z)V");
  method("GetPackage", "()S", Returns(std::string(Environment::kApplicationId)));
  // The arguments fill Order by position: receiver, progress message, complete message, path, url.
  // All are strings, so the compiler would not notice a change in the order of its fields.
  method("HttpDownload", "(SSSSS)V", [](const AndroidArguments& a) {
    ActivityDownload::Start({TextAt(a, 0), TextAt(a, 1), TextAt(a, 2), TextAt(a, 3), TextAt(a, 4)});
    return AndroidValue();
  });
  method("runOnUiThread", "(Ljava/lang/Runnable;)V", [](const AndroidArguments& arguments) {
    // Runs on the calling thread before the call returns; an empty runnable is skipped.
    if (const auto& runnable = std::get<AndroidRunnable>(arguments[0])) runnable();
    return AndroidValue();
  });
}

// The struct keyword is needed because statvfs also names the function. A failure throws with the
// path and errno, and reaches whoever made the call.
struct statvfs FileSystemOf(const AndroidArguments& arguments) {
  struct statvfs figures = {};
  const std::string& path = TextAt(arguments, 0);
  if (statvfs(path.c_str(), &figures) != 0) throw std::system_error(errno, std::generic_category(), path);
  return figures;
}

void DefineStorage(const Definer& method) {
  method("getDataDirectory", "()S", [](const AndroidArguments&) { return Environment::Current().device_folder; });
  // The cast picks the 64-bit alternative that "J" promises. Call does not check results against
  // the signature, so each body has to keep to it.
  method("getAvailableBlocks", "(S)J",
         [](const AndroidArguments& arguments) { return static_cast<std::int64_t>(FileSystemOf(arguments).f_bavail); });
  // f_bavail counts in units of f_frsize, so the two results multiply to the free bytes: 1000
  // blocks of 4096 are 4096000.
  method("getBlockSize", "(S)J",
         [](const AndroidArguments& arguments) { return static_cast<std::int64_t>(FileSystemOf(arguments).f_frsize); });
}

void DefineAnalytics(const Definer& method) {
  method("setEvent", "(S)V");
  method("setEventWithContent", "(SS)V");
  method("setEventWithHashContent", "(SLjava/util/HashMap;)V");
  method("quorraLoginWithUserId", "(S)V");
  method("roleCreated", "(SS)V");
  method("roleLogin", "(SSI)V");
  method("setLevel", "(I)V");
  method("roleLogout", "()V");
  // Read once, when the table is built.
  method("getAppVersion", "()S", Returns(Device::AppVersion()));
  method("getChannel", "()S", Returns(std::string("local")));
  method("getDeviceId", "()S", Returns(std::string("device-0")));
  method("getDevice1Id", "()S", Returns(std::string("device-1")));
  method("getDevice2Id", "()S", Returns(std::string("device-2")));
  method("getIp", "()S", Returns(std::string("127.0.0.1")));
}

void DefineSocial(const Definer& method) {
  method("login", "(I)V", Answers("LoginCallBack", Account));
  method("bind", "(I)V", Answers("BindCallBack", Account));
  method("requireProductList", "(S)V", Answers("RequireProductListCallBack", Products));
  method("pay", "(SSSSSS)V", Answers("PayCallBack", Receipt));
  method("switchPay", "(SSSSSSS)V", Answers("PayCallBack", Receipt));
  method("paySubs", "(SSSSSS)V", Answers("PaySubscriptionCallBack", Receipt));
  method("checkAgreement", "()V", Answers("CheckAgreementCallBack", Success));
  method("shareFBPhoto", "([BII)V", Answers("FacebookShareImageBuffCallBack", Success));
  method("openHelperCenter", "(SSSSSS)V");
  method("showContantUs", "(SSSSSS)V");
  method("confirmAgreement", "()V");
  method("setEvent", "(SSSS)V");
  method("GetAgreementPrivacy", "(S)S", Agreement("Privacy policy"));
  method("GetAgreementTermsOfUse", "(S)S", Agreement("Terms of use"));
  method("scanFile", "(S)V");
  method("isHaveWritePermission", "()Z", Returns(true));
  method("showRate", "(S)V");
  method("requestHmsStoreReviewLeve", "(S)V");
}

void DefineCrashAndPush(const Definer& method) {
  method("LogMessage", "(ISS)V");
  method("LogException", "(S)V");
  method("SetUserIdentifier", "(S)V");
  // Drawn once here, so repeated calls give the same token, unlike the one in Account.
  method("getToken", "()S", Returns(NewToken()));
  method("SubscribeToTopic", "(S)V");
  method("UnSubscribeToTopic", "(S)V");
  method("ClearAllSubscribeTopic", "()V");
  method("SetUserProperty", "(SS)V");
  method("CancelNotification", "()V", [](const AndroidArguments&) {
    NotificationCenter::Current().DismissAll();
    return AndroidValue();
  });
}

}  // namespace

void DefineAndroidClasses(FunctionRef<AndroidClass&(const std::string&)> declare) {
  // Call compares the binding too, so CallStatic finds nothing in the activity's class; its
  // methods need Binding::Instance.
  DefineActivity({declare(kActivityClass), Binding::Instance});
  DefineStorage({declare(kStorageClass), Binding::Static});
  DefineAnalytics({declare("com.velkor.palemoor.social.Nuvo"), Binding::Static});
  DefineSocial({declare("com.velkor.palemoor.social.Social"), Binding::Static});
  DefineCrashAndPush({declare("com.velkor.palemoor.notification.FirebaseInstance"), Binding::Static});
}

}  // namespace host
