#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "host/base/event.h"

namespace host {

struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
  bool shows_badge = false;
  bool vibrates = false;
  bool shows_lights = false;
  bool high_priority = false;
  bool pops_up = false;
  bool public_on_lock_screen = false;
};

struct Notification {
  std::string ToString() const;

  int id = 0;
  std::string channel;
  std::string title;
  std::string subtitle;
  std::string body;
  int badge = 0;
  std::chrono::sys_seconds delivery_time;
  /// Zero or less delivers it once.
  std::chrono::milliseconds repeat_interval{0};
};

/// The phone's side of notifications: what is scheduled against the `WallClock`, what shows, and what the player last
/// opened. It outlives scenes and restarts, but not the process. Main thread only.
class NotificationCenter {
 public:
  /// By id.
  using Notifications = std::map<int, Notification>;

  static NotificationCenter& Current();

  /// Replaces a channel of the same id.
  void AddChannel(NotificationChannel channel);
  const NotificationChannel* FindChannel(const std::string& id) const;

  /// Replaces a scheduled one of the same id. Throws `std::invalid_argument` when its channel is unknown.
  void Schedule(Notification notification);
  void Cancel(int id) { scheduled_.erase(id); }
  void CancelAll() { scheduled_.clear(); }
  const Notifications& Scheduled() const { return scheduled_; }

  /// Shows those whose time has come, and gives them. A repeating one shows once however many turns were missed.
  std::vector<Notification> ShowDue();
  const Notifications& Shown() const { return shown_; }
  void DismissAll() { shown_.clear(); }

  /// The player taps one that shows. False when none of that id does.
  bool Open(int id);
  const std::optional<Notification>& LastOpened() const { return last_opened_; }

  // Raised by whatever stands for the push service.
  Event<const Notification&> RemoteReceived;
  Event<const std::string&> TokenReceived;

 private:
  std::map<std::string, NotificationChannel> channels_;
  Notifications scheduled_;
  Notifications shown_;
  std::optional<Notification> last_opened_;
};

}  // namespace host
