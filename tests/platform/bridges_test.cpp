/*
 * Drives the analytics, social and crash calls that scripts use and compares the Android calls
 * recorded by the host layer with expected text. That record grows until it is cleared, so a test
 * clears it before the part it wants to read. Answers from the Android side arrive while frames
 * run, which lets tests replace a callback or close the script state before the answer comes. The
 * remaining tests cover failures crossing the bridge, object lifetime, method signatures, and
 * device language and time zone.
 */
#include <cstdlib>

#include "engine/config/build_settings.h"
#include "host/base/environment.h"
#include "host/device/crash_reporter.h"
#include "host/device/device.h"
#include "platform/analytics/nuvo_sdk.h"
#include "platform/android/android_sdk_manager.h"
#include "platform/crash/firebase_crash_manager.h"
#include "platform/social/social_manager.h"
#include "support/world_test.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class BridgesTest : public test::WorldTest {
 protected:
  // Both objects have to exist before a script runs: social calls look for a SocialKit in the
  // scene, and scripts reach the crash manager through its Instance.
  BridgesTest() {
    Spawn(R"({"name": "SocialKit", "components": [{"type": "SocialKit"}]})");
    Spawn(kCrashManager);
  }

  /// The Android calls that the source makes, on one line.
  std::string CallsOf(std::string_view source) {
    // Drops what the fixture and earlier cases recorded, so an empty result means that this source
    // made no Android call.
    host::Android::ClearCalls();
    Lua(source);
    std::string calls;
    for (const std::string& call : host::Android::Calls()) calls += (calls.empty() ? "" : " ") + call;
    return calls;
  }

  static constexpr const char* kCrashManager = R"({"name": "Crash", "components": [{"type": "FirebaseCrashManager"}]})";
};

TEST_F(BridgesTest, ScriptCallsReachTheAndroidSideInItsOrder) {
  // The Android side takes some arguments in another order than the script, as the HelperCenter
  // and ShowContactUs rows show. A nil table arrives as null but an empty one as an empty map, and
  // a repeated first login event is sent once.
  const std::pair<const char*, const char*> cases[] = {
      {"NuvoSDK.SetEventWithHashContent('e', {a = 1, [2] = true})", "Nuvo.setEventWithHashContent(e, {2=true, a=1})"},
      {"NuvoSDK.SetEventWithHashContent('e', nil)", "Nuvo.setEventWithHashContent(e, null)"},
      {"NuvoSDK.SetEventWithHashContent('e', {})", "Nuvo.setEventWithHashContent(e, {})"},
      {"NuvoSDK.SetFistLoginEvent('first'); NuvoSDK.SetFistLoginEvent('first')", "Nuvo.setEvent(first)"},
      {"NuvoSDK.RoleLogin('7', 's1', 3)", "Nuvo.roleLogin(7, s1, 3) FirebaseInstance.SetUserIdentifier(s1_7)"},
      {"NuvoSDK.GetDeviceId1(); NuvoSDK.GetPlatform()", "Nuvo.getDevice1Id()"},
      {"SocialManager.HelperCenter('s1', 'en', 'r1', 'N', '10', 'D')", "Social.openHelperCenter(en, r1, N, 10, s1, D)"},
      {"SocialManager.ShowContactUs('s1', 'en', 'r1', 'N', '10', 'D')", "Social.showContantUs(s1, r1, en, N, D, 10)"},
      {"SocialManager.SwitchGoogleSubPay('p', 'c', 'o', 's', 'r', '1', 'x')", "Social.switchPay(p, c, o, s, r, 1, x)"},
      {"SocialManager.PaySubscription('p', 'o', 's', 'r', '1', 'x')", "Social.pay(p, o, s, r, 1, x)"},
      {"SocialManager.FacebookShareImageBuff('abc', 2, 1)", "Social.shareFBPhoto(3 bytes, 2, 1)"},
      {"SocialManager.RestoreSubscription('p')", ""},
      {"FirebaseCrashManager.Instance:LogWarning('w')", "FirebaseInstance.LogMessage(5, LogWarning, w)"},
      {"Corvane.LogUtil.UpLoad('lost')", "FirebaseInstance.LogException(lost)"},
      {"local m = FirebaseCrashManager.Instance; m.isUploadLog = false; m:LogError('e'); m:LogException('e');"
       "m:SetUserIdentifier('u')",
       "FirebaseInstance.SetUserIdentifier(u)"},
  };
  // The rows share one crash manager. The last row turns isUploadLog off and it stays off, so rows
  // that expect log calls have to come before it; the user identifier still passes.
  for (const auto& [source, calls] : cases) EXPECT_EQ(CallsOf(source), calls);
  // RoleLogin stored its second and first argument joined as s1_7. The later
  // SetUserIdentifier('u') reached Firebase but left this reporter's value alone.
  EXPECT_EQ(host::CrashReporter::Current().user_id, "s1_7");
  EXPECT_THAT(host::CrashReporter::Current().reports, ElementsAre("lost"));

  // With this channel a subscription goes through paySubs instead of pay, and RoleLogin no longer
  // passes an identifier to Firebase.
  BuildSettings::Current().channel = "Hms";
  EXPECT_EQ(CallsOf("SocialManager.PaySubscription('p', 'o', 's', 'r', '1', 'x'); NuvoSDK.RoleLogin('8', 's', 1)"),
            "Social.paySubs(p, o, s, r, 1, x) Nuvo.roleLogin(8, s, 1)");
}

