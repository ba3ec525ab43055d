#include "packer/output_folder.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <set>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <fmt/core.h>
#include <linux/capability.h>
#include <linux/magic.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "host/base/files.h"
#include "host/base/text.h"
#include "packer/access.h"
#include "packer/file_tree.h"

namespace packer {
namespace {

namespace fs = std::filesystem;

/// Every tree that the packer writes holds this, so that it replaces only what it wrote.
constexpr const char* kMark = ".packed";
/// A tree that is being built, or the earlier one that is being removed, lies beside the output under its name and
/// this; a hidden name keeps it out of the way of anything that lists the parent.
constexpr const char* kStagingSuffix = ".packing";
/// Made in a new tree and swapped with its mark, to learn whether the file system can swap two names at all.
constexpr const char* kProbe = ".swap-probe";
/// How often a step is tried again because another pack removed a folder on its way meanwhile. Each time means that
/// a pack ended, so this bounds only a loop that something outside the packer keeps going.
constexpr int kAttempts = 1000;

/// Absolute, with links resolved as far as they exist, and without a trailing "/", which would leave it no name.
fs::path Resolved(const std::string& path) {
  std::error_code failure;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    const fs::path resolved = fs::weakly_canonical(fs::absolute(path, failure), failure);
    if (!failure) return resolved.has_filename() ? resolved : resolved.parent_path();
    // A folder on the way that another pack removed while it was being resolved.
    if (failure != std::errc::no_such_file_or_directory) break;
  }
  throw PackError(fmt::format("cannot resolve '{}': {}", path, failure.message()));
}

bool Contains(const fs::path& outer, const fs::path& inner) {
  const auto [outer_end, inner_end] = std::mismatch(outer.begin(), outer.end(), inner.begin(), inner.end());
  return outer_end == outer.end();
}

struct Role {
  std::string what;
  std::string given;
  fs::path resolved;

