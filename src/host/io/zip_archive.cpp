/*
 * Reads and writes zip archives, in files or in memory, through libzip. A reader lists the entries
 * on opening, then streams them in blocks under its lock, checking each against its stated size. A
 * writer just registers sources; the library pulls their bytes when the writer finishes, so
 * whatever a source refers to must last until then. Callback sources supply entries from files and
 * put an archive behind a header. A source passes to the library only when the call that takes it
 * succeeds, so failure paths free it here.
 */
#include "host/io/zip_archive.h"

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <filesystem>

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>
#include <zip.h>

#include "host/io/bounded_append.h"

namespace host {
namespace {

constexpr std::size_t kBlockSize = 64 * 1024;
/// An entry's stated size is believed up to here, before its bytes have been seen.
constexpr std::uint64_t kMaxReserved = 16 * 1024 * 1024;
// The library's own value for a length that reaches the end of the file.
constexpr zip_int64_t kToTheEnd = -1;
/// 1 January 1980, the earliest date that the format has.
constexpr zip_uint16_t kFixedDosDate = (1 << 5) | 1;
/// An archive without entries is its end record alone, which the library does not write.
constexpr std::string_view kEndRecordSignature = "PK\x05\x06";
// The signature's 4 bytes and 18 more, which are all zero when there are no entries and no
// comment.
constexpr std::size_t kEndRecordSize = 22;

/// Where the library reports a failure when there is no archive yet.
struct OpenError : zip_error_t {
  OpenError() { zip_error_init(this); }
  ~OpenError() { zip_error_fini(this); }
};

// The message is built before the throw, while the library's error and its text still exist.
[[noreturn]] void Fail(std::string_view what, std::string_view name, zip_error_t* error) {
  throw ZipError(fmt::format("{} {}: {}", what, name, zip_error_strerror(error)));
}

ZipError LongerThanStated(const ZipEntry& entry, std::string_view archive) {
  return ZipError(fmt::format("cannot read {} in {}: it is longer than it says", entry.name, archive));
}

// For the calls that make a source from a buffer, where null is taken to mean that memory ran out.
zip_source* Created(zip_source* source) {
  if (!source) throw std::bad_alloc();
  return source;
}

// The buffer must have been committed by closing its archive; the source is then opened and read
// like any other.
std::string ReadAll(zip_source* source) {
  if (zip_source_open(source) != 0) Fail("cannot finish", "the archive", zip_source_error(source));
  std::string bytes;
  char block[kBlockSize];
  for (zip_int64_t count; (count = zip_source_read(source, block, sizeof block)) > 0;) bytes.append(block, count);
  zip_source_close(source);
  return bytes;
}

/// What a source callback reports, in the way that the library expects it.
struct SourceError {
  SourceError() { zip_error_init(&error); }
  ~SourceError() { zip_error_fini(&error); }

  // Returns -1, the failure value of a callback, so that a handler can record the error and return
  // in one step.
  zip_int64_t Set(int code, int system_error = 0) {
    zip_error_set(&error, code, system_error);
    return -1;
  }
  zip_int64_t ToData(void* data, zip_uint64_t length) { return zip_error_to_data(&error, data, length); }

  zip_error_t error;
};

/// A source whose commands the library sends to `Self::Handle`, but for the two that every source answers alike. The
/// library owns it from its creation, and frees it with the last of them.
template <class Self>
class SourceCallback {
 public:
  // The library passes back the pointer given at creation, which must be a Self and not its base
  // for this cast to hold.
  static zip_int64_t Call(void* self, void* data, zip_uint64_t length, zip_source_cmd_t command) {
    Self* const source = static_cast<Self*>(self);
    switch (command) {
      case ZIP_SOURCE_ERROR:
        return source->error_.ToData(data, length);
      case ZIP_SOURCE_FREE:
        // The library sends this last, so nothing may touch the object afterwards, and no other
        // owner may delete it once a source exists.
        delete source;
        return 0;
      default:
        return source->Handle(data, length, command);
    }
  }

 protected:
  SourceError error_;
};

/// The bytes of an entry, read from a file only while the archive is written. It states what a buffer would, so that
/// an entry comes out the same from either.
class FileInput final : public SourceCallback<FileInput> {
 public:
  FileInput(std::string path, std::uint64_t size) : path_(std::move(path)), size_(size), created_(std::time(nullptr)) {}
  ~FileInput() { Close(); }

 private:
  friend SourceCallback<FileInput>;

