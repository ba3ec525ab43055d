#include "host/io/zip_archive.h"

#include <algorithm>

#include <fmt/core.h>
#include <zip.h>

#include "host/io/bounded_append.h"

namespace host {
namespace {

constexpr std::size_t kBlockSize = 64 * 1024;
/// An entry's stated size is believed up to here, before its bytes have been seen.
constexpr std::uint64_t kMaxReserved = 16 * 1024 * 1024;
constexpr zip_int64_t kToTheEnd = -1;
/// 1 January 1980, the earliest date that the format has.
constexpr zip_uint16_t kFixedDosDate = (1 << 5) | 1;
/// An archive without entries is its end record alone, which the library does not write.
constexpr std::string_view kEndRecordSignature = "PK\x05\x06";
constexpr std::size_t kEndRecordSize = 22;

/// Where the library reports a failure when there is no archive yet.
struct OpenError : zip_error_t {
  OpenError() { zip_error_init(this); }
  ~OpenError() { zip_error_fini(this); }
};

[[noreturn]] void Fail(std::string_view what, std::string_view name, zip_error_t* error) {
  throw ZipError(fmt::format("{} {}: {}", what, name, zip_error_strerror(error)));
}

ZipError LongerThanStated(const ZipEntry& entry, std::string_view archive) {
  return ZipError(fmt::format("cannot read {} in {}: it is longer than it says", entry.name, archive));
}

zip_source* Created(zip_source* source) {
  if (!source) throw std::bad_alloc();
  return source;
}

std::string ReadAll(zip_source* source) {
  if (zip_source_open(source) != 0) Fail("cannot finish", "the archive", zip_source_error(source));
  std::string bytes;
  char block[kBlockSize];
  for (zip_int64_t count; (count = zip_source_read(source, block, sizeof block)) > 0;) bytes.append(block, count);
  zip_source_close(source);
  return bytes;
}

}  // namespace

ZipReader::ZipReader(std::string name, std::string bytes)
    : name_(std::move(name)), bytes_(std::move(bytes)), archive_(nullptr, zip_discard) {}

std::unique_ptr<ZipReader> ZipReader::FromFile(const std::string& path, std::uint64_t offset) {
  OpenError error;
  zip_source* const source = zip_source_file_create(path.c_str(), offset, kToTheEnd, &error);
  if (!source) Fail("cannot open", path, &error);
  std::unique_ptr<ZipReader> reader(new ZipReader(path, {}));
  reader->Open(source);
  return reader;
}

std::unique_ptr<ZipReader> ZipReader::FromMemory(std::string bytes, std::string name) {
  std::unique_ptr<ZipReader> reader(new ZipReader(std::move(name), std::move(bytes)));
  reader->Open(Created(zip_source_buffer_create(reader->bytes_.data(), reader->bytes_.size(), 0, nullptr)));
  return reader;
}

void ZipReader::Open(zip_source* source) {
  // The library takes no bytes at all for an archive without entries; to us that is a file cut short.
  zip_stat_t stat;
  if (zip_source_stat(source, &stat) == 0 && (stat.valid & ZIP_STAT_SIZE) && stat.size == 0) {
    zip_source_free(source);
    throw ZipError(fmt::format("cannot open {}: it is empty", name_));
  }
  OpenError error;
  archive_.reset(zip_open_from_source(source, ZIP_RDONLY, &error));
  if (!archive_) {
    zip_source_free(source);
    Fail("cannot open", name_, &error);
  }
  const std::uint64_t count = zip_get_num_entries(archive_.get(), 0);
  entries_.reserve(count);
  for (std::uint64_t index = 0; index < count; ++index) {
    if (zip_stat_index(archive_.get(), index, 0, &stat) != 0) Fail("cannot list", name_, zip_get_error(archive_.get()));
    entries_.push_back({stat.name, stat.size, index});
  }
}

const ZipEntry* ZipReader::Find(std::string_view name) const {
  const std::lock_guard lock(mutex_);
  const zip_int64_t index = zip_name_locate(archive_.get(), std::string(name).c_str(), 0);
  return index < 0 ? nullptr : &entries_[index];
}

std::string ZipReader::Read(const ZipEntry& entry) const {
  std::string bytes;
  bytes.reserve(std::min(entry.size, kMaxReserved));
  // The stated size bounds what the entry may take of the memory, even while it grows.
  Stream(entry, [&](std::string_view block) {
    if (!AppendWithin(bytes, block, entry.size)) throw LongerThanStated(entry, name_);
  });
  return bytes;
}

void ZipReader::Stream(const ZipEntry& entry, BlockSink sink) const {
  const std::lock_guard lock(mutex_);
  const auto where = [&] { return entry.name + " in " + name_; };
  const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(zip_fopen_index(archive_.get(), entry.index, 0),
                                                               zip_fclose);
  if (!file) Fail("cannot read", where(), zip_get_error(archive_.get()));

  char block[kBlockSize];
  std::uint64_t total = 0;
  while (const zip_int64_t count = zip_fread(file.get(), block, sizeof block)) {
    if (count < 0) Fail("cannot read", where(), zip_file_get_error(file.get()));
    total += count;
    if (total > entry.size) throw LongerThanStated(entry, name_);
    sink(std::string_view(block, count));
  }
}

ZipWriter::ZipWriter(Dates dates)
    : dates_(dates),
      output_(Created(zip_source_buffer_create(nullptr, 0, 0, nullptr)), zip_source_free),
      archive_(nullptr, zip_discard) {
  OpenError error;
  archive_.reset(zip_open_from_source(output_.get(), ZIP_TRUNCATE, &error));
  if (!archive_) Fail("cannot create", "an archive", &error);
  // The archive has taken over our count on the buffer, which has to outlast it.
  zip_source_keep(output_.get());
}

void ZipWriter::Add(const std::string& name, std::string bytes, int level) {
  zip* const archive = Archive();
  if (level < kStore || level > kBestLevel) throw ZipError(fmt::format("no such compression level: {}", level));

  const std::string& content = contents_.emplace_back(std::move(bytes));
  zip_source* const source = Created(zip_source_buffer(archive, content.data(), content.size(), 0));
  const zip_int64_t index = zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_GUESS);
  if (index < 0) {
    zip_source_free(source);
    Fail("cannot add", name, zip_get_error(archive));
  }
  zip_set_file_compression(archive, index, level == kStore ? ZIP_CM_STORE : ZIP_CM_DEFLATE, level);
  if (dates_ == Dates::Fixed) {
    // The library converts through local time, so this is given as a date and not as a moment.
    zip_file_set_dostime(archive, index, 0, kFixedDosDate, 0);
  }
}

std::string ZipWriter::Finish() {
  zip* const archive = Archive();
  if (zip_get_num_entries(archive, 0) == 0) {
    archive_.reset();
    return std::string(kEndRecordSignature).append(kEndRecordSize - kEndRecordSignature.size(), '\0');
  }
  if (zip_close(archive) != 0) Fail("cannot finish", "the archive", zip_get_error(archive));
  std::ignore = archive_.release();  // Closing has freed it.
  contents_.clear();
  return ReadAll(output_.get());
}

zip* ZipWriter::Archive() const {
  if (!archive_) throw ZipError("the archive is finished");
  return archive_.get();
}

}  // namespace host
