#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/tasks/asyn_task.h"
#include "host/io/web_error.h"

namespace ZephonEngine {

/// How far a download has come, from 0 to 1: `brought` bytes over the `stated` size, where a download that runs past
/// that size counts at what it has brought so far. It is 1 only once the download has `arrived`, and until then it
/// stays short of what would show as 100%; without a stated size to measure by it stays 0. It grows with `brought`.
float DownloadFraction(std::int64_t brought, std::int64_t stated, bool arrived);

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
  /// Measured by the attempt that came furthest, so that a retry does not set it back.
  float Process() const { return DownloadFraction(m_FurthestSize, m_FileSize, IsDone() && m_Success); }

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
  /// The most bytes that any attempt has written.
  std::atomic<std::int64_t> m_FurthestSize{0};
  std::atomic<bool> m_Success{false};
  std::atomic<host::WebExceptionStatus> m_WebExceptionStatus{host::WebExceptionStatus::Success};
  std::string m_Error;
};

}  // namespace ZephonEngine
