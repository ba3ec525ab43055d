#include "packer/output_folder.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <set>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "host/base/files.h"
#include "packer/file_tree.h"

namespace packer {
namespace {

namespace fs = std::filesystem;

/// Every tree that the packer writes holds this, so that it replaces only what it wrote.
constexpr const char* kMark = ".packed";
/// A tree that is being built, or the earlier one that is being removed, lies beside the output under its name and
/// this; a hidden name keeps it out of the way of anything that lists the parent.
constexpr const char* kStagingSuffix = ".packing";

/// Absolute, with links resolved as far as they exist, and without a trailing "/", which would leave it no name.
fs::path Resolved(const std::string& path) {
  fs::path resolved = fs::weakly_canonical(fs::absolute(path));
  return resolved.has_filename() ? resolved : resolved.parent_path();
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

/// The error of the call that just failed, once the descriptor is closed.
std::error_code Closing(int descriptor) {
  const std::error_code error = LastError();
  close(descriptor);
  return error;
}

/// Whether the path names the folder that is open there.
bool Names(const std::string& folder, int descriptor) {
  struct stat open_one {};
  struct stat named {};
  return fstat(descriptor, &open_one) == 0 && stat(folder.c_str(), &named) == 0 && open_one.st_dev == named.st_dev &&
         open_one.st_ino == named.st_ino;
}

}  // namespace

void RequireSeparate(const std::string& source, const std::string& package, const std::string& published) {
  std::vector<Role> roles{{"the source", source, Resolved(source)}, {"--package", package, Resolved(package)}};
  if (!published.empty()) roles.push_back({"--published", published, Resolved(published)});
  // A new tree is built under a name beside each output, and whatever bears that name is removed.
  for (std::size_t output = 1, outputs = roles.size(); output < outputs; ++output) {
    const std::string staging = StagingOf(roles[output].resolved);
    roles.push_back({"the folder where the packer builds " + roles[output].what, staging, staging});
  }
  for (std::size_t one = 0; one < roles.size(); ++one) {
    for (std::size_t other = one + 1; other < roles.size(); ++other) RequireApart(roles[one], roles[other]);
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
  while (true) {
    Make(folder);
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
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
    if (Names(folder, descriptor)) {
      folders_.push_back(descriptor);
      return;
    }
    close(descriptor);
  }
}

void OutputLock::Make(const std::string& folder) {
  std::error_code failure;
  std::vector<std::string> missing;
  // A link counts as there, even one that leads nowhere: it is not ours to remove.
  for (fs::path step = folder; step.has_relative_path() && !fs::exists(fs::symlink_status(step, failure));
       step = step.parent_path()) {
    missing.push_back(step.native());
  }
  fs::create_directories(folder, failure);
  made_.insert(made_.begin(), missing.begin(), missing.end());
  if (failure) FailOn("create", folder, failure);
}

void OutputLock::Release() {
  // Before the locks go, so that no other pack can take a folder that is about to be removed.
  std::error_code not_empty;
  for (const std::string& folder : std::exchange(made_, {})) fs::remove(folder, not_empty);
  for (const int folder : std::exchange(folders_, {})) close(folder);
}

OutputFolder::OutputFolder(const std::string& path)
    : path_(path), resolved_(Resolved(path)), staging_(StagingOf(resolved_)) {
  std::error_code failure;
  // A link that is left once the links are resolved leads nowhere.
  if (fs::is_symlink(fs::symlink_status(resolved_, failure))) {
    throw PackError(fmt::format("'{}' is a link to nothing", path_));
  }
  if (fs::exists(resolved_, failure) && !fs::is_directory(resolved_, failure)) {
    throw PackError(fmt::format("'{}' is not a folder", path_));
  }
  if (fs::exists(resolved_, failure) && !IsOurs(resolved_)) {
    throw PackError(fmt::format("'{}' holds files that the packer did not write", path_));
  }
  // The name alone tells a leftover: an earlier tree that was being removed may have lost its mark already.
  if (fs::exists(fs::symlink_status(staging_, failure))) {
    if (!fs::is_directory(fs::symlink_status(staging_, failure))) {
      throw PackError(fmt::format("'{}' is in the way of the packer, which did not write it", staging_));
    }
    fs::remove_all(staging_, failure);
    if (failure) FailOn("remove", staging_, failure);
  }
}

OutputFolder::~OutputFolder() {
  std::error_code ignored;
  if (staged_) fs::remove_all(staging_, ignored);
}

const std::string& OutputFolder::Staging() {
  if (staged_) return staging_;
  std::error_code failure;
  fs::create_directories(fs::path(staging_).parent_path(), failure);
  if (failure) FailOn("create", fs::path(staging_).parent_path(), failure);
  if (!fs::create_directory(staging_, failure)) FailOn("create", staging_, failure);
  staged_ = true;
  try {
    host::WriteFile(staging_ + "/" + kMark, "");
  } catch (const std::system_error& error) {
    FailOn("write into", path_, error.code());
  }
  return staging_;
}

void OutputFolder::Commit() {
  Staging();
  std::error_code failure;
  if (!fs::exists(resolved_, failure)) {
    fs::rename(staging_, resolved_, failure);
    if (failure) FailOn("put in place", path_, failure);
    staged_ = false;
    return;
  }
  // One exchange, so that the path names a whole tree at every moment; what it named then lies where the new was.
  if (renameat2(AT_FDCWD, staging_.c_str(), AT_FDCWD, resolved_.c_str(), RENAME_EXCHANGE) != 0) {
    FailOn("put in place", path_, LastError());
  }
  fs::remove_all(staging_, failure);
  staged_ = false;
  if (failure) FailOn("remove the earlier", path_, failure);
}

}  // namespace packer