  std::string Named() const { return fmt::format("{} '{}'", what, given); }
};

void RequireApart(const Role& one, const Role& other) {
  if (one.resolved == other.resolved) {
    throw PackError(fmt::format("{} and {} are one folder", one.Named(), other.Named()));
  }
  for (const auto& [outer, inner] : {std::pair(&one, &other), std::pair(&other, &one)}) {
    if (Contains(outer->resolved, inner->resolved)) {
      throw PackError(fmt::format("{} lies inside {}", inner->Named(), outer->Named()));
    }
  }
}

bool IsEmptyFolder(const std::string& path) {
  std::error_code failure;
  return fs::is_directory(path, failure) && fs::is_empty(path, failure);
}

bool IsOurs(const std::string& folder) { return IsEmptyFolder(folder) || host::FileExists(folder + "/" + kMark); }

std::string StagingOf(const fs::path& resolved) {
  return (resolved.parent_path() / ("." + resolved.filename().native() + kStagingSuffix)).native();
}

[[noreturn]] void FailOn(const std::string& what, const std::string& folder, const std::error_code& error) {
  throw PackError(fmt::format("cannot {} '{}': {}", what, folder, error.message()));
}

std::error_code LastError() { return {errno, std::generic_category()}; }

/// The outputs, then the folders where their new trees are built: a new tree is built under a name beside each output,
/// and whatever bears that name is removed.
std::vector<Role> OutputRoles(const std::string& package, const std::string& published) {
  std::vector<Role> roles{{"--package", package, Resolved(package)}};
  if (!published.empty()) roles.push_back({"--published", published, Resolved(published)});
  for (std::size_t output = 0, outputs = roles.size(); output < outputs; ++output) {
    const std::string staging = StagingOf(roles[output].resolved);
    roles.push_back({"the folder where the packer builds " + roles[output].what, staging, staging});
  }
  return roles;
}

/// The error of the call that just failed, once the descriptor is closed.
std::error_code Closing(int descriptor) {
  const std::error_code error = LastError();
  close(descriptor);
  return error;
}

/// Whether the path names the folder that is open there. Async-signal-safe.
bool Names(const char* folder, int descriptor) noexcept {
  struct stat open_one {};
  struct stat named {};
  return fstat(descriptor, &open_one) == 0 && stat(folder, &named) == 0 && open_one.st_dev == named.st_dev &&
         open_one.st_ino == named.st_ino;
}

bool SameFolder(int one, int other) noexcept {
  struct stat first {};
  struct stat second {};
  return fstat(one, &first) == 0 && fstat(other, &second) == 0 && first.st_dev == second.st_dev &&
         first.st_ino == second.st_ino;
}

/// Removes the folders that a pack made, lowest first, while each is empty and no other pack stands in it. One that
/// another pack holds is that pack's parent, where it is about to build; a pack that only waits for it finds it gone
/// and makes it again. `held` are the folders that this pack holds. Async-signal-safe.
void RemoveMade(const std::vector<std::string>& made, const std::vector<int>& held) noexcept {
  for (const std::string& folder : made) {
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (descriptor < 0) {
      if (errno == ENOENT) continue;
      return;
    }
    const bool ours = std::any_of(held.begin(), held.end(), [&](int one) { return SameFolder(one, descriptor); });
    const bool removed = (ours || flock(descriptor, LOCK_EX | LOCK_NB) == 0) && Names(folder.c_str(), descriptor) &&
                         rmdir(folder.c_str()) == 0;
    close(descriptor);
    if (!removed) return;
  }
}

/// A swap renames the folder, which fails on a mount point, and only works within one file system.
void RequireSwappable(const std::string& shown, const std::string& folder) {
  struct statx self {};
  struct statx parent {};
  const std::string above = fs::path(folder).parent_path().native();
  if (statx(AT_FDCWD, folder.c_str(), AT_SYMLINK_NOFOLLOW, STATX_BASIC_STATS, &self) != 0) {
    FailOn("look at", shown, LastError());
  }
  if (statx(AT_FDCWD, above.c_str(), 0, STATX_BASIC_STATS, &parent) != 0) FailOn("look at", above, LastError());
  // A bind mount may lie on the file system of its parent, and only the attribute tells it.
  const bool mount_root =
      (self.stx_attributes_mask & STATX_ATTR_MOUNT_ROOT) != 0 && (self.stx_attributes & STATX_ATTR_MOUNT_ROOT) != 0;
  if (mount_root || self.stx_dev_major != parent.stx_dev_major || self.stx_dev_minor != parent.stx_dev_minor) {
    throw PackError(fmt::format(
        "'{}' is a mount point, and the packer replaces an output by renaming a new tree into its place: give a "
        "folder below the mount point",
        shown));
  }
}

/// Whether this process may rename what others own in a sticky folder. When that cannot be told, the swap will.
bool OverridesStickyFolders() {
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct capabilities[_LINUX_CAPABILITY_U32S_3]{};
  if (syscall(SYS_capget, &header, capabilities) != 0) return true;
  return (capabilities[CAP_TO_INDEX(CAP_FOWNER)].effective & CAP_TO_MASK(CAP_FOWNER)) != 0;
}

/// In a sticky parent (a shared folder such as /tmp) only the owner of the output or of the parent may rename the
/// output, so the swap would fail once the whole tree is built.
void RequireRenamable(const std::string& shown, const std::string& folder) {
  const std::string above = fs::path(folder).parent_path().native();
  struct stat self {};
  struct stat parent {};
  if (lstat(folder.c_str(), &self) != 0) FailOn("look at", shown, LastError());
  if (stat(above.c_str(), &parent) != 0) FailOn("look at", above, LastError());
  const uid_t user = geteuid();
  if ((parent.st_mode & S_ISVTX) == 0 || user == self.st_uid || user == parent.st_uid || OverridesStickyFolders()) {
    return;
  }
  throw PackError(fmt::format(
      "cannot replace '{}': it lies in the sticky folder '{}', where only its owner or the folder's may rename it",
      shown, above));
}

/// The new tree gets the earlier one's owner, group and ACLs, so that the files made in it get what they would get in
/// the earlier one (a group that a set-group-id folder passes on, what a default ACL gives), and every mode bit that
/// leaves its owner free to write. An owner or group that the user may not give is left as it comes.
void TakeOwnership(const std::string& staging, const std::string& earlier_path, const struct stat& earlier) {
  if (chown(staging.c_str(), earlier.st_uid, earlier.st_gid) != 0) {
    [[maybe_unused]] const int group_only = chown(staging.c_str(), static_cast<uid_t>(-1), earlier.st_gid);
  }
  // Before the mode, which an access ACL carries too.
  try {
    CopyAcls(earlier_path, staging);
  } catch (const std::system_error& error) {
    FailOn("give the ACLs of the earlier tree to", staging, error.code());
  }
  [[maybe_unused]] const int mode = chmod(staging.c_str(), (earlier.st_mode & 07777) | S_IRWXU);
}

/// What of the earlier tree's owner and group the new one lacks, as "the owner 33 and the group 33"; empty where it has
/// both. Whoever read the earlier tree through them, such as a web server, may not read the new one.
std::string LostOwnership(const std::string& staging, const struct stat& earlier) {
  struct stat now {};
  if (lstat(staging.c_str(), &now) != 0) return {};
  std::vector<std::string> lost;
  if (now.st_uid != earlier.st_uid) lost.push_back(fmt::format("the owner {}", earlier.st_uid));
  if (now.st_gid != earlier.st_gid) lost.push_back(fmt::format("the group {}", earlier.st_gid));
  return host::Join(lost, " and ");
}

/// Why the swap fails on a folder that an overlay's lower layer holds, and what to do.
constexpr const char* kLowerLayer =
    "it comes from a lower layer of an overlay (such as a container's image), which the system does not let a program "
    "rename, and the packer replaces an output by renaming a new tree into its place: give a folder made in the "
    "container";

bool OnOverlay(const std::string& folder) {
  struct statfs system {};
  return statfs(folder.c_str(), &system) == 0 && system.f_type == OVERLAYFS_SUPER_MAGIC;
}

/// What the mount table says of the mount that holds a path.
struct MountEntry {
  /// The path in the mounted file system that is mounted.
  std::string root;
  std::string mount_point;
  /// Those of the file system, such as an overlay's layers.
  std::string options;
};

/// The mount table writes a blank, a tab, a line break, a backslash and a "," of a path in octal.
std::string Unescaped(std::string_view text) {
  std::string plain;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const auto octal = [&](std::size_t digit) {
      return at + digit < text.size() && text[at + digit] >= '0' && text[at + digit] <= '7';
    };
    if (text[at] == '\\' && octal(1) && octal(2) && octal(3)) {
      plain += static_cast<char>((text[at + 1] - '0') * 64 + (text[at + 2] - '0') * 8 + (text[at + 3] - '0'));
      at += 3;
    } else {
      plain += text[at];
    }
  }
  return plain;
}

