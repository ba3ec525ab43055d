#pragma once

#include <string>
#include <vector>

#include <sys/stat.h>

#include "packer/interruption.h"
#include "packer/progress.h"
#include "packer/source_tree.h"

namespace packer {

/// Throws `PackError`, naming both folders, when an output, or the folder beside it where its new tree is built, would
/// be written over the source or the other output: one folder for both, or one inside another. Links are resolved as
/// far as they exist. Reads and writes nothing else. Any thread.
void RequireSeparate(const std::string& source, const std::string& package, const std::string& published);

/// Throws `PackError`, naming the file, when a file of the source lies inside an output or where its new tree is
/// built, as a link leads there: the pack would take the earlier output into the new one, which then grows at every
/// pack. Any thread.
void RequireOutsideOutputs(const SourceTree& source, const std::string& package, const std::string& published);

/// Keeps every other pack out of the folders that hold these outputs, from its construction until it is destroyed or
/// the process ends, however it ends: two packs at once would take each other's new trees for leftovers. While another
/// pack holds one, it waits and says so. Makes those folders when they are missing, and removes them again when no
/// output came into them and no other pack stands in them; a signal that stops the pack does the same. Throws
/// `PackError`. One thread.
class OutputLock {
 public:
  OutputLock(const std::vector<std::string>& outputs, Progress& progress);
  OutputLock(const OutputLock&) = delete;
  OutputLock& operator=(const OutputLock&) = delete;
  ~OutputLock();

 private:
  void Lock(const std::string& folder, Progress& progress);
  /// Makes the folder and what is missing above it, and notes what it made. Makes them again where another pack
  /// removes one meanwhile.
  void Make(const std::string& folder);
  /// Unlocks, and removes the folders that it made where they are still empty, as after a failed pack.
  void Release();
  static void UndoOnSignal(const void* self) noexcept;

  std::vector<int> folders_;
  /// Each below the one after it.
  std::vector<std::string> made_;
  const Undoable undoable_{&OutputLock::UndoOnSignal, this};
};

/// An output folder that is replaced whole. The new tree is built in a folder beside it and swapped in once it is
/// complete, so the folder's path names the earlier tree or the new one, whole, at every moment. A tree that is not
/// committed is removed, by this object, by a signal that stops the pack or, after a kill, by the next one for the
/// same folder. One thread.
class OutputFolder {
 public:
  /// Refuses a folder that holds files the packer did not write and one that a swap cannot replace (a mount point,
  /// a file system that cannot swap two folders, a sticky parent that keeps this user from renaming it, a folder of an
  /// overlay's lower layer where the layers can be seen), removes what a killed pack left beside it, and makes the new
  /// tree with the earlier one's owner, group and mode, as far as this user may give them, and its ACLs. Throws
  /// `PackError`.
  explicit OutputFolder(const std::string& path);
  OutputFolder(const OutputFolder&) = delete;
  OutputFolder& operator=(const OutputFolder&) = delete;
  ~OutputFolder();

  /// As it was given, for messages.
  const std::string& Path() const { return path_; }
  /// The new tree, marked as the packer's.
  const std::string& Staging() const { return staging_; }
  /// Puts the new tree in place, then removes the earlier one. Throws `PackError`.
  void Commit();

 private:
  friend void CommitInOrder(const std::vector<OutputFolder*>& folders, Progress& progress);

  /// The new tree goes where the folder was, and the earlier one, if any, where the new one was.
  void Swap();
  /// Undoes `Swap`.
  void SwapBack();
  /// One that cannot be removed is a warning: the new tree is in place. So is an owner or group of the earlier one that
  /// the new one lacks.
  void RemoveEarlier(Progress& progress);
  /// With the earlier tree's owner, group and mode, if there was one.
  void MakeStaging(const struct stat* earlier);
  static void UndoOnSignal(const void* self) noexcept;

  const std::string path_;
  const std::string resolved_;
  const std::string staging_;
  bool had_earlier_ = false;
  mode_t earlier_mode_ = 0;
  /// The earlier tree's owner or group, which this user could not give the new one, for a warning.
  std::string lost_ownership_;
  bool staged_ = false;
  const Undoable undoable_{&OutputFolder::UndoOnSignal, this};
};

/// Puts each new tree in place, in this order, then removes the earlier trees. A failure, or a signal, before the last
/// is in place puts the earlier ones back, so that every output is as it was. Throws `PackError`.
void CommitInOrder(const std::vector<OutputFolder*>& folders, Progress& progress);

}  // namespace packer
