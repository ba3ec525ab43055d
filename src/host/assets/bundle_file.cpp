/*
 * Writes and reads the stored form of a bundle. Both ways of writing put the root entry first and
 * the assets after it. Both ways of opening end in the constructor, which reads the root, checks
 * each asset's entry and collects the sorted names.
 */
#include "host/assets/bundle_file.h"

#include <algorithm>
#include <filesystem>

#include <fmt/core.h>

#include "host/base/files.h"

namespace host {
namespace {

// The constructor leaves this entry out of the names, so an asset stored under it would not be
// found.
constexpr const char* kRootEntry = ".root";

/// A file up to this size is kept in memory: hundreds of small bundles would otherwise use up the file descriptors.
constexpr std::uintmax_t kSmallFileSize = 64 * 1024;

/// The first entry of every bundle, stored as it is.
void AddRoot(ZipWriter& archive, std::string_view root) {
  archive.Add(kRootEntry, std::string(root), ZipWriter::kStore);
}

}  // namespace

std::string BundleFile::Write(std::string_view root, const std::map<std::string, std::string>& assets) {
  ZipWriter writer;
  AddRoot(writer, root);
  for (const auto& [name, bytes] : assets) writer.Add(name, bytes);
  return std::string(kHeader) + writer.Finish();
}

BundleFile::Writer::Writer(std::string path, std::string_view root) : archive_(std::move(path), std::string(kHeader)) {
  AddRoot(archive_, root);
}

void BundleFile::Writer::Add(const std::string& name, std::string bytes) { archive_.Add(name, std::move(bytes)); }

void BundleFile::Writer::AddFile(const std::string& name, const std::string& path) { archive_.AddFile(name, path); }

void BundleFile::Writer::Finish() { archive_.Finish(); }

std::shared_ptr<const BundleFile> BundleFile::Open(const std::string& path, std::uint64_t offset) {
  std::error_code error;
  // On failure `file_size` returns the largest value, so without `!error` a missing file would
  // count as a large one.
  if (std::filesystem::file_size(path, error) > kSmallFileSize && !error) {
    return std::make_shared<BundleFile>(ZipReader::FromFile(path, offset));
  }
  // For a file made by `Write`, an offset of 5 skips the header. An offset past the end leaves no
  // bytes and does not throw here.
  return std::make_shared<BundleFile>(ZipReader::FromMemory(ReadFile(path).erase(0, offset), path));
}

std::shared_ptr<const BundleFile> BundleFile::FromMemory(std::string bytes) {
  if (bytes.starts_with(kHeader)) bytes.erase(0, kHeader.size());
  return std::make_shared<BundleFile>(ZipReader::FromMemory(std::move(bytes)));
}

// `archive_` must be declared before `prefix_`, because `Read` already uses it here. An archive
// without the root entry throws.
BundleFile::BundleFile(std::unique_ptr<ZipReader> archive) : archive_(std::move(archive)), prefix_(Read(kRootEntry)) {
  // With an empty root the prefix stays empty, and an asset's full path is its name.
  if (!prefix_.empty()) prefix_ += '/';
  for (const ZipEntry& entry : archive_->Entries()) {
    if (entry.name == kRootEntry) continue;
    // The content is thrown away; reading it through makes a damaged entry fail now and not at its
    // first use.
    archive_->Stream(entry, [](std::string_view) {});
    names_.push_back(entry.name);
  }
  // `Bundle::Holds` does a binary search in these names.
  std::ranges::sort(names_);
}

std::string BundleFile::Read(std::string_view name) const {
  const ZipEntry* const entry = archive_->Find(name);
  if (!entry) throw ZipError(fmt::format("the bundle has no entry '{}'", name));
  return archive_->Read(*entry);
}

}  // namespace host
