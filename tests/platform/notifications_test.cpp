/*
 * Runs local notifications, push tokens and SDK logins against a clock that the tests set by hand.
 * A notification moves on while frames run and the application pauses or returns, so a test sets
 * the clock first, then runs frames, and reads the phone's lists and the log. The fixture starts
 * on 1 January 2025 at 10:00 and gives Lua the manager and a date helper. SDK logins differ in
 * that their answer comes before the call returns.
 */
#include "host/device/android.h"
#include "host/scene/application.h"
#include "platform/notifications/notification_manager.h"
#include "platform/sdk/sdk_message_receiver.h"
#include "support/world_test.h"

namespace {

using host::DateTime;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Key;

class NotificationsTest : public test::WorldTest {
 protected:
  NotificationsTest() {
    SetClock(1, 10);
    Spawn(R"({"name": "Push", "components": [{"type": "RemoteNotificationInstance"}]})");
    SetGlobal("manager", &manager);
    // Builds a plain date table without checking it, so an impossible day such as 32 reaches the
    // manager unchanged.
    Lua("function at(day, hour) return {year = 2025, month = 1, day = day, hour = hour, isdst = false} end");
    RunFrames();
  }

  /// The first is a Wednesday.
  static void SetClock(int day, int hour) { host::WallClock::Set(DateTime{2025, 1, day, hour}.Moment()); }

  host::NotificationCenter& phone = host::NotificationCenter::Current();
  // Member initializers run before the constructor body, so this object exists before the clock is
  // set and before Push is spawned.
  NotificationManager& manager = *Spawn(R"({"name": "Local", "components": [
      {"type": "NotificationScheduler"}, {"type": "NotificationManager"}]})")
                                      .GetComponent<NotificationManager>();
};

TEST_F(NotificationsTest, DeliversByTheClockRepeatsAndCancels) {
  // Notification 2 shares its time with 1 and is cancelled by number although it was created with
  // a string. If cancelling failed, it would show up in the exact log match at 11:00.
  Lua(R"(manager:CreateOnceNotification("1", "t", "s", "b", 1, at(1, 11))
         manager:CreateOnceNotificationByPlatform("2", "t", "s", "b", 1, at(1, 11))
         manager:CreateRepeatNotification("3", "t", "s", "b", 1, at(1, 12), "86400000")
         manager:CancelNotification(2))");
  EXPECT_THAT(Logged(), Contains("create repeat notification : 25-01-01-11-00-00"));
  EXPECT_THAT(Logged(), Contains("create repeat notification : 3t2025-01-01 12:00:00"));
  ClearLog();
  RunFrames();
  EXPECT_THAT(phone.Shown(), IsEmpty());

  SetClock(1, 11);
  RunFrames();
  EXPECT_THAT(Logged(), ElementsAre("LocalNotificationDelivered ---1"));
  // The extra frame shows that receipt is reported once and not again on later frames.
  RunFrames(2);
  EXPECT_EQ(CountLogged("LocalNotificationReceived ---1"), 1);

  // Notification 3 was due on 1 January at 12:00 and repeats after 86400000 milliseconds, one day.
  // The clock jumps to 4 January at 13:00 while paused, so several deliveries are missed; the
  // return reports one expiry and moves it to the next future time, 5 January at 12:00.
  host::Application::NotifyPause(true);
  SetClock(4, 13);
  RunFrames();
  host::Application::NotifyPause(false);
  EXPECT_EQ(CountLogged("LocalNotificationExpired ---3"), 1);
  ASSERT_THAT(phone.Scheduled(), ElementsAre(Key(3)));
  EXPECT_EQ(DateTime::Of(phone.Scheduled().at(3).delivery_time), (DateTime{2025, 1, 5, 12}));
  Lua("manager:CancelAllNotifications()");
  EXPECT_THAT(phone.Scheduled(), IsEmpty());
}

