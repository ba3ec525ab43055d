#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <system_error>

#include "host/base/files.h"
#include "packer/file_tree.h"

namespace packer {

/// One file of the source: a file on disk, which is read only when it is needed and then piece by piece, or bytes
/// that the caller holds and that must outlive this. Any thread.
class SourceFile {
 public:
  /// `name` is the file's path from the source's root, which messages give: the author opens that one.
  static SourceFile OnDisk(std::string name, std::string path, std::uint64_t size) {
    return SourceFile(std::move(name), std::move(path), nullptr, size);
  }
  static SourceFile InMemory(std::string name, const std::string& bytes) {
    return SourceFile(std::move(name), {}, &bytes, bytes.size());
  }

  bool IsOnDisk() const { return !bytes_; }
  /// As the source lists it: a link file keeps its ".link".
  const std::string& Name() const { return name_; }
  /// Empty for bytes in memory.
  const std::string& Path() const { return path_; }
  std::uint64_t Size() const { return size_; }

  /// Both throw `PackError`, naming the file, when it cannot be read; `Stream` passes on what the sink throws.
  std::string Read() const;
  void Stream(host::BlockSink sink) const;
  /// Why the file cannot be read, as a message that names it, for a failure that a library reports in its own words.
  /// Empty when it can be read.
  std::string Unreadable() const;
  /// The message for a read that failed for that reason.
  std::string Failure(const std::error_code& reason) const;

  /// True for the same file, wherever it is named in a tree.
  bool operator==(const SourceFile& other) const { return path_ == other.path_ && bytes_ == other.bytes_; }

 private:
  SourceFile(std::string name, std::string path, const std::string* bytes, std::uint64_t size)
      : name_(std::move(name)), path_(std::move(path)), bytes_(bytes), size_(size) {}

  /// Prefers the reason that the file has now, since a library's may be vaguer.
  [[noreturn]] void FailedRead(const std::error_code& reason) const;

  std::string name_;
  std::string path_;
  const std::string* bytes_;
  std::uint64_t size_;
};

/// By "/"-separated relative path.
using SourceTree = std::map<std::string, SourceFile>;

/// The files of a folder, as `ReadTree` gives them, without reading any. A link to a folder is followed, and what lies
/// below it takes the link's place. Throws `PackError` for a missing folder, one that cannot be read, a link that
/// leads back into a folder that holds it, a file that cannot be read or is no file, two files for one name, and a
/// link file that names no file by an absolute path.
SourceTree ListSource(const std::string& folder);

/// A view of the tree, which must outlive it.
SourceTree SourceOf(const FileTree& tree);

}  // namespace packer