std::optional<MountEntry> MountOf(const std::string& folder) {
  struct statx self {};
  if (statx(AT_FDCWD, folder.c_str(), AT_SYMLINK_NOFOLLOW, STATX_MNT_ID, &self) != 0 ||
      (self.stx_mask & STATX_MNT_ID) == 0) {
    return std::nullopt;
  }
  std::string table;
  try {
    table = host::ReadFile("/proc/self/mountinfo");
  } catch (const std::system_error&) {
    return std::nullopt;
  }
  // "ID PARENT MAJOR:MINOR ROOT MOUNT-POINT OPTIONS [TAGS] - TYPE SOURCE SUPER-OPTIONS"
  for (const std::string_view line : host::Split(table, '\n')) {
    const std::vector<std::string_view> fields = host::Split(line, ' ');
    const auto separator = std::ranges::find(fields, "-");
    if (fields.size() < 5 || fields.end() - separator < 4 || fields[0] != std::to_string(self.stx_mnt_id)) continue;
    return MountEntry{Unescaped(fields[3]), Unescaped(fields[4]), std::string(separator[3])};
  }
  return std::nullopt;
}

/// The value of one of the options, each of which may be escaped; none where it is not given.
std::optional<std::string> OptionOf(const std::string& options, std::string_view name) {
  for (const std::string_view option : host::Split(options, ',')) {
    if (option.starts_with(name) && option.size() > name.size() && option[name.size()] == '=') {
      return std::string(option.substr(name.size() + 1));
    }
  }
  return std::nullopt;
}

/// The folders of an overlay's "lowerdir", which parts them by ":" (and a data-only layer by "::"), with "\" before a
/// ":" or "," that belongs to a path.
std::vector<std::string> LayersOf(std::string_view lower) {
  std::vector<std::string> layers(1);
  for (std::size_t at = 0; at < lower.size(); ++at) {
    if (lower[at] == '\\' && at + 1 < lower.size()) {
      layers.back() += lower[++at];
    } else if (lower[at] == ':') {
      if (!layers.back().empty()) layers.emplace_back();
    } else {
      layers.back() += lower[at];
    }
  }
  if (layers.back().empty()) layers.pop_back();
  return layers;
}

