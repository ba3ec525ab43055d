#pragma once

#include <optional>
#include <string>
#include <vector>

#include "packer/file_tree.h"
#include "services/local_services.h"
#include "support/sandbox.h"

namespace test {

/// Input lines for the client: take the update that is offered, and quit once the home screen shows.
inline constexpr const char* kUpdateAndQuit = "tap updateBtn\nwait PingButton\nquit";

/// How one run of a program ended.
struct Outcome {
  /// The exit status, or 128 plus the signal that ended it.
  int status = 0;
  std::string output;
  std::string errors;
};

/// The names of the analytics events that the phone side of the test's own world has been given, oldest first.
std::vector<std::string> AnalyticsEvents();

/// A size, such as "VmRSS:", from the status of the process with that id, or of "self".
double StatusMegabytes(const std::string& process, std::string_view field);

/// The command line of a program to run without the right to read or search every file, which a test as root would
/// otherwise have.
std::vector<std::string> Unprivileged(const std::vector<std::string>& arguments);

/// A program that runs beside the test. Destroying this kills it. A sanitizer's report from it, even from one killed,
/// fails the test.
class Process {
 public:
  /// The first argument is the program's path.
  explicit Process(const std::vector<std::string>& arguments);
  ~Process();

  /// What it has written so far.
  std::string Output() const;
  /// Waits until it has written that text, that many times. False when it did not within a minute.
  [[nodiscard]] bool AwaitOutput(std::string_view text, int times = 1) const;
  /// The most resident memory that it has had so far.
  double PeakMegabytes() const;
  void Signal(int number) const;
  /// The process's id, while it runs.
  int Id() const { return pid_; }
  /// From now on its writes fail, as on a full disk, beyond that size of a file. None lifts the limit.
  void LimitFileSize(std::optional<std::size_t> bytes) const;
  Outcome Wait();

 private:
  const TempFolder folder_;
  int pid_ = 0;
};

/// A phone with the sample content installed, the services that publish its update, and the real client to run there.
class Phone {
 public:
  Phone();

  /// Installs and publishes the sample content with these source files added or replaced. The device keeps its data.
  void Install(const packer::FileTree& changes);
  /// The same, but the app stays as it is.
  void Publish(const packer::FileTree& changes);

  /// Headless and verbose. `input` has the lines of an input file.
  std::vector<std::string> Arguments(const std::string& input, const std::vector<std::string>& options = {}) const;
  Outcome Launch(const std::string& input, const std::vector<std::string>& options = {}) const {
    return Process(Arguments(input, options)).Wait();
  }

  /// Sets up the test's own world as those options would set up the client's.
  void Configure(const std::vector<std::string>& options) const;

  /// The paths that the content server has been asked for since the last call, without their digests and sorted.
  std::vector<std::string> TakeDownloads();

  /// A path below the writable platform folder.
  std::string Writable(const std::string& relative) const;

  const TempFolder folder;
  std::string package = BuildPath("package");
  services::LocalServices services;
};

}  // namespace test
