/*
 * Schedules local notifications for scripts, logs what becomes of them and passes push-messaging
 * calls on to `RemoteNotificationInstance`. `Start` finds the scheduler on the same object, sets
 * up its channel and then subscribes; until then `manager` is null, and scheduling and cancelling
 * do nothing. The create methods share `Make`, which parses and fills in a notification, and the
 * repeating ones go on through `ScheduleRepeating`. When the app resumes, the last opened
 * notification becomes an analytics event.
 */
#include "platform/notifications/notification_manager.h"

#include "host/base/game_time.h"
#include "host/base/type.h"
#include "platform/analytics/nuvo_sdk.h"
#include "platform/notifications/remote_notification_instance.h"

namespace {

using host::DateTime;
using host::Guarded;
using host::Notification;
using host::SharedLog;
using Self = NotificationManager;

constexpr const char* kDashedTime = "%y-%m-%d-%H-%M-%S";
constexpr const char* kPlainTime = "%Y-%m-%d %H:%M:%S";
constexpr int kDaysOfWeek = 7;

// The scene may lack the component, so it is looked up on each call and its absence becomes an
// exception instead of a null dereference.
RemoteNotificationInstance& Remote() {
  RemoteNotificationInstance* const remote = RemoteNotificationInstance::Instance();
  if (!remote) throw std::logic_error("no RemoteNotificationInstance is in the scene");
  return *remote;
}

// Unwraps a parsed number or throws with the offending text, so that the script's author sees
// which argument was wrong.
template <class Number>
Number Required(std::optional<Number> number, std::string_view text) {
  if (!number) throw std::invalid_argument(fmt::format("'{}' is not a whole number", text));
  return *number;
}

/// The ids of one campaign share an event.
std::string EventName(int id) {
  const std::string text = std::to_string(id);
  for (const char* campaign : {"1101", "1102", "2101"}) {
    // The campaign number may stand anywhere in the id, and the first match in list order wins. Id
    // 11015 gives "notification1101", while 42 matches none and gives "notification42". A new id
    // that happens to contain one of these numbers joins that campaign's event.
    if (host::Contains(text, campaign)) return std::string("notification") + campaign;
  }
  return "notification" + text;
}

auto LogsId(const char* what) {
  // The handler keeps the pointer and not a copy of the text, so `what` must outlive the
  // subscription; string literals do.
  return [what](const Notification& notification) { SharedLog::Info("{} ---{}", what, notification.id); };
}

}  // namespace

void Self::Describe(host::Type<Self>& type) {
  type.Field("token", &Self::token);
  type.Method("CreateOnceNotification", &Self::CreateOnceNotification);
  type.Method("CreateOnceNotificationByPlatform", &Self::CreateOnceNotificationByPlatform);
  type.Method("CreateRepeatNotification", &Self::CreateRepeatNotification);
  type.Method("CreateRepeatWeekNotification", &Self::CreateRepeatWeekNotification);
  type.Method("CancelNotification", &Self::CancelNotification);
  type.Method("CancelAllNotifications", &Self::CancelAllNotifications);
  type.Method("GetNextWeekDayTime", &Self::GetNextWeekDayTime);
  type.Method("IsLargeThanOrEqual", &Self::IsLargeThanOrEqual);
  type.Method("GetToken", &Self::GetToken);
  type.Method("SubscribeToTopic", &Self::SubscribeToTopic);
  type.Method("UnSubscribeToTopic", &Self::UnSubscribeToTopic);
  type.Method("ClearAllSubscribeTopic", &Self::ClearAllSubscribeTopic);
  type.Method("SetUserProperty", &Self::SetUserProperty);
}

