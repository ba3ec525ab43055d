#pragma once

#include <csignal>

namespace packer {

/// From now on SIGINT, SIGTERM and SIGHUP stop a pack cleanly: what is undoable (below) is undone, newest first, and
/// the process then exits with 128 plus the signal's number. Call once, from `main`,
/// before any other thread starts. Without this call the signals keep their default action.
void StopCleanlyOnSignals();

/// Keeps those signals from this thread while it lives, so that a step that must not be cut in two (two swaps, a
/// folder made and noted) is whole before any of them is handled. Nests. The thread that makes it destroys it.
class SignalsHeld {
 public:
  SignalsHeld();
  SignalsHeld(const SignalsHeld&) = delete;
  SignalsHeld& operator=(const SignalsHeld&) = delete;
  /// A signal that came meanwhile is handled here.
  ~SignalsHeld();

  /// Whether one came meanwhile, and will be handled once this is destroyed.
  bool Pending() const;

 private:
  sigset_t earlier_;
};

/// Makes its owner's `UndoOnSignal` what a signal runs before the process ends, while this lives. The owner changes
/// what that reads only while it holds the signals (`SignalsHeld`). Declare it as the owner's last member, so that it
/// is registered once the owner is whole and stays registered while the owner's destructor runs. One thread.
class Undoable {
 public:
  /// `undo` must be async-signal-safe: system calls only, no allocation, no lock.
  using Undo = void (*)(const void* owner) noexcept;

  Undoable(Undo undo, const void* owner);
  Undoable(const Undoable&) = delete;
  Undoable& operator=(const Undoable&) = delete;
  ~Undoable();

 private:
  int slot_;
};

/// Removes the file, or the folder and all that it holds, without following links, and gives this user's folders in
/// it the right to be emptied where they were left without it (a read-only output). Returns 0, or the error that kept
/// something, such as a folder of another user that may not be emptied. Async-signal-safe; a signal handler may call it
/// while another call of it was cut short there.
int RemoveTree(const char* path) noexcept;

}  // namespace packer
