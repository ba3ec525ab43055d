#include "packer/interruption.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <iterator>
#include <stdexcept>

#include <dirent.h>
#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

namespace packer {
namespace {

constexpr int kStopping[] = {SIGINT, SIGTERM, SIGHUP};

struct Slot {
  Undoable::Undo undo = nullptr;
  const void* owner = nullptr;
};

// Process-wide by nature: a signal handler has nowhere else to look. They change only while the signals are held.
std::array<Slot, 8> slots;
pid_t main_thread = 0;
/// The standard error that the packer was given, which a library's errors may be taken from for a while.
int errors = STDERR_FILENO;
bool on_terminal = false;

sigset_t StoppingSignals() {
  sigset_t set;
  sigemptyset(&set);
  for (const int number : kStopping) sigaddset(&set, number);
  return set;
}

const char* NameOf(int number) {
  switch (number) {
    case SIGINT:
      return "SIGINT";
    case SIGTERM:
      return "SIGTERM";
    default:
      return "SIGHUP";
  }
}

void Say(const char* text) {
  // Nothing is to be done about a line that cannot be written while the process ends.
  [[maybe_unused]] const ssize_t written = write(errors, text, std::strlen(text));
}

void Stop(int number) {
  // A signal sent to the process may land on any thread, but only the main one writes the trees: stopping it is
  // what keeps it from writing into a tree that is being removed.
  if (gettid() != main_thread) {
    tgkill(getpid(), main_thread, number);
    return;
  }
  for (auto slot = slots.rbegin(); slot != slots.rend(); ++slot) {
    if (slot->undo) slot->undo(slot->owner);
  }
  // On a terminal the progress line is still open.
  if (on_terminal) Say("\n");
  Say("palemoor-pack: stopped by ");
  Say(NameOf(number));
  Say("\n");
  _exit(128 + number);
}

bool IsDotOrDotDot(const char* name) { return name[0] == '.' && (name[1] == 0 || (name[1] == '.' && name[2] == 0)); }

/// Lets this user empty a folder of its own whatever mode it was left with, as a read-only output.
void OpenToOwner(int folder) noexcept {
  struct stat status {};
  if (fstat(folder, &status) != 0 || status.st_uid != geteuid() || (status.st_mode & S_IRWXU) == S_IRWXU) return;
  fchmod(folder, (status.st_mode & 07777) | S_IRWXU);
}

/// Opens a folder below `parent` to empty it, opening it to its owner first where it is closed even to reading.
int OpenToEmpty(int parent, const char* name) noexcept {
  constexpr int kFolder = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
  int folder = openat(parent, name, kFolder);
  if (folder < 0 && errno == EACCES) {
    // Not a link, which would have failed with ELOOP: a folder that even its owner may not read.
    const int path = openat(parent, name, O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    struct stat status {};
    const bool owned = path >= 0 && fstat(path, &status) == 0 && status.st_uid == geteuid();
    if (path >= 0) close(path);
    if (!owned || fchmodat(parent, name, (status.st_mode & 07777) | S_IRWXU, 0) != 0) {
      errno = EACCES;
      return -1;
    }
    folder = openat(parent, name, kFolder);
  }
  if (folder >= 0) OpenToOwner(folder);
  return folder;
}

/// Zero once nothing has that name, and otherwise the first error that kept something.
int RemoveAt(int parent, const char* name) noexcept {
  if (unlinkat(parent, name, 0) == 0 || errno == ENOENT) return 0;
  const int unlinked = errno;
  const int folder = OpenToEmpty(parent, name);
  // A file that is no folder keeps the reason why it could not be removed.
  if (folder < 0) return errno == ENOENT ? 0 : errno == ENOTDIR ? unlinked : errno;
  int kept = 0;
  alignas(dirent64) char entries[2048];
  // Removing entries while they are listed may make the listing skip some: list again while that removes more.
  for (bool removed = true; removed;) {
    removed = false;
    lseek(folder, 0, SEEK_SET);
    for (ssize_t size; (size = getdents64(folder, entries, sizeof entries)) > 0;) {
      for (ssize_t at = 0; at < size;) {
        const auto* entry = reinterpret_cast<const dirent64*>(entries + at);
        at += entry->d_reclen;
        if (IsDotOrDotDot(entry->d_name)) continue;
        const int error = RemoveAt(folder, entry->d_name);
        if (error == 0) removed = true;
        if (kept == 0) kept = error;
      }
    }
  }
  close(folder);
  if (unlinkat(parent, name, AT_REMOVEDIR) == 0 || errno == ENOENT) return 0;
  // What was kept inside says more than that the folder is not empty.
  return kept != 0 ? kept : errno;
}

}  // namespace

void StopCleanlyOnSignals() {
  main_thread = gettid();
  // A copy that nothing redirects, so that the line that says why the pack stopped is seen whatever is captured then.
  if (const int copy = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, STDERR_FILENO + 1); copy >= 0) errors = copy;
  on_terminal = isatty(errors) != 0;
  struct sigaction stop {};
  stop.sa_handler = Stop;
  // One signal is handled at a time; the process ends with the first.
  stop.sa_mask = StoppingSignals();
  for (const int number : kStopping) {
    // One that was ignored when the packer started (under nohup, say) stays ignored, as the caller asked.
    struct sigaction earlier {};
    if (sigaction(number, nullptr, &earlier) == 0 && earlier.sa_handler == SIG_IGN) continue;
    sigaction(number, &stop, nullptr);
  }
}

SignalsHeld::SignalsHeld() {
  const sigset_t held = StoppingSignals();
  pthread_sigmask(SIG_BLOCK, &held, &earlier_);
}

SignalsHeld::~SignalsHeld() { pthread_sigmask(SIG_SETMASK, &earlier_, nullptr); }

bool SignalsHeld::Pending() const {
  sigset_t pending;
  sigpending(&pending);
  for (const int number : kStopping) {
    if (sigismember(&pending, number) == 1 && sigismember(&earlier_, number) == 0) return true;
  }
  return false;
}

Undoable::Undoable(Undo undo, const void* owner) {
  const SignalsHeld held;
  // Above every slot in use, so that the newest is undone first.
  auto free = slots.end();
  while (free != slots.begin() && !std::prev(free)->undo) --free;
  if (free == slots.end()) throw std::logic_error("too many undoable steps at once");
  *free = {undo, owner};
  slot_ = static_cast<int>(free - slots.begin());
}

Undoable::~Undoable() {
  const SignalsHeld held;
  slots[slot_] = {};
}

int RemoveTree(const char* path) noexcept { return RemoveAt(AT_FDCWD, path); }

}  // namespace packer