/// An overlay renames a folder of a lower layer only where it was mounted to note such moves, as a redirect.
bool RedirectsMoves(const std::string& options) {
  if (const std::optional<std::string> redirects = OptionOf(options, "redirect_dir")) return *redirects == "on";
  // The mount table leaves out what is as the module's default.
  std::string fallback;
  try {
    fallback = host::ReadFile("/sys/module/overlay/parameters/redirect_dir");
  } catch (const std::system_error&) {
    return false;
  }
  return fallback.starts_with("Y");
}

/// A folder of an overlay that a lower layer holds cannot be renamed, so the swap would fail once the whole tree is
/// built. That is known where the layers can be read from here, as they can by whoever mounted them; in a container
/// they mostly cannot, and the swap says why. A folder that is the lower layer's has the number of its inode there.
void RequireMovable(const std::string& shown, const std::string& folder) {
  if (!OnOverlay(folder)) return;
  const std::optional<MountEntry> mount = MountOf(folder);
  if (!mount || RedirectsMoves(mount->options)) return;
  const std::optional<std::string> lower = OptionOf(mount->options, "lowerdir");
  struct stat self {};
  if (!lower || lstat(folder.c_str(), &self) != 0) return;
  const fs::path inside = fs::path(mount->root) / fs::path(folder).lexically_relative(mount->mount_point);
  for (const std::string& layer : LayersOf(Unescaped(*lower))) {
    struct stat there {};
    const std::string below = (fs::path(layer) / inside.relative_path()).lexically_normal().native();
    if (lstat(below.c_str(), &there) == 0 && S_ISDIR(there.st_mode) && there.st_ino == self.st_ino) {
      throw PackError(fmt::format("cannot replace '{}': {}", shown, kLowerLayer));
    }
  }
}

}  // namespace

void RequireSeparate(const std::string& source, const std::string& package, const std::string& published) {
  // The source is resolved first, so that of two paths that cannot be resolved it is the one named.
  Role source_role{"the source", source, Resolved(source)};
  std::vector<Role> roles = OutputRoles(package, published);
  roles.insert(roles.begin(), std::move(source_role));
  for (std::size_t one = 0; one < roles.size(); ++one) {
    for (std::size_t other = one + 1; other < roles.size(); ++other) RequireApart(roles[one], roles[other]);
  }
}

void RequireOutsideOutputs(const SourceTree& source, const std::string& package, const std::string& published) {
  const std::vector<Role> outputs = OutputRoles(package, published);
  for (const auto& [name, file] : source) {
    if (!file.IsOnDisk()) continue;
    std::error_code failure;
    const fs::path resolved = fs::canonical(file.Path(), failure);
    if (failure) continue;
    for (const Role& output : outputs) {
      if (Contains(output.resolved, resolved)) {
        throw PackError(
            fmt::format("{}: it is '{}', inside {}, through a link", file.Name(), resolved.native(), output.Named()));
      }
    }
  }
}

OutputLock::OutputLock(const std::vector<std::string>& outputs, Progress& progress) {
  // Always in the same order, so that two packs that share two folders cannot each wait for the other.
  std::set<std::string> parents;
  for (const std::string& output : outputs) parents.insert(Resolved(output).parent_path().native());
  try {
    for (const std::string& parent : parents) Lock(parent, progress);
  } catch (...) {
    Release();
    throw;
  }
}

OutputLock::~OutputLock() { Release(); }

void OutputLock::Lock(const std::string& folder, Progress& progress) {
  bool told = false;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    Make(folder);
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0 && errno == ENOENT) continue;
    if (descriptor < 0) FailOn("open", folder, LastError());
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
      if (errno != EWOULDBLOCK) FailOn("lock", folder, Closing(descriptor));
      if (!std::exchange(told, true)) progress.Stage(fmt::format("waiting for another pack into '{}'", folder));
      while (flock(descriptor, LOCK_EX) != 0) {
        if (errno != EINTR) FailOn("lock", folder, Closing(descriptor));
      }
    }
    // A pack that failed meanwhile may have removed the folder that it made, and with it the lock that was waited
    // for: only a lock on the folder that the path names now keeps others out.
    if (Names(folder.c_str(), descriptor)) {
      const SignalsHeld held;
      folders_.push_back(descriptor);
      return;
    }
    close(descriptor);
  }
  throw PackError(fmt::format("cannot lock '{}': other programs keep removing it", folder));
}

