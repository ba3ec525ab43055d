#pragma once

#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace host {

/// The thread that made the `World`, and the way back to it from any other.
class MainThread {
 public:
  static bool IsCurrent();

  /// Runs `action` on the main thread at the start of the next frame, in posting order. Any thread may call it.
  static void Post(std::function<void()> action);

  /// Runs what has been posted so far. The frame loop calls it.
  static void RunPosted();

 private:
  const std::thread::id id_ = std::this_thread::get_id();
  std::mutex mutex_;
  std::vector<std::function<void()>> posted_;
};

}  // namespace host
