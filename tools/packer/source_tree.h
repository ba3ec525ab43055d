#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "host/base/files.h"
#include "packer/file_tree.h"

namespace packer {

/// One file of the source: a file on disk, which is read only when it is needed and then piece by piece, or bytes
/// that the caller holds and that must outlive this. Any thread.
class SourceFile {
 public:
  static SourceFile OnDisk(std::string path, std::uint64_t size) { return SourceFile(std::move(path), nullptr, size); }
  static SourceFile InMemory(const std::string& bytes) { return SourceFile({}, &bytes, bytes.size()); }

  bool IsOnDisk() const { return !bytes_; }
  /// Empty for bytes in memory.
  const std::string& Path() const { return path_; }
  std::uint64_t Size() const { return size_; }

  /// Throws `std::system_error`, naming the file.
  std::string Read() const;
  void Stream(host::BlockSink sink) const;

  /// True for the same file, wherever it is named in a tree.
  bool operator==(const SourceFile& other) const { return path_ == other.path_ && bytes_ == other.bytes_; }

 private:
  SourceFile(std::string path, const std::string* bytes, std::uint64_t size)
      : path_(std::move(path)), bytes_(bytes), size_(size) {}

  std::string path_;
  const std::string* bytes_;
  std::uint64_t size_;
};

/// By "/"-separated relative path.
using SourceTree = std::map<std::string, SourceFile>;

/// The files of a folder, as `ReadTree` gives them, without reading any. Throws `PackError` for a missing folder and
/// for a link file that names no file by an absolute path.
SourceTree ListSource(const std::string& folder);

/// A view of the tree, which must outlive it.
SourceTree SourceOf(const FileTree& tree);

}  // namespace packer
