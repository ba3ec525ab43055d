#pragma once

#include <string>
#include <vector>

#include "packer/progress.h"

namespace packer {

/// Throws `PackError`, naming both folders, when an output, or the folder beside it where its new tree is built, would
/// be written over the source or the other output: one folder for both, or one inside another. Links are resolved as
/// far as they exist. Reads and writes nothing else. Any thread.
void RequireSeparate(const std::string& source, const std::string& package, const std::string& published);

/// Keeps every other pack out of the folders that hold these outputs, from its construction until it is destroyed or
/// the process ends, however it ends: two packs at once would take each other's new trees for leftovers. While another
/// pack holds one, it waits and says so. Makes those folders when they are missing, and removes them again when no
/// output came into them. Throws `PackError`. One thread.
class OutputLock {
 public:
  OutputLock(const std::vector<std::string>& outputs, Progress& progress);
  OutputLock(const OutputLock&) = delete;
  OutputLock& operator=(const OutputLock&) = delete;
  ~OutputLock();

 private:
  void Lock(const std::string& folder, Progress& progress);
  /// Makes the folder and what is missing above it, and remembers what it made.
  void Make(const std::string& folder);
  /// Unlocks, and removes the folders that it made where they are still empty, as after a failed pack.
  void Release();

  std::vector<int> folders_;
  /// Each below the one after it.
  std::vector<std::string> made_;
};

/// An output folder that is replaced whole. The new tree is built in a folder beside it and swapped in once it is
/// complete, so the folder's path names the earlier tree or the new one, whole, at every moment. A tree that is not
/// committed is removed, by this object or, after a kill, by the next one for the same folder. One thread.
class OutputFolder {
 public:
  /// Refuses a folder that holds files the packer did not write, and removes what a killed pack left beside it.
  /// Throws `PackError`.
  explicit OutputFolder(const std::string& path);
  OutputFolder(const OutputFolder&) = delete;
  OutputFolder& operator=(const OutputFolder&) = delete;
  ~OutputFolder();

  /// As it was given, for messages.
  const std::string& Path() const { return path_; }
  /// The new tree, made on first use and marked as the packer's.
  const std::string& Staging();
  /// Puts the new tree in place of the folder, then removes the earlier one. Throws `PackError`.
  void Commit();

 private:
  const std::string path_;
  const std::string resolved_;
  const std::string staging_;
  bool staged_ = false;
};

}  // namespace packer
