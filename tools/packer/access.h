#pragma once

#include <string>

#include <sys/types.h>

namespace packer {

/// Who may use a file or folder: what one that is made takes from the user who makes it and from the folder that it is
/// made in (a group that a set-group-id folder passes on, an ACL from a default one). Two files may be one file with
/// two names only where their access is alike. Any thread.
struct Access {
  uid_t owner = 0;
  gid_t group = 0;
  /// The permission bits, set-user-id, set-group-id and sticky.
  mode_t mode = 0;
  /// The access ACL as the file system keeps it; empty where the mode says it all.
  std::string acl;

  bool operator==(const Access&) const = default;
};

/// Without following a link. Throws `std::system_error` naming it.
Access AccessOf(const std::string& path);

/// Gives the folder `to` the access ACL and the default ACL of the folder `from`, and takes from `to` those that `from`
/// lacks, so that what is made in either gets the same. Throws `std::system_error` naming `to`.
void CopyAcls(const std::string& from, const std::string& to);

}  // namespace packer