void OutputLock::Make(const std::string& folder) {
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    std::error_code failure;
    std::vector<fs::path> missing;
    // A link counts as there, even one that leads nowhere: it is not ours to remove.
    for (fs::path step = folder; step.has_relative_path() && !fs::exists(fs::symlink_status(step, failure));
         step = step.parent_path()) {
      missing.push_back(step);
    }
    bool vanished = false;
    for (auto step = missing.rbegin(); step != missing.rend() && !vanished; ++step) {
      // Noted in the same breath, so that a signal cannot come between.
      const SignalsHeld held;
      if (mkdir(step->c_str(), 0777) == 0) {
        made_.insert(made_.begin(), step->native());
        continue;
      }
      // Another pack made it meanwhile.
      if (errno == EEXIST) continue;
      const std::error_code error = LastError();
      // Another pack removed the folder above meanwhile, or made it again since.
      const fs::file_status above = fs::symlink_status(step->parent_path(), failure);
      vanished = error == std::errc::no_such_file_or_directory && (!fs::exists(above) || fs::is_directory(above));
      if (!vanished) FailOn("create", step->native(), error);
    }
    if (!vanished) return;
  }
  throw PackError(fmt::format("cannot create '{}': other programs keep removing the folders above it", folder));
}

void OutputLock::Release() {
  // Before the locks go, so that no other pack can take a folder that is about to be removed.
  const SignalsHeld held;
  RemoveMade(made_, folders_);
  made_.clear();
  for (const int folder : std::exchange(folders_, {})) close(folder);
}

void OutputLock::UndoOnSignal(const void* self) noexcept {
  const auto& lock = *static_cast<const OutputLock*>(self);
  RemoveMade(lock.made_, lock.folders_);
}

OutputFolder::OutputFolder(const std::string& path)
    : path_(path), resolved_(Resolved(path)), staging_(StagingOf(resolved_)) {
  std::error_code failure;
  // A link that is left once the links are resolved leads nowhere.
  if (fs::is_symlink(fs::symlink_status(resolved_, failure))) {
    throw PackError(fmt::format("'{}' is a link to nothing", path_));
  }
  had_earlier_ = fs::exists(resolved_, failure);
  if (had_earlier_ && !fs::is_directory(resolved_, failure)) {
    throw PackError(fmt::format("'{}' is not a folder", path_));
  }
  if (had_earlier_ && !IsOurs(resolved_)) {
    throw PackError(fmt::format("'{}' holds files that the packer did not write", path_));
  }
  struct stat earlier {};
  if (had_earlier_) {
    RequireSwappable(path_, resolved_);
    RequireRenamable(path_, resolved_);
    RequireMovable(path_, resolved_);
    if (stat(resolved_.c_str(), &earlier) != 0) FailOn("look at", path_, LastError());
    earlier_mode_ = earlier.st_mode & 07777;
  }
  // The name alone tells a leftover: an earlier tree that was being removed may have lost its mark already.
  if (fs::exists(fs::symlink_status(staging_, failure))) {
    if (!fs::is_directory(fs::symlink_status(staging_, failure))) {
      throw PackError(fmt::format("'{}' is in the way of the packer, which did not write it", staging_));
    }
    if (const int error = RemoveTree(staging_.c_str())) FailOn("remove", staging_, {error, std::generic_category()});
  }

  try {
    MakeStaging(had_earlier_ ? &earlier : nullptr);
  } catch (...) {
    if (staged_) RemoveTree(staging_.c_str());
    throw;
  }
}

