#include "services/gzip_copies.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <optional>
#include <string_view>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

#include "host/io/gzip.h"

namespace services {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::size_t kMaxCopies = 256;
/// What the copies take on the disk together; a copy that would go beyond it alone is not made.
constexpr std::uint64_t kMaxBytes = 256 << 20;
/// Versions beyond these wait for nothing: they go as they are, and a later request asks again.
constexpr std::size_t kMaxJobs = 64;
/// What the compressing thread reads at a time.
constexpr std::size_t kBlockSize = 256 * 1024;
constexpr auto kRetryAfterFailure = std::chrono::seconds(10);

/// Closes the descriptor when it is not given away.
struct Descriptor {
  explicit Descriptor(int given) : number(given) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (number >= 0) ::close(number);
  }
  int Release() { return std::exchange(number, -1); }

  int number;
};

/// A file that is gone with its descriptor; none when the folder for temporary files will not have one.
int NewUnnamedFile() {
  std::error_code error;
  const std::string folder = std::filesystem::temp_directory_path(error).string();
  if (error) return -1;
  const int descriptor = ::open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
  if (descriptor >= 0 || (errno != EOPNOTSUPP && errno != EISDIR)) return descriptor;
  // A file system without unnamed files: a named one, unlinked at once.
  std::string name = folder + "/palemoor-gzip-XXXXXX";
  const int named = ::mkostemp(name.data(), O_CLOEXEC);
  if (named >= 0) ::unlink(name.c_str());
  return named;
}

bool WriteAll(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes.remove_prefix(written);
  }
  return true;
}

/// Up to `count` bytes from `offset`; fewer only at the end of the file. None for a failure.
std::optional<std::string_view> ReadAt(int descriptor, std::uint64_t offset, std::size_t count, std::string& buffer) {
  buffer.resize(count);
  std::size_t got = 0;
  while (got < count) {
    const ssize_t read = ::pread(descriptor, buffer.data() + got, count - got, static_cast<off_t>(offset + got));
    if (read < 0 && errno == EINTR) continue;
    if (read < 0) return std::nullopt;
    if (read == 0) break;
    got += read;
  }
  return std::string_view(buffer).substr(0, got);
}

}  // namespace

bool GzipPays(std::string_view sample) {
  constexpr double kWorthwhileRatio = 0.9;
  return !sample.empty() && static_cast<double>(host::Gzip(sample).size()) < kWorthwhileRatio * sample.size();
}

OpenFile::~OpenFile() { ::close(descriptor); }

GzipCopies::~GzipCopies() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  if (worker_.joinable()) worker_.join();
}

std::shared_ptr<const OpenFile> GzipCopies::Find(const std::string& path, const struct stat& status) {
  const Version version = VersionOf(status);
  const std::lock_guard lock(mutex_);
  if (const auto found = entries_.find(version); found != entries_.end() && found->second.expires > Clock::now()) {
    found->second.last_use = ++uses_;
    return found->second.copy;
  }
  if (jobs_.size() >= kMaxJobs) return nullptr;
  entries_.insert_or_assign(version, Entry{.last_use = ++uses_});
  jobs_.push_back({path, version});
  Evict();
  if (!worker_.joinable()) worker_ = std::thread([this] { Work(); });
  wake_.notify_all();
  return nullptr;
}

GzipCopies::Version GzipCopies::VersionOf(const struct stat& status) {
  constexpr std::int64_t kNanoseconds = 1'000'000'000;
  return {.device = status.st_dev,
          .inode = status.st_ino,
          .size = status.st_size,
          .modified = status.st_mtim.tv_sec * kNanoseconds + status.st_mtim.tv_nsec,
          .changed = status.st_ctim.tv_sec * kNanoseconds + status.st_ctim.tv_nsec};
}

void GzipCopies::Work() {
  std::unique_lock lock(mutex_);
  while (true) {
    wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
    if (stopping_) return;
    const Job job = std::move(jobs_.front());
    jobs_.pop_front();
    lock.unlock();
    Made made = Make(job);
    lock.lock();
    const auto entry = entries_.find(job.version);
    if (entry != entries_.end() && entry->second.waiting) {
      using enum Made::Outcome;
      if (made.outcome == Changed) {
        entries_.erase(entry);
      } else {
        entry->second.waiting = false;
        if (made.outcome == Failed) entry->second.expires = Clock::now() + kRetryAfterFailure;
        if (made.copy) bytes_ += made.copy->size;
        entry->second.copy = std::move(made.copy);
        Evict();
      }
    }
  }
}

GzipCopies::Made GzipCopies::Make(const Job& job) const {
  using enum Made::Outcome;
  const auto failure = [] {
    // For want of descriptors or of disk, which may pass; anything else will not.
    const bool passing = errno == EMFILE || errno == ENFILE || errno == ENOMEM || errno == ENOSPC || errno == EDQUOT;
    return Made{passing ? Failed : Plain};
  };
  const Descriptor input(::open(job.path.c_str(), O_RDONLY | O_CLOEXEC));
  if (input.number < 0) return failure();
  struct stat status {};
  if (::fstat(input.number, &status) != 0) return failure();
  if (VersionOf(status) != job.version) return {Changed};

  std::string buffer;
  const std::optional<std::string_view> sample = ReadAt(input.number, 0, kGzipSampleSize, buffer);
  if (!sample) return failure();
  if (!GzipPays(*sample)) return {Plain};

  Descriptor output(NewUnnamedFile());
  if (output.number < 0) return failure();
  host::GzipStream stream;
  std::uint64_t read = 0;
  std::uint64_t written = 0;
  while (read < static_cast<std::uint64_t>(status.st_size)) {
    if (stopping_) return {Failed};
    const std::optional<std::string_view> block = ReadAt(input.number, read, kBlockSize, buffer);
    if (!block) return failure();
    // Cut shorter since it was looked at.
    if (block->empty()) return {Changed};
    read += block->size();
    const std::string_view piece = stream.Add(*block);
    written += piece.size();
    if (written > kMaxBytes) return {Plain};
    if (!WriteAll(output.number, piece)) return failure();
  }
  const std::string_view end = stream.Add({}, host::GzipStream::Flush::Finish);
  written += end.size();
  if (!WriteAll(output.number, end)) return failure();
  // Written to while it was read: the copy would hold neither version.
  if (::fstat(input.number, &status) != 0 || VersionOf(status) != job.version) return {Changed};
  return {Copy, std::make_shared<const OpenFile>(output.Release(), written)};
}

void GzipCopies::Evict() {
  while (entries_.size() > kMaxCopies || bytes_ > kMaxBytes) {
    auto oldest = entries_.end();
    for (auto entry = entries_.begin(); entry != entries_.end(); ++entry) {
      if (!entry->second.waiting && (oldest == entries_.end() || entry->second.last_use < oldest->second.last_use)) {
        oldest = entry;
      }
    }
    if (oldest == entries_.end()) return;
    if (oldest->second.copy) bytes_ -= oldest->second.copy->size;
    entries_.erase(oldest);
  }
}

}  // namespace services