  zip_int64_t Handle(void* data, zip_uint64_t length, zip_source_cmd_t command) {
    switch (command) {
      case ZIP_SOURCE_OPEN:
        // Opened at the library's request, so many added files do not hold a descriptor each while
        // they wait.
        descriptor_ = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
        offset_ = 0;
        return descriptor_ < 0 ? error_.Set(ZIP_ER_OPEN, errno) : 0;
      case ZIP_SOURCE_READ: {
        // Never reads past the size stated when the file was added, even if it has grown. With a
        // size of 100000 and an offset of 65536, a request for 65536 is cut to 34464. The inner
        // minimum keeps the subtraction from wrapping.
        const zip_uint64_t wanted = std::min<zip_uint64_t>(length, size_ - std::min(offset_, size_));
        ssize_t count;
        // A read that a signal interrupts is tried again. Reading at an explicit offset leaves the
        // descriptor's own position out of it.
        while ((count = ::pread(descriptor_, data, wanted, static_cast<off_t>(offset_))) < 0 && errno == EINTR) {
        }
        if (count < 0) return error_.Set(ZIP_ER_READ, errno);
        offset_ += count;
        return count;
      }
      case ZIP_SOURCE_CLOSE:
        Close();
        return 0;
      case ZIP_SOURCE_STAT: {
        // Gives null, with the error already set, when the library's buffer is too small for the
        // structure.
        zip_stat_t* const stat = ZIP_SOURCE_GET_ARGS(zip_stat_t, data, length, &error_.error);
        if (!stat) return -1;
        stat->valid =
            ZIP_STAT_MTIME | ZIP_STAT_SIZE | ZIP_STAT_COMP_SIZE | ZIP_STAT_COMP_METHOD | ZIP_STAT_ENCRYPTION_METHOD;
        // The time of adding and not the file's own, as a buffer has no other.
        stat->mtime = created_;
        stat->size = stat->comp_size = size_;
        // Describes the bytes as this source delivers them, neither compressed nor encrypted. The
        // compression of the entry is chosen separately.
        stat->comp_method = ZIP_CM_STORE;
        stat->encryption_method = ZIP_EM_NONE;
        return sizeof(zip_stat_t);
      }
      case ZIP_SOURCE_SEEK: {
        // Resolves the library's offset and origin against the current position and the size, and
        // refuses a result outside the file.
        const zip_int64_t offset = zip_source_seek_compute_offset(offset_, size_, data, length, &error_.error);
        if (offset < 0) return -1;
        offset_ = offset;
        return 0;
      }
      case ZIP_SOURCE_TELL:
        return static_cast<zip_int64_t>(offset_);
      case ZIP_SOURCE_SUPPORTS:
        return ZIP_SOURCE_SUPPORTS_SEEKABLE;
      default:
        return error_.Set(ZIP_ER_OPNOTSUPP);
    }
  }

  void Close() {
    // The exchange forgets the descriptor as it closes it, so a close command followed by the
    // destructor does not close it twice.
    if (descriptor_ >= 0) ::close(std::exchange(descriptor_, -1));
  }

  const std::string path_;
  const std::uint64_t size_;
  const std::time_t created_;
  int descriptor_ = -1;
  std::uint64_t offset_ = 0;
};

/// Where the library writes an archive that goes into a file after a header of ours. It goes back to fill in each
/// entry's local header, so positions are kept here, counted from the archive's start.
class FileOutput final : public SourceCallback<FileOutput> {
 public:
  FileOutput(std::string path, std::string header) : path_(std::move(path)), header_(std::move(header)) {}
  ~FileOutput() { Close(); }

 private:
  friend SourceCallback<FileOutput>;

  zip_int64_t Handle(void* data, zip_uint64_t length, zip_source_cmd_t command) {
    switch (command) {
      case ZIP_SOURCE_STAT:
        // There is nothing yet, which the library takes for a new archive.
        return error_.Set(ZIP_ER_READ, ENOENT);
      case ZIP_SOURCE_BEGIN_WRITE:
        // An existing file is emptied here, when the library starts to write, and not when the
        // writer is made.
        descriptor_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
        if (descriptor_ < 0) return error_.Set(ZIP_ER_OPEN, errno);
        position_ = end_ = 0;
        // The header goes in at offset 0 without moving the position, which still counts from the
        // archive's start.
        return WriteAt(header_.data(), header_.size(), 0) < 0 ? -1 : 0;
      case ZIP_SOURCE_WRITE: {
        // With a header of 100 bytes, archive position 0 lies at file offset 100.
        if (WriteAt(data, length, header_.size() + position_) < 0) return -1;
        position_ += length;
        // Going back to fill in a local header must not shorten the archive, so the end only moves
        // forward.
        end_ = std::max(end_, position_);
        return static_cast<zip_int64_t>(length);
      }
      case ZIP_SOURCE_SEEK_WRITE: {
        // Allows positions from the start up to the furthest byte written, and so leaves no gaps.
        const zip_int64_t position = zip_source_seek_compute_offset(position_, end_, data, length, &error_.error);
        if (position < 0) return -1;
        position_ = position;
        return 0;
      }
      case ZIP_SOURCE_TELL_WRITE:
        return static_cast<zip_int64_t>(position_);
      case ZIP_SOURCE_COMMIT_WRITE:
        // Closing can report a write that failed late, so its result decides whether the commit
        // succeeded.
        return Close() ? 0 : -1;
      case ZIP_SOURCE_ROLLBACK_WRITE:
        Close();
        return 0;
      case ZIP_SOURCE_REMOVE:
        ::unlink(path_.c_str());
        return 0;
      case ZIP_SOURCE_SUPPORTS:
        return ZIP_SOURCE_SUPPORTS_WRITABLE;
      default:
        return error_.Set(ZIP_ER_OPNOTSUPP);
    }
  }

