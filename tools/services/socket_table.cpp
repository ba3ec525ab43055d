#include "services/socket_table.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "host/base/text.h"

namespace services {
namespace {

constexpr int kInodeField = 9;

/// The links that the descriptors of those sockets read as: "socket:[INODE]".
std::set<std::string> SocketLinks(int port, PortEnd end) {
  std::set<std::string> links;
  std::ifstream table("/proc/net/tcp");
  std::string line;
  std::getline(table, line);  // The headings.
  while (std::getline(table, line)) {
    std::istringstream fields(line);
    std::vector<std::string> field(kInodeField + 1);
    for (std::string& value : field) fields >> value;
    // Addresses are "ADDRESS:PORT", both in hexadecimal.
    const std::string& address = field[end == PortEnd::Local ? 1 : 2];
    const std::size_t colon = address.find(':');
    if (colon != std::string::npos && std::stoi(address.substr(colon + 1), nullptr, 16) == port) {
      links.insert("socket:[" + field[kInodeField] + "]");
    }
  }
  return links;
}

}  // namespace

std::vector<int> TcpSocketDescriptors(int port, PortEnd end) {
  const std::set<std::string> links = SocketLinks(port, end);
  std::vector<int> descriptors;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
    std::error_code gone;
    if (!links.contains(std::filesystem::read_symlink(entry.path(), gone).native())) continue;
    if (const auto descriptor = host::ParseInt(entry.path().filename().native())) descriptors.push_back(*descriptor);
  }
  return descriptors;
}

}  // namespace services
