#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

#include <sys/stat.h>

namespace services {

/// A file open for reading, closed with the last of its holders.
struct OpenFile {
  OpenFile(int descriptor, std::uint64_t size) : descriptor(descriptor), size(size) {}
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  ~OpenFile();

  const int descriptor;
  const std::uint64_t size;
};

/// What gzip of a body looks at to see whether it pays.
constexpr std::size_t kGzipSampleSize = 32 * 1024;

/// Whether gzip takes at least a tenth off these first bytes of a body, and so is worth its while for the body.
bool GzipPays(std::string_view sample);

/// Compressed copies of the files that a server sends with gzip, each made once for each version of its file on a
/// thread of its own, so that no connection's thread spends its time compressing and no answer waits for it: until
/// its copy is ready, a file goes out as it is. A file gets a copy where gzip takes at least a tenth off its first
/// block (`GzipPays`). The copies are unnamed temporary files, bounded in number and in bytes together; the least
/// recently sent go first. Any thread may call it.
class GzipCopies {
 public:
  GzipCopies() = default;
  GzipCopies(const GzipCopies&) = delete;
  GzipCopies& operator=(const GzipCopies&) = delete;
  /// Waits for no copy: the one being made is given up.
  ~GzipCopies();

  /// The ready copy of the file at `path` as `status` describes it now. Otherwise none, and a copy is made, unless gzip
  /// does not pay for that version or too many wait already.
  std::shared_ptr<const OpenFile> Find(const std::string& path, const struct stat& status);

 private:
  /// Another file at that path, or the same one written to, is another version.
  struct Version {
    auto operator<=>(const Version&) const = default;

    dev_t device;
    ino_t inode;
    off_t size;
    std::int64_t modified;
    std::int64_t changed;
  };

  struct Entry {
    /// None while it is being made, or where the file goes as it is.
    std::shared_ptr<const OpenFile> copy;
    bool waiting = true;
    /// A failure that may pass, such as a lack of descriptors or of disk, is tried again after a while.
    std::chrono::steady_clock::time_point expires = std::chrono::steady_clock::time_point::max();
    std::uint64_t last_use = 0;
  };

  struct Job {
    std::string path;
    Version version;
  };

  /// What making a copy came to.
  struct Made {
    enum class Outcome { Copy, Plain, Changed, Failed };
    Outcome outcome;
    std::shared_ptr<const OpenFile> copy;
  };

  static Version VersionOf(const struct stat& status);
  void Work();
  Made Make(const Job& job) const;
  /// Under the lock.
  void Evict();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::map<Version, Entry> entries_;
  std::deque<Job> jobs_;
  std::atomic<bool> stopping_ = false;
  std::uint64_t uses_ = 0;
  std::uint64_t bytes_ = 0;
  std::thread worker_;
};

}  // namespace services
