/*
 * Moves notifications through three stages: `Schedule` files them by id, `ShowDue` copies those
 * that are due among the shown, and `Open` takes one out of there as the last opened. Time comes
 * from `WallClock`, so setting that clock can make them due.
 */
#include "host/device/notification_center.h"

#include <fmt/core.h>

#include "host/base/world.h"
#include "host/device/date_time.h"

namespace host {

using std::chrono::seconds;

std::string Notification::ToString() const { return fmt::format("{} {}: {}", id, title, body); }

NotificationCenter& NotificationCenter::Current() { return World::Get<NotificationCenter>(); }

void NotificationCenter::AddChannel(NotificationChannel channel) { channels_[channel.id] = channel; }

const NotificationChannel* NotificationCenter::FindChannel(const std::string& id) const {
  const auto found = channels_.find(id);
  return found == channels_.end() ? nullptr : &found->second;
}

void NotificationCenter::Schedule(Notification notification) {
  // Checked first, so a refused notification leaves the one scheduled under its id in place.
  if (!FindChannel(notification.channel)) throw std::invalid_argument("there is no channel " + notification.channel);
  scheduled_[notification.id] = notification;
}

std::vector<Notification> NotificationCenter::ShowDue() {
  if (scheduled_.empty()) return {};
  const std::chrono::sys_seconds now = WallClock::Now();
  std::vector<Notification> due;
  for (auto& [id, notification] : scheduled_) {
    if (notification.delivery_time > now) continue;
    // Copied before the time moves on, so the shown one keeps the time at which it fell due.
    due.push_back(shown_[id] = notification);
    if (notification.repeat_interval.count() <= 0) continue;
    // Whole seconds, and at least one, as the next line divides by it: 1500 ms counts as 1 s, and
    // so does 400 ms.
    const seconds interval = std::max(std::chrono::floor<seconds>(notification.repeat_interval), seconds(1));
    // Skips the missed turns and lands after now: due at 100 s, every 60 s, with now at 250 s, it
    // adds 3 turns and gives 280 s.
    notification.delivery_time += interval * ((now - notification.delivery_time) / interval + 1);
  }
  // Repeating ones now lie in the future, so this drops just the shown ones that do not repeat.
  std::erase_if(scheduled_, [&](const auto& entry) { return entry.second.delivery_time <= now; });
  return due;
}

bool NotificationCenter::Open(int id) {
  const auto shown = shown_.extract(id);
  if (shown) last_opened_ = shown.mapped();
  return !shown.empty();
}

}  // namespace host
