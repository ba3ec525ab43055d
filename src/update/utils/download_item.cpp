#include "update/utils/download_item.h"

#include <algorithm>
#include <filesystem>

#include "host/base/log.h"
#include "host/io/resume_download.h"
#include "update/folders/file_tool.h"
#include "update/logging/separater_download_logger.h"

namespace {

constexpr std::size_t kBlockSize = 20480;

}  // namespace

DownloadItem::DownloadItem(std::string url, std::string path)
    : srcUrl(std::move(url)),
      savePath(std::move(path)),
      fileNameWithoutExt(std::filesystem::path(srcUrl).stem()),
      fileExt(std::filesystem::path(srcUrl).extension()),
      saveFilePath(savePath + "/" + fileNameWithoutExt + fileExt) {}

void DownloadItem::StartDownload(const Progress&, const Finish&) {
  if (!srcUrl.empty() && !savePath.empty()) FileTool::CreateDirectory(saveFilePath);
}

void HttpDownloadItem::StartDownload(const Progress& progress, const Finish& finish) {
  DownloadItem::StartDownload(progress, nullptr);
  const bool whole = Download(progress);
  isStartDownload = false;
  if (!whole) return SeparaterDownloadLogger::LogWithColor("____   Download interrupt ");
  fileLength = currentLength.load();
  std::filesystem::rename(tempSaveFilePath, saveFilePath);
  if (finish) finish();
}

bool HttpDownloadItem::Download(const Progress& progress) {
  const host::HttpRequest request{.url = srcUrl, .max_block_size = kBlockSize, .cancel = RenewInterrupt()};
  const auto start = [this](const host::DownloadSpan& span) {
    currentLength = span.first;
    fileLength = span.end.value_or(0);
    isStartDownload = true;
  };
  const auto count = [&](std::int64_t bytes) {
    currentLength += bytes;
    if (progress) progress(GetProcess());
    SeparaterDownloadLogger::LogWithColor(fmt::format("_____________________________   Download : {}", GetProcess()));
  };
  try {
    host::ResumeDownload(request, tempSaveFilePath, start, count);
    return true;
  } catch (const std::exception& error) {
    if (!request.cancel.stop_requested()) host::Log::Warning("{} was not fetched: {}", saveFilePath, error.what());
    return false;
  }
}

std::stop_token HttpDownloadItem::RenewInterrupt() {
  const std::lock_guard lock(interruptMutex);
  interrupt = std::stop_source();
  return interrupt.get_token();
}

void HttpDownloadItem::StopDownload() {
  const std::lock_guard lock(interruptMutex);
  interrupt.request_stop();
}

float HttpDownloadItem::GetProcess() const {
  const std::int64_t length = fileLength;
  if (length <= 0) return 0;
  return std::clamp(static_cast<float>(currentLength) / static_cast<float>(length), 0.0f, 1.0f);
}
