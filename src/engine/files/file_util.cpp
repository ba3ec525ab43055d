/*
 * Joins paths, builds versioned names, makes folders, and measures and digests files, with no
 * state shared between calls. The functions that go to the disk by path log the failures they
 * catch and return an empty, zero or false result. The stream digest throws instead, so its caller
 * must be ready for that. All digests pass through the same hexadecimal formatting, which lets
 * them be compared as text.
 */
#include "engine/files/file_util.h"

#include <array>
#include <filesystem>
#include <istream>
#include <utility>

#include "host/base/files.h"
#include "host/base/log.h"
#include "host/io/digest.h"

namespace ZephonEngine {
namespace {

constexpr std::size_t kBlockSize = 16 * 1024;

std::string DigestText(std::string_view digest) { return host::ToHex(digest, host::HexCase::Upper); }

}  // namespace

std::string FileUtil::PathCombine(std::string_view a, std::string_view b) {
  if (a.empty() || b.empty()) return std::string(a.empty() ? b : a);
  return fmt::format("{}/{}", a, b);
}

std::string FileUtil::PathCombine(std::string_view a, std::string_view b, std::string_view c) {
  return PathCombine(PathCombine(a, b), c);
}

std::string FileUtil::VersionedName(std::string_view name, std::string_view version) {
  // Without a dot `rfind` gives the largest `size_t`, which `min` turns into the length of the
  // name. "ui.main.ab" with "5" becomes "ui.main.5.ab", and "data" becomes "data.5".
  const std::size_t dot = std::min(name.rfind('.'), name.size());
  return fmt::format("{}.{}{}", name.substr(0, dot), version, name.substr(dot));
}

bool FileUtil::CreateDirectory(const std::string& fileOrPathName) {
  std::filesystem::path folder = fileOrPathName;
  // A dot anywhere in the last part makes it count as a file name: "a/b.txt" makes only "a".
  if (folder.filename().native().find('.') != std::string::npos) folder = folder.parent_path();
  try {
    std::filesystem::create_directories(folder);
    return true;
  } catch (const std::exception& failure) {
    host::Log::Error("{}", failure.what());
    return false;
  }
}

std::string FileUtil::GetMD5(const std::string& path) {
  if (!host::FileExists(path)) return "";
  try {
    return DigestText(host::Md5::OfFile(path));
  } catch (const std::exception& failure) {
    host::SharedLog::Error("Compute MD5 {} Failed For {}", path, failure.what());
    return "";
  }
}

std::string FileUtil::GetMD5(std::istream& stream) {
  host::Md5 md5;
  std::array<char, kBlockSize> block;
  // The last block is usually short and sets the fail bit, yet its bytes count; the next read then
  // gives 0.
  while (stream.read(block.data(), block.size()).gcount() > 0) {
    md5.Add({block.data(), static_cast<std::size_t>(stream.gcount())});
  }
  if (stream.bad()) throw std::ios::failure("the stream cannot be read");
  return DigestText(md5.Finish());
}

std::string FileUtil::GetMD5OfBytes(std::string_view bytes) { return DigestText(host::Md5::Of(bytes)); }

int FileUtil::GetFileSize(const std::string& path) {
  if (!host::FileExists(path)) return 0;
  try {
    const std::uintmax_t size = std::filesystem::file_size(path);
    // A size above 2147483647 throws into the handler below, so the caller gets 0, as for a
    // missing or an empty file.
    if (!std::in_range<int>(size)) throw std::overflow_error(path + ": the size does not fit 32 bits");
    return static_cast<int>(size);
  } catch (const std::exception& failure) {
    host::SharedLog::Exception(failure);
    return 0;
  }
}

}  // namespace ZephonEngine