TEST_F(BridgesTest, OnlyTheUpdatesFormOfAHashEventSwallowsAFailureOfTheAndroidSide) {
  // Binds the method to a handler that throws, so the calls below meet a failing Android side.
  host::Android::Class("com.velkor.palemoor.social.Nuvo")
      .Define(host::AndroidClass::Binding::Static, "setEventWithHashContent",
              "(Ljava/lang/String;Ljava/util/HashMap;)V",
              [](const host::AndroidArguments&) -> host::AndroidValue { throw std::runtime_error("no analytics"); });
  // The C++ call with a map of strings turns the exception into one error line and returns,
  // whereas the script call below passes it on as a Lua error.
  NuvoSDK::SetEventWithHashContent("update_progress1", std::map<std::string, std::string>{{"time", "1"}});
  EXPECT_THAT(Errors(), ElementsAre("ex no analytics"));
  EXPECT_THAT(LuaError("NuvoSDK.SetEventWithHashContent('e', {})"), HasSubstr("no analytics"));
}

TEST_F(BridgesTest, AnAnswerReachesTheLatestRequestOnceAndStaysOutOfTheLog) {
  // Both payments are made before a frame runs, so the second function replaces the first while
  // two answers are still due. The login made inside the login callback checks that the stored
  // function is let go before it is called; clearing it afterwards would lose the new request.
  Lua(R"(
    SocialManager.Pay("gems", "order-1", "s", "r", "1", "", function() replaced = true end)
    SocialManager.Pay("gems", "order-2", "s", "r", "1", "", function(result) paid = (paid or "") .. result end)
    SocialManager.Login(SocialKit.LoginType.GOOGLE, nil, function(result)
      account = result
      SocialManager.Login(0, "", function() again = true end)
    end)
  )");
  RunFrames(2);
  // Three separators mean a single answer of four parts. Six would mean that the answers to both
  // payments had reached the second function.
  EXPECT_TRUE(Lua<bool>("return again and not replaced and select(2, paid:gsub('<<<>>>', '')) == 3"));
  EXPECT_THAT(Lua<std::string>("return account"), HasSubstr(R"("type":2)"));
  // The replaced function has to be released as well as those that were called, or its Lua
  // reference would leak.
  EXPECT_EQ(Scripts().HeldReferences(), 0);
  EXPECT_EQ(CountLogged("Social PayCallback : "), 2);
  EXPECT_EQ(CountLogged("order-") + CountLogged("token"), 0);
}

TEST_F(BridgesTest, AFunctionOfAClosedStateIsNeverCalled) {
  Lua("SocialManager.CheckAgreement(function() print('called') end)");
  // The answer is still due when the state closes. It is logged as usual, but the stored function
  // belongs to a state that no longer exists and must be skipped.
  CloseScripts();
  RunFrames();
  EXPECT_THAT(Logged(), ElementsAre("CheckAgreementCallBack : success"));
}

