#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/tasks/asyn_task.h"
#include "host/io/web_error.h"

namespace ZephonEngine {

/// `done` over `total`; 0 when the total is.
inline float DownloadFraction(std::int64_t done, std::int64_t total) {
  return total == 0 ? 0 : static_cast<float>(static_cast<double>(done) / static_cast<double>(total));
}

/// A worker job that fetches one URL into one file, in up to `Web_Retry_Count` attempts. The body goes to the target's
/// name plus ".tmp", and takes the target's place, by one rename, only when it is whole and verified. Call it on the
/// main thread.
class HttpDownloadTask final : public AsynTask {
 public:
  /// `md5` is in upper case, or empty for no check. `filesize` serves the progress; while decompression is switched on,
  /// a body may run past it only by a fixed headroom. An empty proxy means none.
  HttpDownloadTask(std::string internelURL, std::string localFilePath, std::string md5, std::int64_t filesize,
                   std::string internetProxy);

  const std::string& FileName() const { return m_FileName; }
  const std::string& URL() const { return m_URL; }
  const std::string& MD5() const { return m_MD5; }
  std::int64_t FileSize() const { return m_FileSize; }

  /// The bytes written in the current attempt.
  std::int64_t DownloadSize() const { return m_DownloadSize; }
  std::int64_t Processbytes() const { return m_DownloadSize; }
  float Process() const { return DownloadFraction(m_DownloadSize, m_FileSize); }

  bool Success() const { return m_Success; }
  /// Empty while the job runs, and after a success.
  std::string Error() const { return IsDone() ? m_Error : ""; }
  /// Of the last attempt that the HTTP client failed, even when a later one succeeded.
  host::WebExceptionStatus TaskWebExceptionStatus() const { return m_WebExceptionStatus; }

 private:
  void ThreadFunc() override;
  bool Attempt();
  /// Gives the digest of what it wrote, or nothing when none is expected.
  std::string FetchToTemporary();
  /// The most bytes that the file may come to; none when that is up to the server.
  std::optional<std::int64_t> BodyLimit(bool decompress) const;
  std::string TemporaryName() const;
  void Fail(std::string error);

  const std::int64_t m_FileSize;
  const std::string m_MD5;
  const std::string m_FileName;
  const std::string m_URL;
  const std::string m_InternetProxy;
  std::atomic<std::int64_t> m_DownloadSize{0};
  std::atomic<bool> m_Success{false};
  std::atomic<host::WebExceptionStatus> m_WebExceptionStatus{host::WebExceptionStatus::Success};
  std::string m_Error;
};

}  // namespace ZephonEngine
