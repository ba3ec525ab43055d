#pragma once

#include <optional>
#include <string>

namespace host {

/// An exclusive lock on a folder, held from a successful `TryLock` until it is destroyed. The system frees it when the
/// process ends, however it ends, so a killed holder never leaves a folder locked. Locks are per process: another
/// process's `TryLock` of the same folder fails meanwhile. Any thread.
class FolderLock {
 public:
  /// None when another holds the folder. Throws `std::system_error`, naming it, when it cannot be opened.
  static std::optional<FolderLock> TryLock(const std::string& folder);

  FolderLock(FolderLock&& other) noexcept;
  FolderLock& operator=(FolderLock&& other) noexcept;
  ~FolderLock();

 private:
  explicit FolderLock(int descriptor) : descriptor_(descriptor) {}

  int descriptor_;
};

}  // namespace host