void Self::Start() {
  // This is the starting value; the `TokenReceived` handler below replaces it whenever the
  // platform issues a token.
  token = RemoteNotificationInstance::ReadToken();
  manager = Owner().GetComponent<host::NotificationScheduler>();
  // The channel is set up before the handlers are added and before anything can be scheduled
  // through `manager`.
  manager->Initialize({.id = "localNotification",
                       .name = "local notification",
                       .description = "local notification",
                       .shows_badge = true,
                       .vibrates = true,
                       .pops_up = true,
                       .public_on_lock_screen = true});
  manager->Delivered.Add(Guarded(this, &Self::LocalNotificationDelivered));
  manager->Expired.Add(Guarded(this, LogsId("LocalNotificationExpired")));
  host::NotificationCenter& platform = *manager->Platform();
  // These two events belong to the platform's centre and not to a component of this object, so
  // their subscriptions are kept for `OnDestroy` to remove.
  remoteSubscription = platform.RemoteReceived.Add(Guarded(this, LogsId("RemoteNotificationReceived")));
  tokenSubscription = platform.TokenReceived.Add(Guarded(this, [this](Text received) { token = received; }));
  // The returned id is ignored: a notification found at start-up is logged but sends no analytics
  // event. Only a resume does that.
  LogLastNotification();
}

void Self::OnDestroy() {
  // The centre is reached through `Current()`, so this does not depend on the scheduler component
  // still being there.
  host::NotificationCenter::Current().RemoteReceived.Remove(remoteSubscription);
  host::NotificationCenter::Current().TokenReceived.Remove(tokenSubscription);
}

void Self::LocalNotificationDelivered(const Notification& notification) {
  // There is room for one id, and a later delivery replaces one that `Update` has not yet logged.
  deliveredLocalNotification = notification.id;
  deliveryFrame = host::Time::FrameCount();
  SharedLog::Info("LocalNotificationDelivered ---{}", notification.id);
}

void Self::Update() {
  // If the delivery came in frame 100, an update in frame 100 returns here and the one in frame
  // 101 logs it. The exchange below empties the field, so each stored id is logged once.
  if (!deliveredLocalNotification || host::Time::FrameCount() == deliveryFrame) return;
  SharedLog::Info("LocalNotificationReceived ---{}", *std::exchange(deliveredLocalNotification, std::nullopt));
}

void Self::OnApplicationPause(bool paused) {
  if (paused) return;
  if (const std::optional<int> id = LogLastNotification()) NuvoSDK::SetEvent(EventName(*id));
}

std::optional<int> Self::LogLastNotification() const {
  // A pause or resume can be handled without a scheduler, so a null `manager` counts as no
  // notification.
  const std::optional<Notification> last = manager ? manager->LastOpened() : std::nullopt;
  if (!last) return std::nullopt;
  SharedLog::Info("NotificationManager GetLastNotification : {}", last->id);
  return last->id;
}

// Builds a notification without scheduling it. It gives nothing when there is no scheduler or when
// the scheduler creates none, and callers must test for that.
std::optional<Notification> Self::Make(Text id, Text title, Text subTitle, Text body, int badge,
                                       DateTime localFireTime) const {
  std::optional<Notification> notification = manager ? manager->Create() : std::nullopt;
  if (!notification) return std::nullopt;
  // The id is parsed only once a notification exists, so a bad id throws here but passes unnoticed
  // while there is no scheduler.
  notification->id = Required(host::ParseInt(id), id);
  notification->title = title;
  notification->subtitle = subTitle;
  notification->body = body;
  notification->badge = badge;
  notification->delivery_time = localFireTime.Moment();
  return notification;
}

void Self::CreateOnceNotification(Text id, Text title, Text subTitle, Text body, int badge, DateTime localFireTime) {
  SharedLog::Info("create repeat notification : {}", localFireTime.Format(kDashedTime));
  const std::optional<Notification> notification = Make(id, title, subTitle, body, badge, localFireTime);
  if (!notification) return;
  // This goes through the scheduler component, whereas `CreateOnceNotificationByPlatform` hands
  // the notification straight to the platform. `Make` has returned a value, so `manager` is not
  // null.
  manager->Schedule(*notification);
  SharedLog::Info("notification : {}", notification->ToString());
}

