#include "update/utils/file_downloader.h"

#include <filesystem>

#include "host/base/files.h"
#include "host/base/log.h"
#include "host/io/resume_download.h"
#include "update/logging/separater_download_logger.h"

namespace com::quorra::utils {
namespace {

constexpr std::size_t kChunkSize = 5120;

std::int64_t MillisecondsSince1970() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::optional<std::int64_t> AnnouncedLength(const host::HttpRequest& request) {
  std::optional<std::int64_t> length;
  const auto decline = [&](const host::HttpHead& head) {
    length = head.content_length;
    return false;
  };
  host::HttpClient::Stream(request, decline, [](std::string_view) {});
  return length;
}

}  // namespace

bool FileDownloader::download(const std::string& fileName, std::string url, const DownLoadCompleteHandler& handler,
                              const DownLoadProgressHandler& progressHandler, bool forceDeleteOld, bool timeSign) {
  SeparaterDownloadLogger::LogWithColor("down load cur Url = " + url);
  SeparaterDownloadLogger::LogWithColor("down load to file name = " + fileName);
  if (forceDeleteOld || !host::FileExists(fileName)) host::WriteFile(fileName, "");
  if (timeSign) url += fmt::format("?{}", MillisecondsSince1970());

  bool success = true;
  try {
    Transfer(
        fileName, url, progressHandler ? progressHandler : [](std::int64_t) {});
  } catch (const std::exception& error) {
    host::Log::Info("Load Error!!!{}url:{}", error.what(), url);
    success = false;
  }
  if (handler) handler(success);
  return success;
}

void FileDownloader::Transfer(const std::string& fileName, const std::string& url,
                              const DownLoadProgressHandler& progress) {
  std::stop_source stop = RenewStop();
  const std::stop_callback onCancel(_cancel, [&] { stop.request_stop(); });
  const host::HttpRequest request{.url = url, .max_block_size = kChunkSize, .cancel = stop.get_token()};

  const auto present = static_cast<std::int64_t>(std::filesystem::file_size(fileName));
  const bool complete = AnnouncedLength(request) == present;
  if (present > 0 && (complete || sendFirstProgress)) progress(present);
  if (complete) return;

  const auto start = [&](const host::DownloadSpan& span) {
    if (present > 0) _downloadSize = span.first;
    _fileFullSize = span.end.value_or(0);
  };
  host::ResumeDownload(request, fileName, start, [&](std::int64_t bytes) { progress(_downloadSize += bytes); });
}

std::stop_source FileDownloader::RenewStop() {
  const std::lock_guard lock(_stopMutex);
  return _stop = std::stop_source();
}

void FileDownloader::StopDownload() {
  const std::lock_guard lock(_stopMutex);
  _stop.request_stop();
}

}  // namespace com::quorra::utils
