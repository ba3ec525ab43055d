/*
 * Locks a folder through flock on a descriptor of the folder itself. The object owns that
 * descriptor, and closing it gives up the lock; -1 marks an object that has been moved from.
 */
#include "host/base/folder_lock.h"

#include <cerrno>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace host {

std::optional<FolderLock> FolderLock::TryLock(const std::string& folder) {
  // Not inherited by a child, which could otherwise keep the folder locked after this process has gone.
  const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) throw std::system_error(errno, std::generic_category(), "cannot open " + folder);
  int result = 0;
  do {
    result = ::flock(descriptor, LOCK_EX | LOCK_NB);
  } while (result != 0 && errno == EINTR);
  if (result == 0) return FolderLock(descriptor);
  // Kept because close may change errno, which decides between a folder that is taken and a real
  // failure.
  const int error = errno;
  ::close(descriptor);
  if (error == EWOULDBLOCK) return std::nullopt;
  throw std::system_error(error, std::generic_category(), "cannot lock " + folder);
}

FolderLock::FolderLock(FolderLock&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
  // The lock held here before passes to other and lasts until other is destroyed.
  std::swap(descriptor_, other.descriptor_);
  return *this;
}

FolderLock::~FolderLock() {
  if (descriptor_ >= 0) ::close(descriptor_);
}

}  // namespace host