  zip_int64_t WriteAt(const void* data, std::size_t length, std::uint64_t offset) {
    const char* bytes = static_cast<const char*>(data);
    // The system may take part of the bytes at a time, so the pointer, length and offset advance
    // together until nothing is left.
    while (length > 0) {
      const ssize_t written = ::pwrite(descriptor_, bytes, length, static_cast<off_t>(offset));
      if (written < 0 && errno == EINTR) continue;
      if (written < 0) return error_.Set(ZIP_ER_WRITE, errno);
      bytes += written;
      length -= written;
      offset += written;
    }
    return 0;
  }

  bool Close() {
    if (descriptor_ < 0) return true;
    if (::close(std::exchange(descriptor_, -1)) == 0) return true;
    // The descriptor has been given up even though the close failed, so it is not tried again.
    error_.Set(ZIP_ER_WRITE, errno);
    return false;
  }

  const std::string path_;
  const std::string header_;
  int descriptor_ = -1;
  std::uint64_t position_ = 0;
  std::uint64_t end_ = 0;
};

}  // namespace

ZipReader::ZipReader(std::string name, std::string bytes)
    : name_(std::move(name)), bytes_(std::move(bytes)), archive_(nullptr, zip_discard) {}

std::unique_ptr<ZipReader> ZipReader::FromFile(const std::string& path, std::uint64_t offset) {
  OpenError error;
  // The offset skips whatever stands before the archive, such as the header that a writer put
  // there.
  zip_source* const source = zip_source_file_create(path.c_str(), offset, kToTheEnd, &error);
  if (!source) Fail("cannot open", path, &error);
  std::unique_ptr<ZipReader> reader(new ZipReader(path, {}));
  reader->Open(source);
  return reader;
}

std::unique_ptr<ZipReader> ZipReader::FromMemory(std::string bytes, std::string name) {
  // The bytes move into the reader first, because the source made from them refers to them without
  // a copy.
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
    // A failed open leaves the source with us, while a successful one hands it to the archive.
    zip_source_free(source);
    Fail("cannot open", name_, &error);
  }
  const std::uint64_t count = zip_get_num_entries(archive_.get(), 0);
  entries_.reserve(count);
  for (std::uint64_t index = 0; index < count; ++index) {
    if (zip_stat_index(archive_.get(), index, 0, &stat) != 0) Fail("cannot list", name_, zip_get_error(archive_.get()));
    // Entries are stored in the library's order, so an entry's place in the list equals its index,
    // which Find relies on.
    entries_.push_back({stat.name, stat.size, index});
  }
}

const ZipEntry* ZipReader::Find(std::string_view name) const {
  // The archive handle has state that lookups and reads change, so calls from several threads take
  // turns.
  const std::lock_guard lock(mutex_);
  const zip_int64_t index = zip_name_locate(archive_.get(), std::string(name).c_str(), 0);
  return index < 0 ? nullptr : &entries_[index];
}

std::string ZipReader::Read(const ZipEntry& entry) const {
  std::string bytes;
  // An entry that states 1 GiB gets 16 MiB reserved at first, and the string grows further as
  // bytes really arrive.
  bytes.reserve(std::min(entry.size, kMaxReserved));
  // The stated size bounds what the entry may take of the memory, even while it grows.
  Stream(entry, [&](std::string_view block) {
    if (!AppendWithin(bytes, block, entry.size)) throw LongerThanStated(entry, name_);
  });
  return bytes;
}