TEST_F(BridgesTest, ASecondManagerDestroysItsOwnObject) {
  const FirebaseCrashManager* first = FirebaseCrashManager::Instance();
  // The fixture already spawned one manager, so this second one gives way and Instance keeps
  // pointing to the first.
  EXPECT_TRUE(Spawn(kCrashManager).IsDestroyed());
  EXPECT_EQ(FirebaseCrashManager::Instance(), first);

  host::SceneObject::Find("SocialKit")->DestroyNow();
  EXPECT_THAT(LuaError("SocialManager.ConfirmAgreement()"), HasSubstr("no scene has a SocialKit"));
}

TEST_F(BridgesTest, TheProxyDropsWhatTheActivityCannotTake) {
  const AndroidSdkManager sdk;
  bool ran = false;
  sdk.SetDebugable(false);
  // The function has run by the time the call returns, so capturing a local by reference works
  // here.
  sdk.RunOnUIThread([&] { ran = true; });
  EXPECT_TRUE(ran);
  EXPECT_EQ(sdk.getPackageName(), "com.velkor.palemoor");
  EXPECT_EQ(host::Android::Calls().front(), "Activity.SetDebugState(false)");

  host::Android::ClearCalls();
  // A double has no signature, so the argument error is logged first and the method then counts as
  // missing. A missing method with a result gives back an empty value, and neither case reaches
  // the activity.
  AndroidUtil::Current()->Call("Login", {1.5});
  EXPECT_EQ(AndroidUtil::Current()->CallStatic<std::string>("GetPackage"), "");
  EXPECT_THAT(host::Android::Calls(), IsEmpty());
  EXPECT_THAT(Logged(), ElementsAre("the Android Method args is wrong", "The Android Method is Miss : Login",
                                    "The Android Method is Miss : GetPackage"));

  // One unsupported argument empties the whole signature instead of leaving a gap in it. The
  // literal 0.5 is a double and fails, while 0.5f maps to F.
  const std::pair<host::AndroidArguments, const char*> signatures[] = {
      {{}, "()V"},
      {{1, std::string("a"), true, 0.5f}, "(ILjava/lang/String;ZF)V"},
      {{0.5}, ""},
      {{std::int64_t{1}}, ""}};
  for (const auto& [arguments, signature] : signatures) {
    EXPECT_EQ(AndroidJavaObjectProxy::GetSigStr("", arguments), signature) << signature;
  }
  EXPECT_EQ(AndroidJavaObjectProxy::GetSigStr("System.String", {}), "()Ljava/lang/String;");
  EXPECT_EQ(AndroidJavaObjectProxy::GetSigStr("System.Double", {}), "");

  // In the editor Current() is null, so callers have to check it before use.
  host::Environment::Current().editor = true;
  EXPECT_EQ(AndroidUtil::Current(), nullptr);
}

TEST_F(BridgesTest, DeviceLanguageAndTimeZone) {
  // Chinese without a region counts as simplified; Taiwan or a Hant script tag selects
  // traditional. Other regions are dropped, full names are accepted, and a language without a code
  // of its own, here nl, falls back to en.
  const std::pair<const char*, const char*> languages[] = {{"zh", "zhs"},   {"zh_TW", "zht"}, {"zh-Hant-HK", "zht"},
                                                           {"pt-BR", "pt"}, {"German", "de"}, {"nl", "en"}};
  for (const auto& [tag, code] : languages) {
    host::Device::SetLanguage(host::Device::ParseLanguage(tag));
    EXPECT_EQ(SocialManager::GetDeviceLanguage(), code) << tag;
  }

  const char* zone = std::getenv("TZ");
  // Copied into a string because the pointer from getenv may become invalid once setenv changes
  // the variable.
  const std::optional<std::string> original = zone ? std::optional<std::string>(zone) : std::nullopt;
  // In a TZ rule the sign is reversed: EAST-5:30 lies five and a half hours ahead of UTC. The
  // result drops the half hour toward zero, giving 5 and -3 rather than -4.
  for (const auto& [rule, hours] : {std::pair{"EAST-5:30", 5}, {"UTC0", 0}, {"WEST+3:30", -3}}) {
    setenv("TZ", rule, 1);
    EXPECT_EQ(SocialManager::GetDeviceTimeZone(), hours) << rule;
  }
  // TZ belongs to the whole process, so later tests would see the last rule if it were not
  // restored. The checks above do not leave the function on failure, so this line is still
  // reached.
  original ? setenv("TZ", original->c_str(), 1) : unsetenv("TZ");
  tzset();
}

}  // namespace
