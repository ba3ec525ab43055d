#include "packer/interruption.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <iterator>
#include <stdexcept>

#include <dirent.h>
#include <fcntl.h>
#include <pthread.h>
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
  [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, text, std::strlen(text));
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

/// True once nothing has that name.
bool RemoveAt(int parent, const char* name) noexcept {
  if (unlinkat(parent, name, 0) == 0 || errno == ENOENT) return true;
  const int folder = openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (folder < 0) return false;
  alignas(dirent64) char entries[2048];
  // Removing entries while they are listed may make the listing skip some: list again while that removes more.
  for (bool removed = true; removed;) {
    removed = false;
    lseek(folder, 0, SEEK_SET);
    for (ssize_t size; (size = getdents64(folder, entries, sizeof entries)) > 0;) {
      for (ssize_t at = 0; at < size;) {
        const auto* entry = reinterpret_cast<const dirent64*>(entries + at);
        at += entry->d_reclen;
        if (!IsDotOrDotDot(entry->d_name) && RemoveAt(folder, entry->d_name)) removed = true;
      }
    }
  }
  close(folder);
  return unlinkat(parent, name, AT_REMOVEDIR) == 0 || errno == ENOENT;
}

}  // namespace

void StopCleanlyOnSignals() {
  main_thread = gettid();
  on_terminal = isatty(STDERR_FILENO) != 0;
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

void RemoveTreeNow(const char* path) noexcept { RemoveAt(AT_FDCWD, path); }

}  // namespace packer
