#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <stop_token>
#include <string>

namespace com::quorra::utils {

using DownLoadCompleteHandler = std::function<void(bool success)>;
using DownLoadProgressHandler = std::function<void(std::int64_t bytes)>;

/// A blocking download of one URL into one file, which can go on from a partial file. It serves one download at a time,
/// on any thread, and calls both handlers there; other threads may stop it and read the sizes.
class FileDownloader {
 public:
  /// `cancel` ends every download of this downloader, also one that has yet to start.
  explicit FileDownloader(std::stop_token cancel = {}) : _cancel(std::move(cancel)) {}

  /// Gives what `handler` is given. A failed transfer is logged and keeps its bytes; a file or folder that cannot be
  /// prepared is thrown. `timeSign` adds the time as a query, to get past caches.
  bool download(const std::string& fileName, std::string url, const DownLoadCompleteHandler& handler = {},
                const DownLoadProgressHandler& progressHandler = {}, bool forceDeleteOld = true, bool timeSign = true);

  /// The running download ends as a failure.
  void StopDownload();

  /// Whether the bytes already present are reported before a file is continued.
  void setSendFirstProgress(bool send) { sendFirstProgress = send; }

  /// It adds up over the downloads of one downloader, except where a file is continued.
  std::int64_t downloadSize() const { return _downloadSize; }
  /// 0 when the server announced no length.
  std::int64_t fileFullSize() const { return _fileFullSize; }

 private:
  std::stop_source RenewStop();
  void Transfer(const std::string& fileName, const std::string& url, const DownLoadProgressHandler& progress);

  const std::stop_token _cancel;
  std::atomic<std::int64_t> _downloadSize{0};
  std::atomic<std::int64_t> _fileFullSize{0};
  bool sendFirstProgress = true;
  std::mutex _stopMutex;
  std::stop_source _stop;
};

}  // namespace com::quorra::utils
