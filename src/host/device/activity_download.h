#pragma once

#include <string>

#include "host/io/serial_worker.h"

namespace host {

/// The activity's "HttpDownload": it fetches a file in the background, going on from what is there, and answers a scene
/// object through messages. Main thread only.
class ActivityDownload {
 public:
  struct Order {
    std::string receiver;
    /// Sent now and then, with the number of bytes that the file has.
    std::string progress_message;
    /// Sent last, with "true" or "false".
    std::string complete_message;
    std::string path;
    std::string url;
  };

  /// There is one transfer at a time: one that is still under way ends without an answer.
  static void Start(Order order);

  void Shutdown() { worker_.Stop(); }

 private:
  SerialWorker worker_;
};

}  // namespace host
