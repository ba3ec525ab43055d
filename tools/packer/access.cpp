#include "packer/access.h"

#include <cerrno>
#include <optional>
#include <system_error>

#include <sys/stat.h>
#include <sys/xattr.h>

namespace packer {
namespace {

// The names under which the kernel keeps POSIX ACLs, which read and write whole without a library.
constexpr const char* kAccessAcl = "system.posix_acl_access";
constexpr const char* kDefaultAcl = "system.posix_acl_default";

[[noreturn]] void Fail(const char* action, const std::string& path) {
  throw std::system_error(errno, std::generic_category(), action + path);
}

/// None where the file has none, or its file system knows no ACLs.
std::optional<std::string> ReadAcl(const std::string& path, const char* name) {
  std::string bytes;
  // The size may grow between the two calls, as another program sets a longer one.
  while (true) {
    const ssize_t size = lgetxattr(path.c_str(), name, nullptr, 0);
    if (size < 0 && (errno == ENODATA || errno == ENOTSUP)) return std::nullopt;
    if (size < 0) Fail("cannot read the ACL of ", path);
    bytes.resize(static_cast<std::size_t>(size));
    const ssize_t read = lgetxattr(path.c_str(), name, bytes.data(), bytes.size());
    if (read >= 0) {
      bytes.resize(static_cast<std::size_t>(read));
      return bytes;
    }
    if (errno == ENODATA) return std::nullopt;
    if (errno != ERANGE) Fail("cannot read the ACL of ", path);
  }
}

void WriteAcl(const std::string& path, const char* name, const std::optional<std::string>& acl) {
  if (acl) {
    if (lsetxattr(path.c_str(), name, acl->data(), acl->size(), 0) != 0) Fail("cannot give an ACL to ", path);
  } else if (lremovexattr(path.c_str(), name) != 0 && errno != ENODATA && errno != ENOTSUP) {
    Fail("cannot take the ACL from ", path);
  }
}

}  // namespace

Access AccessOf(const std::string& path) {
  struct stat status {};
  if (lstat(path.c_str(), &status) != 0) Fail("cannot look at ", path);
  return {status.st_uid, status.st_gid, status.st_mode & 07777, ReadAcl(path, kAccessAcl).value_or("")};
}

void CopyAcls(const std::string& from, const std::string& to) {
  for (const char* name : {kAccessAcl, kDefaultAcl}) WriteAcl(to, name, ReadAcl(from, name));
}

}  // namespace packer
