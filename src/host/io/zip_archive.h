#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "host/base/files.h"

struct zip;
struct zip_source;

namespace host {

/// An archive is missing, damaged or cannot be written. The message names it.
class ZipError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct ZipEntry {
  /// As the archive gives it: check it with `StaysInside` before it joins a path. A folder's ends with "/".
  std::string name;
  std::uint64_t size = 0;
  std::uint64_t index = 0;
};

/// An open zip archive. Any thread may use it; reads take turns. Every failure is a `ZipError`.
class ZipReader {
 public:
  /// The archive that begins `offset` bytes into the file, which stays open.
  static std::unique_ptr<ZipReader> FromFile(const std::string& path, std::uint64_t offset = 0);
  /// `name` is for error messages.
  static std::unique_ptr<ZipReader> FromMemory(std::string bytes, std::string name = "archive");

  /// In archive order.
  const std::vector<ZipEntry>& Entries() const { return entries_; }
  /// Null when there is none of exactly that name.
  const ZipEntry* Find(std::string_view name) const;

  std::string Read(const ZipEntry& entry) const;
  /// The checksum is compared last, so the sink may have had bytes of a damaged entry by the time this throws. The
  /// sink must not call this reader.
  void Stream(const ZipEntry& entry, BlockSink sink) const;

 private:
  ZipReader(std::string name, std::string bytes);

  void Open(zip_source* source);

  const std::string name_;
  const std::string bytes_;
  mutable std::mutex mutex_;
  std::unique_ptr<zip, void (*)(zip*)> archive_;
  std::vector<ZipEntry> entries_;
};

/// Builds a zip archive in memory, or straight into a file. The same entries in the same order give the same bytes,
/// whichever way they come and go, unless they are dated. One thread at a time. Every failure is a `ZipError`.
class ZipWriter {
 public:
  static constexpr int kStore = 0;
  static constexpr int kDefaultLevel = 6;
  static constexpr int kBestLevel = 9;

  /// With `Now`, entries carry the local time at which they were added.
  enum class Dates { Fixed, Now };

  explicit ZipWriter(Dates dates = Dates::Fixed);
  /// Writes `header` and then the archive into the file at `path`, which `Finish` creates or truncates. Neither the
  /// archive nor its entries are held in memory. A failure may leave the file behind, for the caller to remove.
  ZipWriter(std::string path, std::string header, Dates dates = Dates::Fixed);

  void Add(const std::string& name, std::string bytes, int level = kDefaultLevel);
  /// The entry's bytes are read from the file while `Finish` writes the archive, so it must not change until then.
  void AddFile(const std::string& name, const std::string& path, int level = kDefaultLevel);

  /// The archive's bytes, or nothing when it went into a file. The writer takes nothing more.
  std::string Finish();

 private:
  zip* Archive() const;
  void AddSource(const std::string& name, zip_source* source, int level);

  const Dates dates_;
  /// Empty for an archive in memory.
  const std::string path_;
  const std::string header_;
  std::deque<std::string> contents_;
  std::unique_ptr<zip_source, void (*)(zip_source*)> output_;
  std::unique_ptr<zip, void (*)(zip*)> archive_;
};

}  // namespace host
