/*
 * Passes an app's requests on to the `NotificationCenter` once `Initialize` has set the channel;
 * before that `Platform()` is null and they do nothing. While the app runs, `Update` raises
 * `Delivered` for what falls due. During a pause it holds back, and the return raises `Expired`
 * instead.
 */
#include "host/device/notification_scheduler.h"

namespace host {

void NotificationScheduler::Initialize(NotificationChannel channel) {
  // The id is copied before the channel is moved away.
  channel_ = channel.id;
  Platform()->AddChannel(std::move(channel));
}

std::optional<Notification> NotificationScheduler::Create() const {
  return channel_ ? std::optional(Notification{.channel = *channel_}) : std::nullopt;
}

void NotificationScheduler::Schedule(Notification notification) const {
  if (Platform()) Platform()->Schedule(std::move(notification));
}

void NotificationScheduler::Cancel(int id) const {
  if (Platform()) Platform()->Cancel(id);
}

void NotificationScheduler::CancelAll() const {
  if (Platform()) Platform()->CancelAll();
}

std::optional<Notification> NotificationScheduler::LastOpened() const {
  return Platform() ? Platform()->LastOpened() : std::nullopt;
}

void NotificationScheduler::Update() {
  if (!paused_) RaiseForDue(Delivered);
}

void NotificationScheduler::OnApplicationPause(bool paused) {
  // Raises just on the change from paused to running; a resume without a pause before it does
  // nothing.
  if (std::exchange(paused_, paused) && !paused) RaiseForDue(Expired);
}

void NotificationScheduler::RaiseForDue(const Event<const Notification&>& event) const {
  if (!Platform()) return;
  // `ShowDue` gives a list of its own, so handlers may schedule or cancel during the loop.
  for (const Notification& notification : Platform()->ShowDue()) event.Raise(notification);
}

}  // namespace host