void OutputFolder::MakeStaging(const struct stat* earlier) {
  std::error_code failure;
  fs::create_directories(fs::path(staging_).parent_path(), failure);
  if (failure) FailOn("create", fs::path(staging_).parent_path(), failure);
  {
    // Noted in the same breath, so that a signal removes it, and only what this pack made.
    const SignalsHeld held;
    if (!fs::create_directory(staging_, failure)) FailOn("create", staging_, failure);
    staged_ = true;
  }
  if (earlier) {
    TakeOwnership(staging_, resolved_, *earlier);
    lost_ownership_ = LostOwnership(staging_, *earlier);
  }
  try {
    host::WriteFile(staging_ + "/" + kMark, "");
    if (earlier) {
      // The swap with the earlier tree is an exchange of two names, which not every file system offers.
      const std::string probe = staging_ + "/" + kProbe;
      host::WriteFile(probe, "");
      const std::string mark = staging_ + "/" + kMark;
      if (renameat2(AT_FDCWD, probe.c_str(), AT_FDCWD, mark.c_str(), RENAME_EXCHANGE) != 0) {
        FailOn("swap folders in the file system of", path_, LastError());
      }
      fs::remove(probe);
    }
  } catch (const std::system_error& error) {
    FailOn("write into", path_, error.code());
  }
}

OutputFolder::~OutputFolder() {
  if (staged_) RemoveTree(staging_.c_str());
}

void OutputFolder::Commit() {
  Progress quiet;
  CommitInOrder({this}, quiet);
}

void OutputFolder::Swap() {
  if (!had_earlier_) {
    if (rename(staging_.c_str(), resolved_.c_str()) != 0) FailOn("put in place", path_, LastError());
    return;
  }
  // The mode that leaves the owner free to write goes only now; the swap does not need it.
  if (chmod(staging_.c_str(), earlier_mode_) != 0) FailOn("give the earlier mode to", staging_, LastError());
  // One exchange, so that the path names a whole tree at every moment; what it named then lies where the new was.
  if (renameat2(AT_FDCWD, staging_.c_str(), AT_FDCWD, resolved_.c_str(), RENAME_EXCHANGE) != 0) {
    const std::error_code error = LastError();
    if (error == std::errc::cross_device_link && OnOverlay(resolved_)) {
      throw PackError(fmt::format("cannot put in place '{}': {}: {}", path_, error.message(), kLowerLayer));
    }
    FailOn("put in place", path_, error);
  }
}

void OutputFolder::SwapBack() {
  const int swapped = had_earlier_ ? renameat2(AT_FDCWD, staging_.c_str(), AT_FDCWD, resolved_.c_str(), RENAME_EXCHANGE)
                                   : rename(resolved_.c_str(), staging_.c_str());
  if (swapped != 0) FailOn("put back the earlier", path_, LastError());
}

void OutputFolder::RemoveEarlier(Progress& progress) {
  const int error = had_earlier_ ? RemoveTree(staging_.c_str()) : 0;
  // The new tree is in place, so the pack has done its work; what is left in the way of the next one is named.
  if (error != 0) {
    progress.Warn(fmt::format("cannot remove the earlier tree of '{}', which is left at '{}': {}", path_, staging_,
                              std::generic_category().message(error)));
  }
  if (!lost_ownership_.empty()) {
    progress.Warn(
        fmt::format("'{}' could not keep {} of the earlier tree, which this user may not give: what read the "
                    "earlier tree as that owner or through that group may not read the new one",
                    path_, lost_ownership_));
  }
  const SignalsHeld held;
  staged_ = false;
}

void OutputFolder::UndoOnSignal(const void* self) noexcept {
  // Before the swaps it holds the new tree, and after them the earlier one, and the swaps are never cut in two.
  const auto& folder = *static_cast<const OutputFolder*>(self);
  if (folder.staged_) RemoveTree(folder.staging_.c_str());
}

void CommitInOrder(const std::vector<OutputFolder*>& folders, Progress& progress) {
  bool undone = false;
  {
    const SignalsHeld held;
    std::size_t swapped = 0;
    try {
      for (OutputFolder* folder : folders) {
        progress.Stage(fmt::format("replacing {}", folder->Path()));
        folder->Swap();
        ++swapped;
      }
    } catch (...) {
      while (swapped > 0) folders[--swapped]->SwapBack();
      throw;
    }
    // A signal that came during the swaps stops the pack as one that came before them would.
    if (held.Pending()) {
      while (swapped > 0) folders[--swapped]->SwapBack();
      undone = true;
    }
  }
  // Only reached when the signal does not end the process.
  if (undone) throw PackError("stopped by a signal before the new trees were in place");
  for (OutputFolder* folder : folders) folder->RemoveEarlier(progress);
}

}  // namespace packer
