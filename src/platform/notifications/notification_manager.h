#pragma once

#include <optional>
#include <string>

#include "host/device/date_time.h"
#include "host/device/notification_scheduler.h"

/// The scripts' local notifications, and their way to push messaging. It also reports the notification that brought the
/// app back as an analytics event. It needs a `host::NotificationScheduler` on its object, and schedules nothing before
/// its first frame. Main thread only.
class NotificationManager final : public host::Component {
 public:
  using Text = const std::string&;

  static void Describe(host::Type<NotificationManager>& type);

  // An id or interval that is no whole number, or a time that does not exist, is thrown before anything is scheduled.
  // The interval is in milliseconds. The two forms of each pair differ only in their log lines.
  void CreateOnceNotification(Text id, Text title, Text subTitle, Text body, int badge, host::DateTime localFireTime);
  void CreateOnceNotificationByPlatform(Text id, Text title, Text subTitle, Text body, int badge,
                                        host::DateTime localFireTime);
  void CreateRepeatNotification(Text id, Text title, Text subTitle, Text body, int badge, host::DateTime localFireTime,
                                Text repeatInterval);
  void CreateRepeatWeekNotification(Text id, Text title, Text subTitle, Text body, int badge,
                                    host::DateTime localFireTime, Text repeatInterval);

  void CancelNotification(int notificationId) const;
  void CancelAllNotifications() const;

  /// The next time that lies ahead. `weekDay` is from 0 for Sunday to 6.
  host::DateTime GetNextWeekDayTime(int weekDay, int hour, int min) const;
  bool IsLargeThanOrEqual(host::DateTime a, host::DateTime b) const { return a >= b; }

  // These throw while there is no `RemoteNotificationInstance`.
  std::string GetToken() const;
  void SubscribeToTopic(Text topic) const;
  void UnSubscribeToTopic(Text topic) const;
  void ClearAllSubscribeTopic() const;
  void SetUserProperty(Text key, Text value) const;

  std::string token;

 private:
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;

  std::optional<host::Notification> Make(Text id, Text title, Text subTitle, Text body, int badge,
                                         host::DateTime localFireTime) const;
  void ScheduleRepeating(host::Notification notification, Text repeatInterval) const;
  void LocalNotificationDelivered(const host::Notification& notification);
  std::optional<int> LogLastNotification() const;

  host::Ref<host::NotificationScheduler> manager;
  /// The id of one that was delivered while the app ran, kept until the frame after `deliveryFrame`.
  std::optional<int> deliveredLocalNotification;
  int deliveryFrame = 0;
  host::Subscription remoteSubscription{};
  host::Subscription tokenSubscription{};
};
