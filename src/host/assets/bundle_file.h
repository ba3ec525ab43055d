#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/io/zip_archive.h"

namespace host {

/// The stored form of a bundle: a header, then a zip archive of the assets under their names and of one entry that
/// gives the root of their paths. Any thread may use it. Every failure is a `ZipError` or a `std::system_error`.
class BundleFile {
 public:
  static constexpr std::string_view kHeader = "PMBN1";

  /// A whole file. `assets` maps names to bytes; the same input gives the same bytes.
  static std::string Write(std::string_view root, const std::map<std::string, std::string>& assets);

  /// Writes a bundle into a file as it goes, taking each asset from memory or from a file of its own. The same assets
  /// give the bytes that `Write` gives. One thread at a time; every failure is a `ZipError`.
  class Writer {
   public:
    Writer(std::string path, std::string_view root);

    /// Assets must come in the order of their names.
    void Add(const std::string& name, std::string bytes);
    void AddFile(const std::string& name, const std::string& path);
    /// Creates or truncates the file, and writes it whole. A failure may leave it behind.
    void Finish();

   private:
    ZipWriter archive_;
  };

  /// Both check every entry, so that damage shows while another copy of the bundle can still be tried.
  static std::shared_ptr<const BundleFile> Open(const std::string& path, std::uint64_t offset);
  static std::shared_ptr<const BundleFile> FromMemory(std::string bytes);

  explicit BundleFile(std::unique_ptr<ZipReader> archive);

  /// What stands before a name in an asset's full path: the root and "/", or nothing.
  const std::string& Prefix() const { return prefix_; }
  /// Sorted.
  const std::vector<std::string>& Names() const { return names_; }
  std::string Read(std::string_view name) const;

 private:
  const std::unique_ptr<ZipReader> archive_;
  std::string prefix_;
  std::vector<std::string> names_;
};

}  // namespace host
