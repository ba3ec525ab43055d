#pragma once

#include "host/device/notification_center.h"
#include "host/scene/component.h"

namespace host {

/// The app's side of notifications: it schedules them on its channel, and tells when they fall due. Until it has been
/// initialised it makes, schedules and cancels nothing. Main thread only.
class NotificationScheduler final : public Component {
 public:
  void Initialize(NotificationChannel channel);

  /// Null until it has been initialised.
  NotificationCenter* Platform() const { return channel_ ? &NotificationCenter::Current() : nullptr; }

  std::optional<Notification> Create() const;
  void Schedule(Notification notification) const;
  void Cancel(int id) const;
  void CancelAll() const;

  /// The one whose tap last brought the app up.
  std::optional<Notification> LastOpened() const;

  /// It fell due while the app was in the foreground.
  Event<const Notification&> Delivered;
  /// It fell due while the app was paused; raised on the return.
  Event<const Notification&> Expired;

 private:
  void Update() override;
  void OnApplicationPause(bool paused) override;

  void RaiseForDue(const Event<const Notification&>& event) const;

  std::optional<std::string> channel_;
  bool paused_ = false;
};

}  // namespace host
