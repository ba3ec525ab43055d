#include "host/base/files.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

#include "host/base/text.h"

namespace host {
namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

[[noreturn]] void Fail(const char* action, const std::string& path) {
  const int error = errno;
  throw std::system_error(error, std::generic_category(), action + path);
}

}  // namespace

bool FileExists(const std::string& path) {
  std::error_code ignored;
  return std::filesystem::is_regular_file(path, ignored);
}

std::string ReadFile(const std::string& path) {
  const File file(std::fopen(path.c_str(), "rbe"), std::fclose);
  if (!file) Fail("cannot open ", path);

  std::string bytes;
  std::error_code unknown;
  if (const auto size = std::filesystem::file_size(path, unknown); !unknown) bytes.reserve(size);
  char block[64 * 1024];
  while (const std::size_t count = std::fread(block, 1, sizeof block, file.get())) bytes.append(block, count);
  if (std::ferror(file.get())) Fail("cannot read ", path);
  return bytes;
}

void WriteFile(const std::string& path, std::string_view bytes) {
  if (const auto folder = std::filesystem::path(path).parent_path(); !folder.empty()) {
    std::filesystem::create_directories(folder);
  }
  File file(std::fopen(path.c_str(), "wbe"), std::fclose);
  if (!file) Fail("cannot create ", path);
  const bool written = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size();
  if (!written || std::fclose(file.release()) != 0) Fail("cannot write ", path);
}

bool StaysInside(std::string_view relative) {
  const std::string path = ReplaceAll(relative, "\\", "/");
  if (path.empty() || path.starts_with('/') || path.find('\0') != path.npos) return false;
  return std::ranges::count(Split(path, '/'), "..") == 0;
}

}  // namespace host
