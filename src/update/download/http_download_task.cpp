#include "update/download/http_download_task.h"

#include <algorithm>
#include <filesystem>
#include <optional>

#include "engine/config/web_timeouts.h"
#include "engine/files/file_util.h"
#include "host/base/log.h"
#include "host/io/digest.h"
#include "host/io/http_client.h"
#include "update/download/target_claim.h"

namespace ZephonEngine {
namespace {

/// How far a decompressed body may run past the size that the caller expects. That size is only a guide, and can be
/// wrong while the digest is right; but a small answer can expand a thousandfold, and must not fill the phone's
/// storage.
constexpr std::int64_t kInflatedBodyHeadroom = std::int64_t{256} << 20;

/// A body that inflates past any file that the caller may expect.
class BodyTooLong : public host::WebError {
 public:
  explicit BodyTooLong(std::int64_t limit)
      : WebError(host::WebExceptionStatus::Other, fmt::format("The body is longer than the {} bytes allowed", limit)) {}
};

/// The most that the progress shows before the end: it rounds to 99.99%, and stays below every step that waits for 1.
constexpr float kShortOfWhole = 0.9999f;

}  // namespace

float DownloadFraction(std::int64_t brought, std::int64_t stated, bool arrived) {
  if (arrived) return 1;
  // A stated size that is none, or less than none, says nothing of how much is still to come.
  if (stated <= 0 || brought <= 0) return 0;
  const double fraction = static_cast<double>(brought) / static_cast<double>(std::max(stated, brought));
  return std::min(static_cast<float>(fraction), kShortOfWhole);
}

HttpDownloadTask::HttpDownloadTask(std::string internelURL, std::string localFilePath, std::string md5,
                                   std::int64_t filesize, std::string internetProxy)
    : m_FileSize(filesize),
      m_MD5(std::move(md5)),
      m_FileName(std::move(localFilePath)),
      m_URL(std::move(internelURL)),
      m_InternetProxy(std::move(internetProxy)) {
  if (m_URL.empty()) host::Log::Error("HttpDownloadTask internelURL is null or empty");
  if (m_FileName.empty()) host::Log::Error("HttpDownloadFilesTask localFilePath is null or empty");
}

void HttpDownloadTask::ThreadFunc() {
  m_Success = false;
  // Asked for the temporary name, since a target without an extension would be taken for the folder itself.
  if (!FileUtil::CreateDirectory(TemporaryName())) {
    return Fail(fmt::format("Can Not Create Directory For {}", m_FileName));
  }

  const TargetClaim claim(m_FileName);
  for (int attempt = 0; attempt < EngineConfig::Web_Retry_Count; ++attempt) {
    if (!claim.Held() || host::World::StopToken().stop_requested()) return;
    if (Attempt()) {
      m_Error.clear();
      m_Success = true;
      return;
    }
  }
  Fail(fmt::format("Failed UnKnown Download {} at {}", m_FileName, m_URL));
}

bool HttpDownloadTask::Attempt() {
  m_DownloadSize = 0;
  host::Log::Info("Thread {} Request Download File From {}", host::WorkerPool::ThreadNumber(), m_URL);
  try {
    const std::string digest = FetchToTemporary();
    if (digest == m_MD5) {
      std::filesystem::rename(TemporaryName(), m_FileName);
      return true;
    }
    m_Error = fmt::format("Check Md5 {0}__{2} Failed from {1}__{3}", TemporaryName(), m_URL, digest, m_MD5);
  } catch (const std::exception& failure) {
    if (const auto* web = dynamic_cast<const host::WebError*>(&failure)) m_WebExceptionStatus = web->Status();
    m_Error = fmt::format("Http Download {} Failed for {}", m_URL, failure.what());
  }
  host::Log::Warning("{}", m_Error);
  return false;
}

std::string HttpDownloadTask::FetchToTemporary() {
  const host::HttpRequest request{.url = m_URL,
                                  .response_timeout = WebTimeouts::Current().response,
                                  .read_timeout = WebTimeouts::Current().read_write,
                                  .proxy = m_InternetProxy,
                                  .decompress = EngineConfig::Instance().Web_GZip,
                                  .max_block_size = EngineConfig::Web_Buffer_Size};
  const std::optional<std::int64_t> limit = BodyLimit(request.decompress);
  const bool verify = !m_MD5.empty();
  std::optional<host::OutputFile> file;
  host::Md5 md5;
  try {
    host::HttpClient::Stream(
        request,
        [&](const host::HttpHead&) {
          file.emplace(TemporaryName());
          return true;
        },
        [&](std::string_view block) {
          if (limit && std::ssize(block) > *limit - m_DownloadSize) throw BodyTooLong(*limit);
          file->Write(block);
          if (verify) md5.Add(block);
          const std::int64_t written = m_DownloadSize += std::ssize(block);
          if (written > m_FurthestSize) m_FurthestSize = written;
        });
  } catch (const BodyTooLong&) {
    // What came is no part of the file, so none of it stays behind, not even after the last attempt.
    file.reset();
    std::error_code ignored;
    std::filesystem::remove(TemporaryName(), ignored);
    throw;
  }
  file->Close();
  return verify ? host::ToHex(md5.Finish(), host::HexCase::Upper) : "";
}

std::optional<std::int64_t> HttpDownloadTask::BodyLimit(bool decompress) const {
  // Without decompression the body is as long as what the server took the trouble to send.
  if (!decompress) return std::nullopt;
  return std::max<std::int64_t>(m_FileSize, 0) + kInflatedBodyHeadroom;
}

std::string HttpDownloadTask::TemporaryName() const { return m_FileName + EngineConfig::Tmp_File_Suffix; }

void HttpDownloadTask::Fail(std::string error) {
  m_Error = std::move(error);
  host::Log::Error("{}", m_Error);
}

}  // namespace ZephonEngine
