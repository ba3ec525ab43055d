/*
 * Reads and writes whole files or streams of blocks, and turns failed system calls into exceptions
 * that carry errno and the path. Reading goes through stdio, writing through OutputFile, which
 * owns a bare descriptor. ReplaceFile builds on OutputFile and needs its order of write, sync,
 * close and rename.
 */
#include "host/base/files.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "host/base/text.h"

namespace host {
namespace {

constexpr std::size_t kBlockSize = 64 * 1024;
constexpr mode_t kPermissions = 0666;
constexpr mode_t kOwnerPermissions = 0600;

[[noreturn]] void Fail(const char* action, const std::string& path) {
  // Copied first, because building the message may allocate and change errno.
  const int error = errno;
  throw std::system_error(error, std::generic_category(), action + path);
}

void MakeFolderOf(const std::filesystem::path& file) {
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
}

}  // namespace

bool FileExists(const std::string& path) {
  std::error_code ignored;
  return std::filesystem::is_regular_file(path, ignored);
}

std::string ReadFile(const std::string& path) {
  std::string bytes;
  std::error_code unknown;
  // The size only spares reallocations. When it is unknown or the file changes meanwhile, the
  // result is still whatever ReadBlocks delivers.
  if (const auto size = std::filesystem::file_size(path, unknown); !unknown) bytes.reserve(size);
  ReadBlocks(path, [&](std::string_view block) { bytes += block; });
  return bytes;
}

void ReadBlocks(const std::string& path, BlockSink sink) {
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rbe"), std::fclose);
  if (!file) Fail("cannot open ", path);
  char block[kBlockSize];
  while (const std::size_t count = std::fread(block, 1, sizeof block, file.get())) sink(std::string_view(block, count));
  // fread returns 0 at the end of the file and on an error alike; only ferror tells them apart.
  if (std::ferror(file.get())) Fail("cannot read ", path);
}

void WriteFile(const std::string& path, std::string_view bytes) {
  MakeFolderOf(path);
  OutputFile file(path);
  file.Write(bytes);
  file.Close();
}

void ReplaceFile(const std::string& path, std::string_view bytes, Readers readers) {
  MakeFolderOf(path);
  const std::string temporary = path + ".tmp";
  try {
    OutputFile file(temporary, OutputFile::Mode::Truncate, readers);
    file.Write(bytes);
    // The bytes must be on the storage before the rename, or a crash could leave the new name on
    // incomplete content.
    file.Sync();
    file.Close();
    std::filesystem::rename(temporary, path);
  } catch (...) {
    // The OutputFile is already closed by unwinding. A failure to remove is ignored so that the
    // first error reaches the caller.
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
    throw;
  }
}

OutputFile::OutputFile(std::string path, Mode mode, Readers readers)
    : path_(std::move(path)),
      descriptor_(::open(path_.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | (mode == Mode::Append ? O_APPEND : O_TRUNC),
                         readers == Readers::OwnerOnly ? kOwnerPermissions : kPermissions)) {
  if (descriptor_ < 0) Fail("cannot create ", path_);
  // The mode that it is created with does not reach a file that was there.
  if (readers == Readers::OwnerOnly && ::fchmod(descriptor_, kOwnerPermissions) != 0) {
    // The destructor does not run when a constructor throws, so the descriptor is closed by hand,
    // and close may overwrite the errno that Fail reports.
    const int error = errno;
    ::close(descriptor_);
    errno = error;
    Fail("cannot protect ", path_);
  }
}

OutputFile::~OutputFile() {
  if (descriptor_ >= 0) ::close(descriptor_);
}

void OutputFile::Write(std::string_view bytes) {
  // write may take only a part: if 4096 of 10000 bytes go out, the next round offers the other
  // 5904. An interrupted call is simply repeated.
  while (!bytes.empty()) {
    const ssize_t written = ::write(descriptor_, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) Fail("cannot write ", path_);
    if (written > 0) bytes.remove_prefix(written);
  }
}

void OutputFile::Sync() {
  if (::fdatasync(descriptor_) != 0) Fail("cannot write ", path_);
}

void OutputFile::Close() {
  // The member becomes -1 before the result is known, so neither a second Close nor the destructor
  // closes a descriptor number that may be in use again.
  if (descriptor_ >= 0 && ::close(std::exchange(descriptor_, -1)) != 0) Fail("cannot write ", path_);
}

bool StaysInside(std::string_view relative) {
  const std::string path = ReplaceAll(relative, "\\", "/");
  if (path.empty() || path.starts_with('/') || path.find('\0') != path.npos) return false;
  // Only a whole step counts: "a\..\b" is refused, while "a..b" passes.
  return std::ranges::count(Split(path, '/'), "..") == 0;
}

}  // namespace host
