// palemoor-services: runs the local services until it is interrupted.

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include <CLI/CLI.hpp>
#include <fcntl.h>
#include <fmt/core.h>
#include <malloc.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "host/base/json.h"
#include "services/local_services.h"

namespace {

constexpr int kBadInput = 2;

std::string Toml(const std::map<std::string, std::string>& options) {
  std::string text;
  // A JSON string is a TOML string too.
  for (const auto& [name, value] : options) text += fmt::format("{} = {}\n", name, host::ToJson(value));
  return text;
}

/// Holds the state folder for this process: a second services there would take over the first one's client options
/// and remove them when it stops. The system lets go of the lock when the process ends, however it ends.
class StateLock {
 public:
  explicit StateLock(const std::string& folder) {
    std::filesystem::create_directories(folder);
    const std::string path = folder + "/services.lock";
    descriptor_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (descriptor_ < 0) throw std::system_error(errno, std::generic_category(), "cannot open " + path);
    if (::flock(descriptor_, LOCK_EX | LOCK_NB) != 0) {
      const int error = errno;
      ::close(descriptor_);
      if (error == EWOULDBLOCK) {
        throw std::runtime_error(fmt::format(
            "the state folder {} is in use by another palemoor-services; stop it, or give another --state", folder));
      }
      throw std::system_error(error, std::generic_category(), "cannot lock " + path);
    }
  }
  StateLock(const StateLock&) = delete;
  StateLock& operator=(const StateLock&) = delete;
  ~StateLock() { ::close(descriptor_); }

 private:
  int descriptor_ = -1;
};

/// Puts the client options in place through one rename, readable by their owner only, as they hold the translation
/// key. A write that fails leaves the earlier file, and no temporary one.
void WritePrivately(const std::string& path, std::string_view text) {
  const std::string temporary = path + ".tmp";
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  const auto fail = [&](const std::string& what) {
    const int error = errno;
    ::unlink(temporary.c_str());
    throw std::system_error(error, std::generic_category(), what);
  };
  const int file = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (file < 0) throw std::system_error(errno, std::generic_category(), "cannot create " + temporary);
  // One left by an earlier run keeps its mode through the open.
  bool written = ::fchmod(file, 0600) == 0;
  while (written && !text.empty()) {
    const ssize_t count = ::write(file, text.data(), text.size());
    if (count < 0 && errno == EINTR) continue;
    written = count > 0;
    if (written) text.remove_prefix(count);
  }
  written = written && ::fdatasync(file) == 0;
  if (!written) {
    const int error = errno;
    ::close(file);
    errno = error;
    fail("cannot write " + temporary);
  }
  if (::close(file) != 0) fail("cannot write " + temporary);
  if (::rename(temporary.c_str(), path.c_str()) != 0) fail("cannot replace " + path);
}

/// Blocked before any thread starts, so that all inherit the mask and only `sigwait` sees them.
sigset_t BlockStopSignals() {
  sigset_t signals;
  sigemptyset(&signals);
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&signals, signal);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
  return signals;
}

void Serve(const services::LocalServices::Options& options, const services::ServerRecord& changes,
           const std::string& config_file) {
  const sigset_t stop_signals = BlockStopSignals();
  const StateLock lock(options.state_folder);
  services::LocalServices services(options);
  services.Publish(changes);
  WritePrivately(config_file, Toml(services.ClientOptions()));
  fmt::print("server list     {}\ncontent         {}\ngame server     127.0.0.1:{}\nclient options  {}\n",
             services.api.Url(), services.content.Url(), services.game.Port(), config_file);
  std::fflush(stdout);

  // The connections of a busy moment leave the allocator's heaps full of holes that it keeps, and the resident size
  // at that moment's height. Handing the free pages back now and then keeps it level.
  const timespec kTrimInterval{.tv_sec = 1, .tv_nsec = 0};
  while (sigtimedwait(&stop_signals, nullptr, &kTrimInterval) < 0) malloc_trim(0);
  // Its ports mean nothing from now on.
  std::filesystem::remove(config_file);
}

}  // namespace

int main(int argc, char** argv) {
  // A write beyond the file-size limit then fails as on a full disk, instead of ending the process.
  std::signal(SIGXFSZ, SIG_IGN);
  services::LocalServices::Options options;
  std::string config_file;
  std::vector<std::pair<std::string, std::string>> changes;

  CLI::App app(
      "The server list, the translation service, the content server and an echoing game server, on free loopback "
      "ports.");
  app.add_option("published", options.published_folder, "The tree that the packer wrote for a content server")
      ->required()
      ->check(CLI::ExistingDirectory);
  app.add_option("--state", options.state_folder, "Where the certificate is kept; made at first use")->required();
  app.add_option("--client-config", config_file,
                 "The TOML file for the client's --config, which appears once all is listening "
                 "(default: client.toml in the state folder)");
  app.add_option("--app-id", options.app_id, "The application id that requests must be signed for");
  app.add_flag("--secure-content", options.secure_content, "Serve the content over HTTPS");
  app.add_option("--set", changes, "KEY VALUE: replaces a field of the server's record, as in: --set IsHangUp true");

  try {
    app.parse(argc, argv);
    services::ServerRecord record;
    // The last of several values for one field holds, as with any repeated option.
    for (const auto& [key, value] : changes) record[key] = value;
    Serve(options, record, config_file.empty() ? options.state_folder + "/client.toml" : config_file);
    return 0;
  } catch (const CLI::ParseError& error) {
    return app.exit(error) == 0 ? 0 : kBadInput;
  } catch (const std::exception& error) {
    fmt::print(stderr, "palemoor-services: {}\n", error.what());
    return kBadInput;
  }
}