void Self::CreateOnceNotificationByPlatform(Text id, Text title, Text subTitle, Text body, int badge,
                                            DateTime localFireTime) {
  SharedLog::Info("create repeat notification : {}", localFireTime.Format(kPlainTime));
  const std::optional<Notification> notification = Make(id, title, subTitle, body, badge, localFireTime);
  if (!notification) return;
  manager->Platform()->Schedule(*notification);
  SharedLog::Info("notification : {}", notification->ToString());
}

void Self::CreateRepeatNotification(Text id, Text title, Text subTitle, Text body, int badge, DateTime localFireTime,
                                    Text repeatInterval) {
  SharedLog::Info("create repeat notification : {}{}{}", id, title, localFireTime.Format(kPlainTime));
  const std::optional<Notification> notification = Make(id, title, subTitle, body, badge, localFireTime);
  // Here a notification that could not be made leaves a log line; the weekly form passes over it
  // silently.
  notification ? ScheduleRepeating(*notification, repeatInterval) : SharedLog::Info("noticication is null");
}

void Self::CreateRepeatWeekNotification(Text id, Text title, Text subTitle, Text body, int badge,
                                        DateTime localFireTime, Text repeatInterval) {
  SharedLog::Info("create repeat notification : {}{}{} repeatInterval：{}", id, title,
                  localFireTime.Format(kDashedTime), repeatInterval);
  const std::optional<Notification> notification = Make(id, title, subTitle, body, badge, localFireTime);
  if (notification) ScheduleRepeating(*notification, repeatInterval);
}

// Takes the notification by value, because it adds the interval to its own copy. Callers must have
// a result from `Make`, which also proves that `manager` is set.
void Self::ScheduleRepeating(Notification notification, Text repeatInterval) const {
  // Sixty-four bits are needed: 30 days are 2,592,000,000 ms, more than a 32-bit int holds. A bad
  // interval throws before the platform sees the notification.
  notification.repeat_interval = std::chrono::milliseconds(Required(host::ParseInt64(repeatInterval), repeatInterval));
  manager->Platform()->Schedule(notification);
  SharedLog::Info("repeat notification : {}", notification.ToString());
}

void Self::CancelNotification(int notificationId) const {
  // Before `Start` has run there is no scheduler to ask, and the request is dropped.
  if (manager) manager->Cancel(notificationId);
}

void Self::CancelAllNotifications() const {
  if (manager) manager->CancelAll();
}

DateTime Self::GetNextWeekDayTime(int weekDay, int hour, int min) const {
  // Only the day is checked here; `hour` and `min` go into the `DateTime` as given.
  if (weekDay < 0 || weekDay >= kDaysOfWeek) throw std::out_of_range("a day of the week is from 0 to 6");
  const DateTime now = DateTime::Of(host::WallClock::Now());
  const DateTime today{now.year, now.month, now.day, hour, min};
  // Adding 7 keeps the left side of the remainder from going negative. On a Wednesday (3), Monday
  // (1) gives (1 - 3 + 7) % 7 = 5 days ahead, and Wednesday itself gives 0.
  const DateTime next = today.AddDays((weekDay - now.WeekDay() + kDaysOfWeek) % kDaysOfWeek);
  // Zero days ahead may be a time already past. On a Wednesday at 10:00, a request for Wednesday
  // 9:00 moves on by a week, and so does one for exactly the present moment.
  return next > now ? next : next.AddDays(kDaysOfWeek);
}

// This asks the remote instance and does not read the `token` field, so the two may differ.
std::string Self::GetToken() const { return Remote().GetToken(); }

void Self::SubscribeToTopic(Text topic) const { Remote().SubscribeToTopic(topic); }

void Self::UnSubscribeToTopic(Text topic) const { Remote().UnSubscribeToTopic(topic); }

void Self::ClearAllSubscribeTopic() const { Remote().ClearAllSubscribeTopic(); }

void Self::SetUserProperty(Text key, Text value) const { Remote().SetUserProperty(key, value); }