TEST_F(NotificationsTest, BadNumbersAndDatesScheduleNothing) {
  // The id and the repeat interval come as strings and must be whole numbers, so x and the empty
  // interval fail. Day 32 and hour 24 are refused instead of rolling over into the next month or
  // day.
  EXPECT_THAT(LuaError("manager:CreateOnceNotification('x', '', '', '', 0, at(2, 0))"), HasSubstr("whole number"));
  EXPECT_THAT(LuaError("manager:CreateRepeatWeekNotification('1', '', '', '', 0, at(2, 0), '')"), HasSubstr("whole"));
  EXPECT_THAT(LuaError("manager:CreateOnceNotification('1', '', '', '', 0, at(32, 0))"), HasSubstr("no date"));
  EXPECT_THAT(LuaError("manager:GetNextWeekDayTime(1, 24, 0)"), HasSubstr("no date"));
  EXPECT_THAT(phone.Scheduled(), IsEmpty());
}

TEST_F(NotificationsTest, TheOpenedNotificationIsReportedAtEveryReturn) {
  // The id 21101 is reported without its leading 2, whereas 2101 and 7 are reported whole.
  for (const auto& [id, event] : {std::pair(21101, "1101"), {2101, "2101"}, {7, "7"}}) {
    // Midnight has already passed on the fixture's clock, so running frames delivers the
    // notification and Open can find it.
    manager.CreateOnceNotification(std::to_string(id), "", "", "", 0, {2025, 1, 1});
    RunFrames();
    ASSERT_TRUE(phone.Open(id));
    host::Android::ClearCalls();
    // Two rounds of pause and return give two equal events, so the opened notification is not
    // forgotten after its first report.
    for (const bool paused : {true, false, true, false}) host::Application::NotifyPause(paused);
    const std::string call = fmt::format("Nuvo.setEvent(notification{})", event);
    EXPECT_THAT(host::Android::Calls(), ElementsAre(call, call));
  }
}

TEST_F(NotificationsTest, TheNextWeekDayTimeLiesAhead) {
  // It is Wednesday, day 3, at 10:00. Nine o'clock has passed and moves to the 8th, eleven is
  // still ahead today, and Monday falls on the 6th. The last check compares equal times, which
  // must count as large enough.
  EXPECT_EQ(manager.GetNextWeekDayTime(3, 9, 0), (DateTime{2025, 1, 8, 9}));
  EXPECT_EQ(manager.GetNextWeekDayTime(3, 11, 0), (DateTime{2025, 1, 1, 11}));
  EXPECT_EQ(manager.GetNextWeekDayTime(1, 8, 30), (DateTime{2025, 1, 6, 8, 30}));
  EXPECT_TRUE(Lua<bool>("return manager:IsLargeThanOrEqual(manager:GetNextWeekDayTime(4, 0, 0), at(2, 0))"));
}

TEST_F(NotificationsTest, PushCallsPassThroughAndATokenIsNeverLogged) {
  host::Android::ClearCalls();
  // The message goes to the object by the name Push that the fixture gave it and is read through
  // GetToken. The phone's own event fills manager.token, a separate value.
  host::Android::SendMessage("Push", "TokenReceived", "secret");
  phone.TokenReceived.Raise("another secret");
  RunFrames();
  EXPECT_EQ(Lua<std::string>("manager:SubscribeToTopic('news'); return manager:GetToken() .. ', ' .. manager.token"),
            "secret, another secret");
  EXPECT_THAT(host::Android::Calls(), ElementsAre("FirebaseInstance.SubscribeToTopic(news)"));
  EXPECT_EQ(CountLogged("secret"), 0);
}

using SdkManagerTest = test::WorldTest;

TEST_F(SdkManagerTest, ALoginIsAnsweredOnceAndAtOnce) {
  // The script returns got straight after Login without running a frame, so the callback has to
  // run inside the call.
  EXPECT_EQ(Lua<std::string>("got = ''; SdkManager.Login(2, function(token) got = got .. token end); return got"),
            "5820417396");
  // The function was dropped after its first answer; a second call would append late to got.
  SdkMessageReceiver::Instance().Owner().SendMessage("OnLoginSuccess", "late");
  EXPECT_EQ(Lua<std::string>("SdkManager.Login(3, nil, 'device'); SdkManager.Pay('', '', '', '', ''); return got"),
            "5820417396");
  // Pay with empty arguments adds no activity call, and the device argument of the second login is
  // not passed on.
  EXPECT_THAT(host::Android::Calls(), ElementsAre("Activity.Login(2)", "Activity.Login(3)"));
}

}  // namespace