void ZipReader::Stream(const ZipEntry& entry, BlockSink sink) const {
  // Held until the last block, so other calls on this reader wait while the sink runs, and a sink
  // must not call back into it.
  const std::lock_guard lock(mutex_);
  const auto where = [&] { return entry.name + " in " + name_; };
  const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(zip_fopen_index(archive_.get(), entry.index, 0),
                                                               zip_fclose);
  if (!file) Fail("cannot read", where(), zip_get_error(archive_.get()));

  char block[kBlockSize];
  std::uint64_t total = 0;
  // Zero ends the entry. A negative count also enters the loop, where it is turned into an
  // exception.
  while (const zip_int64_t count = zip_fread(file.get(), block, sizeof block)) {
    if (count < 0) Fail("cannot read", where(), zip_file_get_error(file.get()));
    total += count;
    // Checked before the sink is called, so the sink gets no more than the stated size in total.
    // Blocks delivered earlier are not taken back.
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
  // On failure the count on the source is still ours, and the output's owner frees it.
  if (!archive_) Fail("cannot create", "an archive", &error);
  // The archive has taken over our count on the buffer, which has to outlast it.
  zip_source_keep(output_.get());
}

ZipWriter::ZipWriter(std::string path, std::string header, Dates dates)
    : dates_(dates),
      path_(std::move(path)),
      header_(std::move(header)),
      output_(nullptr, zip_source_free),
      archive_(nullptr, zip_discard) {
  OpenError error;
  auto* const output = new FileOutput(path_, header_);
  output_.reset(zip_source_function_create(FileOutput::Call, output, &error));
  if (!output_) {
    // No source exists yet to send the free command, so the object is deleted by hand.
    delete output;
    Fail("cannot create", path_, &error);
  }
  archive_.reset(zip_open_from_source(output_.get(), ZIP_CREATE | ZIP_TRUNCATE, &error));
  if (!archive_) Fail("cannot create", path_, &error);
  // As above, the successful open took our count, and this one keeps the output alive for its
  // owner.
  zip_source_keep(output_.get());
}

void ZipWriter::Add(const std::string& name, std::string bytes, int level) {
  zip* const archive = Archive();
  // The library reads these bytes at the finish and makes no copy, so the string is kept here and
  // must not move as more are added.
  const std::string& content = contents_.emplace_back(std::move(bytes));
  AddSource(name, Created(zip_source_buffer(archive, content.data(), content.size(), 0)), level);
}

void ZipWriter::AddFile(const std::string& name, const std::string& path, int level) {
  zip* const archive = Archive();
  std::error_code failure;
  // The size is fixed now but the bytes are read at the finish, so the file must stay in place and
  // unchanged until then.
  const std::uintmax_t size = std::filesystem::file_size(path, failure);
  if (failure) throw ZipError(fmt::format("cannot add {}: {}: {}", name, path, failure.message()));
  auto* const input = new FileInput(path, size);
  zip_source* const source = zip_source_function(archive, FileInput::Call, input);
  if (!source) {
    // Without a source nothing else owns the input. Once there is one, freeing the source deletes
    // it.
    delete input;
    throw std::bad_alloc();
  }
  AddSource(name, source, level);
}

void ZipWriter::AddSource(const std::string& name, zip_source* source, int level) {
  zip* const archive = Archive();
  if (level < kStore || level > kBestLevel) {
    // The archive has not taken the source yet, so it is freed before the throw.
    zip_source_free(source);
    throw ZipError(fmt::format("no such compression level: {}", level));
  }
  // No overwrite flag is given, so a name that is already in the archive is refused. The other
  // flag lets the library work out the name's encoding.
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
  const std::string name = path_.empty() ? "the archive" : path_;
  if (zip_get_num_entries(archive, 0) == 0) {
    // Discards the archive, so the library writes nothing and the writer counts as finished.
    archive_.reset();
    // The 4 bytes of the signature and 18 zeros make up the whole record.
    std::string empty = std::string(kEndRecordSignature).append(kEndRecordSize - kEndRecordSignature.size(), '\0');
    if (path_.empty()) return empty;
    try {
      WriteFile(path_, header_ + empty);
    } catch (const std::system_error& error) {
      throw ZipError(fmt::format("cannot finish {}: {}", name, error.code().message()));
    }
    return "";
  }
  // The sources are read, compressed and written here, so a file that cannot be read shows up now.
  // A failed close leaves the archive with its owner, which discards it later.
  if (zip_close(archive) != 0) Fail("cannot finish", name, zip_get_error(archive));
  std::ignore = archive_.release();  // Closing has freed it.
  // The sources referred to these strings until the close.
  contents_.clear();
  // A buffer is read back through the count kept at construction. An archive in a file returns an
  // empty string, as its bytes are already in place.
  return path_.empty() ? ReadAll(output_.get()) : "";
}

// Null once finished, so adding more or finishing a second time throws here and does not reach the
// library.
zip* ZipWriter::Archive() const {
  if (!archive_) throw ZipError("the archive is finished");
  return archive_.get();
}

}  // namespace host
