/*
 * Runs the real client, or another program, beside the test and prepares the phone that it runs
 * on. A Phone packs and publishes content into its own folder and turns options into a command
 * line; a Process spawns that line with both output streams going to files. Tests poll those files
 * while the program runs. Wait and the destructor both reap the child and then search its errors
 * for a sanitizer's report; a process id of 0 marks a child that is already reaped.
 */
#include "support/client_process.h"

#include <algorithm>
#include <filesystem>
#include <thread>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/options.h"
#include "host/base/environment.h"
#include "host/base/files.h"
#include "host/base/text.h"
#include "host/device/android.h"
#include "packer/packer.h"

namespace test {
namespace {

namespace fs = std::filesystem;

// A piece of a requested path with this length is taken for a digest by TakeDownloads.
constexpr std::size_t kDigestLength = 32;

/// The sample's source with the changes, and one small font in place of its large ones, which would slow the packing.
packer::Packed PackSample(packer::FileTree source) {
  // Merging leaves names that are already there alone, so a changed file wins over the sample's
  // file of that name.
  source.merge(packer::ReadTree(BuildPath("source")));
  for (auto& [name, bytes] : source) {
    if (name.ends_with(".ttf")) bytes = source.at("Corvane/Font/Files/Thai/Regular.ttf");
  }
  // Named so that it lives until Pack returns; a temporary would end with its own line.
  const host::World world;
  return packer::Pack(source);
}

// Gives each phone its own copy, so that publishing never touches the build's folder. Returns the
// path for use in an initializer.
std::string CopyOfPublished(const std::string& folder) {
  fs::copy(BuildPath("published"), folder, fs::copy_options::recursive);
  return folder;
}

/// A program that was built here may be for another processor.
std::vector<std::string> WithEmulator(const std::vector<std::string>& arguments) {
  // Other programs, such as setpriv, run as they are. The list must not be empty.
  if (!arguments.front().starts_with(BuildPath("bin"))) return arguments;
  std::vector<std::string> command = EmulatorCommand();
  command.insert(command.end(), arguments.begin(), arguments.end());
  return command;
}

/// The first report that a sanitizer in the program wrote, from its heading on; empty when there is none. A program
/// of a sanitized build reports to its standard error, and may be killed before its exit status could tell.
std::string SanitizerReport(const std::string& errors) {
  for (const std::string_view heading :
       {"ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "ERROR: UndefinedBehaviorSanitizer",
        "WARNING: ThreadSanitizer", "FATAL: ThreadSanitizer", "runtime error: ", "Sanitizer: CHECK failed",
        "Sanitizer has encountered a fatal error"}) {
    // The order of the list decides: a heading that is listed earlier wins over one that merely
    // stands earlier in the text.
    const std::size_t start = errors.find(heading);
    // Goes back to the start of the heading's line, so that a prefix such as "==7==" is kept. On
    // the very first line there is no line break to find, and npos + 1 wraps to 0.
    if (start != std::string::npos) return errors.substr(errors.rfind('\n', start) + 1);
  }
  return "";
}

void ExpectNoSanitizerReport(const std::string& errors) {
  // An expectation rather than an assertion: it records the failure and lets the destructor or
  // Wait carry on.
  EXPECT_EQ(SanitizerReport(errors), "") << "the sanitizer reported on the program that runs beside the test";
}

}  // namespace

std::vector<std::string> AnalyticsEvents() {
  std::vector<std::string> events;
  for (const std::string& call : host::Android::Calls()) {
    // The name runs from the parenthesis to the first comma or closing parenthesis:
    // "Nuvo.setEvent(update_popup)" gives "update_popup".
    const std::size_t name = call.find('(') + 1;
    if (call.starts_with("Nuvo.setEvent")) events.push_back(call.substr(name, call.find_first_of(",)") - name));
  }
  return events;
}

double StatusMegabytes(const std::string& process, std::string_view field) {
  const std::string status = host::ReadFile("/proc/" + process + "/status");
  // The number follows the field after blanks, in kilobytes, and strtod stops at the unit: "VmHWM:
  // 204800 kB" gives 200. The field must be present and include its colon, as parsing starts right
  // behind it.
  return std::strtod(status.c_str() + status.find(field) + field.size(), nullptr) / 1024;
}

std::vector<std::string> Unprivileged(const std::vector<std::string>& arguments) {
  if (geteuid() != 0) return arguments;
  std::vector<std::string> command{"/usr/bin/setpriv", "--bounding-set=-dac_override,-dac_read_search"};
  // The emulator has to be added here: the line now starts with setpriv, so the Process
  // constructor would leave it out.
  std::ranges::copy(WithEmulator(arguments), std::back_inserter(command));
  return command;
}

Process::Process(const std::vector<std::string>& arguments) {
  std::vector<std::string> command = WithEmulator(arguments);
  // The pointers lead into the strings of command, which must stay unchanged until the spawn is
  // done.
  std::vector<char*> argv;
  for (std::string& word : command) argv.push_back(word.data());
  argv.push_back(nullptr);

  // Opened here, not in the child: under an emulator the child may not have run yet when the spawn returns.
  const int out = open((folder_ / "out").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
  const int err = open((folder_ / "err").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The copies on the standard streams stay open in the child, while the originals close when the
  // program starts.
  posix_spawn_file_actions_adddup2(&actions, out, STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, err, STDERR_FILENO);
  // posix_spawn returns its error instead of setting errno, so both ways to fail end up in one
  // variable.
  const int error =
      out < 0 || err < 0 ? errno : posix_spawn(&pid_, argv.front(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (out >= 0) close(out);
  if (err >= 0) close(err);
  // Thrown only after the clean-up, because the destructor does not run for an object whose
  // constructor throws.
  if (error) throw std::system_error(error, std::generic_category(), arguments.front());
}

Process::~Process() {
  if (pid_ == 0) return;
  Signal(SIGKILL);
  // Reaping comes before reading, so that the child can write no more and leaves no zombie.
  waitpid(pid_, nullptr, 0);
  ExpectNoSanitizerReport(host::ReadFile(folder_ / "err"));
}

std::string Process::Output() const { return host::ReadFile(folder_ / "out"); }

bool Process::AwaitOutput(std::string_view text, int times) const {
  const auto occurrences = [&](const std::string& output) {
    int count = 0;
    // Counts without overlap: "aa" occurs twice in "aaaa". The text must not be empty, or the
    // search would never move on.
    for (std::size_t at = output.find(text); at != std::string::npos; at = output.find(text, at + text.size())) ++count;
    return count;
  };
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(RealTimeScale());
  // Looks at the output before the clock, so text that is already there counts at once. A program
  // that has ended is not noticed here; the wait then lasts until the deadline.
  while (occurrences(Output()) < times) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

double Process::PeakMegabytes() const { return StatusMegabytes(std::to_string(pid_), "VmHWM:"); }

void Process::Signal(int number) const {
  // An id of 0 would send the signal to the test's whole process group.
  if (pid_ != 0) kill(pid_, number);
}

void Process::LimitFileSize(std::optional<std::size_t> bytes) const {
  // Only the soft limit is lowered. The hard one stays unlimited, so that a later call can raise
  // it again. Use this before Wait, since an id of 0 means the calling process.
  const rlimit limit{bytes.value_or(RLIM_INFINITY), RLIM_INFINITY};
  if (prlimit(pid_, RLIMIT_FSIZE, &limit, nullptr) != 0) throw std::system_error(errno, std::generic_category());
}

Outcome Process::Wait() {
  int status = 0;
  // The id is cleared first, so that the destructor and Signal leave the reaped child alone. Call
  // this once. A kill by signal 9 gives the status 137.
  waitpid(std::exchange(pid_, 0), &status, 0);
  Outcome outcome{WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), Output(),
                  host::ReadFile(folder_ / "err")};
  ExpectNoSanitizerReport(outcome.errors);
  return outcome;
}

// The folder is declared before the services and so exists when they are built. The published
// files are copied in before the services start on them.
Phone::Phone()
    : services({.published_folder = CopyOfPublished(folder / "published"), .state_folder = folder / "services"}) {
  services.Publish();
}

void Phone::Install(const packer::FileTree& changes) {
  // One packing serves both parts, so the installed app and the published update belong together.
  const packer::Packed packed = PackSample(changes);
  // Also moves the package path from the shared build folder to this phone's own, which keeps the
  // build's package untouched.
  packer::ReplaceTree(package = folder / "package", packed.package);
  packer::ReplaceTree(folder / "published", packed.published);
  services.Publish();
}

void Phone::Publish(const packer::FileTree& changes) {
  packer::ReplaceTree(folder / "published", PackSample(changes).published);
  services.Publish();
}

std::vector<std::string> Phone::Arguments(const std::string& input, const std::vector<std::string>& options) const {
  host::WriteFile(folder / "input.txt", input);
  std::vector<std::string> arguments{
      BuildPath("bin/palemoor"), "--headless", "--verbose",         "--package", package, "--device",
      folder / "device",         "--input",    folder / "input.txt"};
  std::map<std::string, std::string> defaults = services.ClientOptions();
  defaults.emplace("timeout", std::to_string(60 * RealTimeScale()));
  for (const auto& [name, value] : defaults) {
    // A default gives way only to an option that is spelled as a word of its own, such as
    // "--timeout".
    if (std::ranges::count(options, "--" + name) == 0) arguments.insert(arguments.end(), {"--" + name, value});
  }
  arguments.insert(arguments.end(), options.begin(), options.end());
  return arguments;
}

// Goes through the same command line as a launch, so both setups agree. The options must parse, as
// the result is used unchecked.
void Phone::Configure(const std::vector<std::string>& options) const {
  const std::vector<std::string> arguments = Arguments("", options);
  std::vector<const char*> argv;
  for (const std::string& argument : arguments) argv.push_back(argument.c_str());
  app::Options::Parse(static_cast<int>(argv.size()), argv.data())->Apply();
}

std::vector<std::string> Phone::TakeDownloads() {
  std::vector<std::string> paths;
  for (const services::Request& request : services.content.TakeRequests()) {
    std::vector<std::string> pieces;
    for (const std::string_view piece : host::Split(request.path, '.')) {
      // A digest between two dots is dropped, so "Edition.", 32 characters and ".bytes" become
      // "Edition.bytes". A piece with a slash is kept even at that length, as it holds folders.
      if (piece.size() != kDigestLength || host::Contains(piece, "/")) pieces.emplace_back(piece);
    }
    paths.push_back(host::Join(pieces, "."));
  }
  // Sorted, so that tests do not depend on the order in which the requests arrived.
  std::ranges::sort(paths);
  return paths;
}

std::string Phone::Writable(const std::string& relative) const {
  return host::Environment{.device_folder = folder / "device"}.WritableFolder() + "/Android/" + relative;
}

}  // namespace test
