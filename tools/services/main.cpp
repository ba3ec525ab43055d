// palemoor-services: runs the local services until it is interrupted.

#include <csignal>
#include <cstdio>
#include <filesystem>

#include <CLI/CLI.hpp>
#include <fmt/core.h>
#include <malloc.h>
#include <sys/resource.h>

#include "host/base/files.h"
#include "host/base/folder_lock.h"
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
/// and remove them when it stops.
host::FolderLock LockState(const std::string& folder) {
  std::filesystem::create_directories(folder);
  std::optional<host::FolderLock> lock = host::FolderLock::TryLock(folder);
  if (!lock) {
    throw std::runtime_error(fmt::format(
        "the state folder {} is in use by another palemoor-services; stop it, or give another --state", folder));
  }
  return std::move(*lock);
}

/// As servers do: the soft limit is only a default, and a busy moment's connections may need more descriptors.
void RaiseDescriptorLimit() {
  rlimit limit{};
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == limit.rlim_max) return;
  limit.rlim_cur = limit.rlim_max;
  setrlimit(RLIMIT_NOFILE, &limit);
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
  const host::FolderLock lock = LockState(options.state_folder);
  services::LocalServices services(options);
  services.Publish(changes);
  // They hold the translation key.
  host::ReplaceFile(config_file, Toml(services.ClientOptions()), host::Readers::OwnerOnly);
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
  RaiseDescriptorLimit();
  // Nothing here reads the requests that arrive.
  services::LocalServices::Options options{.keep_requests = false};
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
