/*
 * Runs the services as a child process and measures them from outside, through what they print,
 * the options file that they write and the `/proc` entries of their process. The constructor
 * returns once the awaited text is printed, so the ports and options can be read from then on. The
 * load functions work on a port alone: they open connections, send requests that never end, and
 * watch the kernel's receive queues to tell when the services have taken what they will.
 */
#include "support/services_program.h"

#include <filesystem>
#include <sstream>
#include <thread>

#include <fmt/core.h>
#include <signal.h>
#include <unistd.h>

#include "host/base/files.h"
#include "host/base/text.h"

namespace test {
namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kListening = "client options";
/// How long the services may take no more of what clients send before they count as having stopped reading.
constexpr auto kReadingStall = std::chrono::seconds(1);
constexpr auto kUnreadPoll = std::chrono::milliseconds(10);

// A wrapper comes first, then the emulator, then the program: the wrapper runs on the machine
// itself, and what it limits carries over to the program.
std::vector<std::string> Command(const std::string& published, const std::string& state,
                                 const std::vector<std::string>& before) {
  std::vector<std::string> command = before;
  command.insert(command.end(), EmulatorCommand().begin(), EmulatorCommand().end());
  command.insert(command.end(), {BuildPath("bin/palemoor-services"), published, "--state", state});
  return command;
}

// Each entry is a link whose target tells its kind, such as "socket:[4711]". A descriptor that
// closes between the listing and the reading gives an empty path: it is no socket, but it still
// counts under the empty kind, which every path starts with.
std::size_t CountDescriptors(int process, std::string_view kind) {
  std::size_t count = 0;
  for (const auto& entry : std::filesystem::directory_iterator(fmt::format("/proc/{}/fd", process))) {
    std::error_code gone;
    count += std::filesystem::read_symlink(entry.path(), gone).native().starts_with(kind);
  }
  return count;
}

}  // namespace

ServicesProgram::ServicesProgram(const std::string& published, const std::string& state,
                                 const std::vector<std::string>& before)
    : state_(state), process_(Command(published, state, before)) {
  if (!process_.AwaitOutput(kListening)) throw std::runtime_error("the services do not listen: " + process_.Output());
}

ServicesProgram::~ServicesProgram() {
  process_.Signal(SIGTERM);
  process_.Wait();
}

int ServicesProgram::Port(std::string_view heading) const {
  const std::string output = process_.Output();
  const std::size_t line = output.find(heading);
  return std::stoi(output.substr(output.find("127.0.0.1:", line) + 10));
}

std::string ServicesProgram::Option(std::string_view name) const {
  const std::string options = host::ReadFile(state_ + "/client.toml");
  const std::string start = std::string(name) + " = \"";
  for (const std::string_view line : host::Split(options, '\n')) {
    // Takes what lies between the quotes. For a line `port = "80"` of 11 characters the start is 8
    // long, and 11 - 8 - 1 leaves the 2 of the value.
    if (line.starts_with(start)) return std::string(line.substr(start.size(), line.size() - start.size() - 1));
  }
  throw std::runtime_error("the client options lack " + std::string(name));
}

double ServicesProgram::Megabytes(std::string_view field) const {
  return StatusMegabytes(std::to_string(process_.Id()), field);
}

double ServicesProgram::ProcessorSeconds() const {
  const std::string stat = host::ReadFile(fmt::format("/proc/{}/stat", process_.Id()));
  // The fields after the program's name, which may hold spaces, from the third on.
  std::istringstream fields(stat.substr(stat.rfind(')') + 2));
  std::string skipped;
  // Skips fields 3 to 13, which leaves the stream at 14 and 15, the user and system time in clock
  // ticks.
  for (int field = 3; field < 14; ++field) fields >> skipped;
  double user = 0;
  double system = 0;
  fields >> user >> system;
  return (user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

std::size_t ServicesProgram::Sockets() const { return CountDescriptors(process_.Id(), "socket:"); }

std::size_t ServicesProgram::Descriptors() const { return CountDescriptors(process_.Id(), ""); }

std::size_t ServicesProgram::DescriptorLimit() const {
  const std::string limits = host::ReadFile(fmt::format("/proc/{}/limits", process_.Id()));
  const std::string_view heading = "Max open files";
  // The soft limit is the first number after the heading, and `stoul` passes over the blanks
  // before it.
  return std::stoul(limits.substr(limits.find(heading) + heading.size()));
}

std::size_t UnreadBytes(int port) {
  constexpr std::string_view kListen = "0A";
  std::size_t unread = 0;
  std::istringstream table(host::ReadFile("/proc/net/tcp"));
  std::string line;
  std::getline(table, line);
  while (std::getline(table, line)) {
    std::istringstream fields(line);
    std::string slot;
    std::string local;
    std::string remote;
    std::string state;
    std::string queues;
    fields >> slot >> local >> remote >> state >> queues;
    // Ports and queues are hexadecimal: a local address that ends in ":1F90" is port 8080.
    // Listeners are passed over, since their receive queue counts connections that wait to be
    // accepted, not bytes. Matching the local port picks the services' end of each connection, not
    // the client's.
    if (state == kListen || std::stoi(local.substr(local.find(':') + 1), nullptr, 16) != port) continue;
    // The queues read "sent:received", so "00000000:00000010" adds 16 bytes.
    unread += std::stoul(queues.substr(queues.find(':') + 1), nullptr, 16);
  }
  return unread;
}

std::vector<Connection> HoldUnfinishedRequests(int port, const UnfinishedRequests& load) {
  const std::string body = fmt::format("POST /release.json HTTP/1.1\r\nHost: localhost\r\nContent-Length: {}\r\n\r\n",
                                       UnfinishedRequests::kBodySize) +
                           std::string(UnfinishedRequests::kBodySize - 1, 'b');
  std::string head = "GET /release.json HTTP/1.1\r\nHost: localhost\r\nX-Filler: ";
  // Cut or filled to 61440 characters, with no blank line, so the head stays open.
  head.resize(UnfinishedRequests::kHeadSize, 'h');

  std::vector<Connection> connections = Connect(port, load.bodies + load.heads);
  std::vector<std::string_view> requests(load.bodies, body);
  // The first 500 requests are bodies by default, and the resize fills the other 3000 with heads.
  // They are views, so `body` and `head` must outlive the sending.
  requests.resize(connections.size(), head);
  SendAsTaken(connections, requests, kReadingStall);

  std::size_t unread = UnreadBytes(port);
  // Only a drop in the unread bytes moves the deadline, so a slow reader gets a new second with
  // each step and a stalled one ends the wait.
  for (Clock::time_point progress = Clock::now(); unread > 0 && Clock::now() < progress + kReadingStall;) {
    std::this_thread::sleep_for(kUnreadPoll);
    const std::size_t now = UnreadBytes(port);
    if (now < unread) progress = Clock::now();
    unread = now;
  }
  return connections;
}

}  // namespace test
