#pragma once

#include <vector>

// This process's TCP sockets as the system lists them. Any thread may call this.
namespace services {

/// Which end of a connection a port is at.
enum class PortEnd { Local, Remote };

/// The descriptors of this process's IPv4 TCP sockets that have that port at that end. Finding them touches no
/// descriptor, which other threads may be closing meanwhile; but a number that it gives may belong to another
/// descriptor by the time that it is used.
std::vector<int> TcpSocketDescriptors(int port, PortEnd end);

}  // namespace services
