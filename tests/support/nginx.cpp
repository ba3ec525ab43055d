/*
 * Runs nginx as a child process on a configuration written into the test's folder. The constructor
 * picks a port, writes the configuration for it, spawns the program and polls for its pid file, so
 * the server listens once the object exists. The destructor ends the child through the process id
 * kept from the spawn.
 */
#include "support/nginx.h"

#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <thread>

#include <fmt/core.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "host/base/files.h"

namespace test {
namespace {

namespace fs = std::filesystem;

// A fmt pattern, so nginx's own braces are doubled: {0} is the folder, {1} the port and {2} the
// user line or nothing. "daemon off" keeps nginx the direct child, which the signals and waits
// below need.
constexpr std::string_view kConfig = R"(
  {2}
  daemon off; worker_processes 4; pid {0}/nginx.pid; error_log stderr;
  events {{}}
  http {{
    access_log off; sendfile on; tcp_nopush on;
    client_body_temp_path {0}/spool; proxy_temp_path {0}/spool; fastcgi_temp_path {0}/spool;
    uwsgi_temp_path {0}/spool; scgi_temp_path {0}/spool;
    server {{ listen 127.0.0.1:{1}; root {0}/published; }}
  }})";

void Require(bool condition, const char* failure) {
  if (!condition) throw std::runtime_error(failure);
}

// Port 0 lets the kernel choose, and getsockname reads its choice back. The probe is closed first
// so that nginx can bind the port.
int FreePort() {
  sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
  socklen_t size = sizeof address;
  const int probe = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  auto* const generic = reinterpret_cast<sockaddr*>(&address);
  const bool found = bind(probe, generic, size) == 0 && getsockname(probe, generic, &size) == 0;
  close(probe);
  Require(found, "there is no free port");
  return ntohs(address.sin_port);
}

}  // namespace

Nginx::Nginx(const TempFolder& folder, const std::string& worker) {
  // The workers reach what they serve through the test's folder.
  fs::permissions(folder.Path(), fs::perms::others_read | fs::perms::others_exec, fs::perm_options::add);
  const int port = FreePort();
  url_ = fmt::format("http://127.0.0.1:{}", port);
  std::string config = folder / "nginx.conf";
  host::WriteFile(config,
                  fmt::format(kConfig, folder.Path(), port, worker.empty() ? "" : fmt::format("user {};", worker)));
  std::string program = "/usr/sbin/nginx", option = "-c";
  char* const arguments[] = {program.data(), option.data(), config.data(), nullptr};
  Require(posix_spawn(&process_, program.c_str(), nullptr, nullptr, arguments, environ) == 0, "nginx did not start");
  // It writes this file once it listens.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(RealTimeScale());
  while (!host::FileExists(folder / "nginx.pid")) {
    // With WNOHANG, 0 means that the child still runs. Any other result leaves nothing to signal
    // or reap below.
    const bool ended = waitpid(process_, nullptr, WNOHANG) != 0;
    if (ended || std::chrono::steady_clock::now() > deadline) {
      // A constructor that throws gets no destructor call, so a child that still runs is ended and
      // reaped here.
      if (!ended) {
        kill(process_, SIGKILL);
        waitpid(process_, nullptr, 0);
      }
      throw std::runtime_error("nginx does not listen");
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

Nginx::~Nginx() {
  kill(process_, SIGTERM);
  waitpid(process_, nullptr, 0);
}

}  // namespace test
