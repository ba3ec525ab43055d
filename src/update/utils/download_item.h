#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <stop_token>
#include <string>

/// One file to fetch into a folder, under the last part of its URL.
class DownloadItem {
 public:
  using Progress = std::function<void(float fraction)>;
  using Finish = std::function<void()>;

  DownloadItem(std::string url, std::string path);
  virtual ~DownloadItem() = default;

  /// Here it only makes the folder.
  virtual void StartDownload(const Progress& progress, const Finish& finish);

  const std::string srcUrl;
  const std::string savePath;
  const std::string fileNameWithoutExt;
  /// With its dot.
  const std::string fileExt;
  const std::string saveFilePath;
  /// True while the body is being copied.
  std::atomic<bool> isStartDownload{false};

 protected:
  std::atomic<std::int64_t> fileLength{0};
  std::atomic<std::int64_t> currentLength{0};
};

/// Fetches it over HTTP through a temporary file, from which a later attempt goes on. The transfer blocks the thread
/// that starts it; any other may stop it and read its progress.
class HttpDownloadItem final : public DownloadItem {
 public:
  static constexpr const char* tempFileExt = ".temp";

  using DownloadItem::DownloadItem;

  /// `finish` is called only once the file stands under its name. A failed transfer is logged; a folder or a final
  /// name that cannot be written is thrown.
  void StartDownload(const Progress& progress, const Finish& finish) override;
  /// The copy stops before its next block.
  void StopDownload();
  void Destroy() {}

  /// From 0 to 1; 0 for as long as the length is unknown.
  float GetProcess() const;
  std::int64_t GetCurrentLength() const { return currentLength; }
  std::int64_t GetLength() const { return fileLength; }

  const std::string tempSaveFilePath = savePath + "/" + fileNameWithoutExt + tempFileExt;

 private:
  bool Download(const Progress& progress);
  std::stop_token RenewInterrupt();

  std::mutex interruptMutex;
  std::stop_source interrupt;
};
