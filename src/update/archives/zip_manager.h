#pragma once

#include <atomic>
#include <stop_token>
#include <string>

namespace host {
class ZipWriter;
}

/// Zip archives to and from files. Every failure is thrown. Any thread, but one counted folder archive at a time.
class ZipManager {
 public:
  /// Extracts into the folder, or into the current one for "". It stops at a damaged entry, at one whose name would
  /// lead outside the folder, when asked to and when the world ends; the entries before stay, and no file is left
  /// half written.
  static void UnZip(const std::string& zipedFile, const std::string& strDirectory, bool overWrite,
                    std::stop_token stop = {});

  /// The one entry is named after the file, without its folder.
  static void ZipFile(const std::string& fileToZip, const std::string& zipedFile);
  /// The level is 0 to 9. The block size must be positive, and has no effect on the archive.
  static void ZipFile(const std::string& fileToZip, const std::string& zipedFile, int compressionLevel, int blockSize);

  /// Entries are named relative to the folder, with "/". Folders get no entry, and links to folders are not followed.
  static void ZipFileDirectory(const std::string& strDirectory, const std::string& zipedFile);
  /// The same, with progress for another thread to read from the two counters.
  static void ZipFileDirectory(const std::string& strDirectory, const std::string& zipedFile, int pfileCount);
  /// Adds all below the folder, with `parentPath` in front of each name.
  static void ZipSetp(const std::string& strDirectory, host::ZipWriter& s, const std::string& parentPath);

  /// The files taken in so far by the latest counted archive.
  static int getZipFileIndex();
  /// What the caller expects that to reach; 0 once the archive is done.
  static int getZipFileCount();

 private:
  std::atomic<int> zipIndex{0};
  std::atomic<int> zipFileCount{0};
};
