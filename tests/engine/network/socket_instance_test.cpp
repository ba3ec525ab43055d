/*
 * Drives SocketInstance from Lua against an echo server in this process. The fixture's script
 * gathers events, received chunks and their total length in globals, and the cases run frames
 * until a Lua condition on them holds. One case compares the kernel's view of the socket buffers
 * with that of a plain socket set up by hand. Others cover failures, closing, misuse and objects
 * that vanish while data is under way.
 */
#include <ostream>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include "services/echo_server.h"
#include "services/socket_table.h"
#include "support/engine_test.h"

namespace ZephonEngine {
namespace {

/// What the system tells of a connected socket's buffers: their sizes, which count its own bookkeeping too, and the
/// window scale that the socket offered when it connected, which follows from its receive buffer at that moment.
struct Buffers {
  int send = 0;
  int receive = 0;
  int receive_scale = 0;

  bool operator==(const Buffers&) const = default;
  friend std::ostream& operator<<(std::ostream& out, const Buffers& buffers) {
    return out << buffers.send << " and " << buffers.receive << " bytes, scale " << buffers.receive_scale;
  }
};

Buffers BuffersOf(int socket) {
  Buffers buffers;
  socklen_t length = sizeof(int);
  getsockopt(socket, SOL_SOCKET, SO_SNDBUF, &buffers.send, &length);
  getsockopt(socket, SOL_SOCKET, SO_RCVBUF, &buffers.receive, &length);
  tcp_info info{};
  // getsockopt takes the room available and writes back the length used, so it has to be set anew
  // for the larger structure.
  length = sizeof info;
  getsockopt(socket, IPPROTO_TCP, TCP_INFO, &info, &length);
  // A bit field in tcp_info, so its value is copied rather than its address passed.
  buffers.receive_scale = info.tcpi_rcv_wscale;
  return buffers;
}

sockaddr_in Loopback(int port) {
  return {.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {.s_addr = htonl(INADDR_LOOPBACK)}};
}

/// Those of a connection to that loopback port whose buffers were set to 64 KiB before it connected.
Buffers BuffersSetTo64KiB(int port) {
  const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
  constexpr int kSize = 65536;
  // Both sizes must be set before connecting, because the window scale is fixed in the handshake.
  // Linux reports more than was asked for, which is why a real socket is the yardstick and not the
  // number 65536.
  setsockopt(socket, SOL_SOCKET, SO_SNDBUF, &kSize, sizeof kSize);
  setsockopt(socket, SOL_SOCKET, SO_RCVBUF, &kSize, sizeof kSize);
  const sockaddr_in peer = Loopback(port);
  EXPECT_EQ(connect(socket, reinterpret_cast<const sockaddr*>(&peer), sizeof peer), 0);
  const Buffers buffers = BuffersOf(socket);
  // Closed before the connections are listed, or it would be counted among them.
  close(socket);
  return buffers;
}

/// Those of each of this process's connections to that loopback port.
std::vector<Buffers> BuffersOfConnectionsTo(int port) {
  std::vector<Buffers> found;
  // The server's accepted sockets are in this process too, but have the port at their local end,
  // so asking for the remote end leaves them out.
  for (const int socket : services::TcpSocketDescriptors(port, services::PortEnd::Remote)) {
    found.push_back(BuffersOf(socket));
  }
  return found;
}

class SocketInstanceTest : public test::EngineTest {
 protected:
  SocketInstanceTest() {
    // Set before the script below runs, as the cases' scripts connect to it by this name.
    SetGlobal("port", server.Port());
    // Each event adds its name and a space to one string, so a single comparison checks the order
    // and the number of events.
    Lua(R"(events, chunks, received = "", {}, 0
           socket = ZephonEngine.SocketInstance.New()
           for _, name in ipairs{"Connecting", "Connected", "ConnectFailed", "Disconnected"} do
             socket[name .. "CB"] = function() events = events .. name .. " " end
           end
           socket.ReceiveDataCB = function(chunk) chunks[#chunks + 1] = chunk; received = received + #chunk end)");
  }

  bool Until(const std::string& condition) {
    // Frames have to run between the checks, since the callbacks arrive during them.
    return RunUntil([&] { return Lua<bool>("return " + condition); });
  }
  std::string Events() { return Lua<std::string>("return events"); }

  services::EchoServer server;
};

TEST_F(SocketInstanceTest, ALargeMessageComesBackInOrderedChunks) {
  // 11 bytes times 600000 is 6.6 million, far beyond one chunk, and the zero byte shows that data
  // is not cut as text would be. Both messages are handed over before the connection is up, so
  // they have to wait for it in order.
  Lua(R"(message = ("0123456789\0"):rep(600000)
         socket:Connect("127.0.0.1", port)
         socket:SetSendBufferSize(65536); socket:SetReceiveTimeout(1)
         socket:Send(message); socket:Send("end"))");
  // No callback runs inside Connect; even "Connecting" waits for a frame.
  EXPECT_EQ(Events(), "");
  ASSERT_TRUE(Until("received == #message + 3"));
  Lua(R"(assert(table.concat(chunks) == message .. "end")
         for _, chunk in ipairs(chunks) do assert(#chunk <= 65536) end)");

  server.HangUp();
  EXPECT_TRUE(Until("events == 'Connecting Connected Disconnected '"));
}

TEST_F(SocketInstanceTest, EachConnectionHasBuffersOf64KiBFromItsStart) {
  // The list has one element, so the comparison also demands that there is exactly one connection.
  // After the reconnect it shows that the first socket was really closed.
  const std::vector<Buffers> expected{BuffersSetTo64KiB(server.Port())};
  Lua("socket:Connect('127.0.0.1', port)");
  ASSERT_TRUE(Until("events == 'Connecting Connected '"));
  EXPECT_EQ(BuffersOfConnectionsTo(server.Port()), expected);

  Lua("socket:Close(); socket:ConnectDomain('127.0.0.1', port)");
  ASSERT_TRUE(Until("events == 'Connecting Connected Connecting Connected '"));
  EXPECT_EQ(BuffersOfConnectionsTo(server.Port()), expected);
}

TEST_F(SocketInstanceTest, CloseIsSilentAndAllowsAnotherConnect) {
  Lua("socket:Connect('127.0.0.1', port)");
  ASSERT_TRUE(Until("events == 'Connecting Connected '"));
  Lua("socket:Close(); socket:ConnectDomain('127.0.0.1', port); socket:Send('again')");
  ASSERT_TRUE(Until("table.concat(chunks) == 'again'"));
  // Gives a late "Disconnected" the chance to arrive before the events are compared.
  RunFrames();
  EXPECT_EQ(Events(), "Connecting Connected Connecting Connected ");
}

TEST_F(SocketInstanceTest, FailuresArriveAsCallbacks) {
  // The temporary server is gone at the end of this statement, which leaves a port where nobody
  // listens.
  SetGlobal("closed", services::EchoServer().Port());
  Lua("socket:Connect('127.0.0.1', closed)");
  ASSERT_TRUE(Until("events == 'Connecting ConnectFailed '"));
  // An empty host fails without a "Connecting", and sending without a connection reports
  // "Disconnected". Close() must not swallow these two, although they are delivered only
  // afterwards.
  Lua("events = ''; socket:ConnectDomain('', port); socket:Send('to nobody'); socket:Close()");
  RunFrames();
  EXPECT_EQ(Events(), "ConnectFailed Disconnected ");
}

TEST_F(SocketInstanceTest, MisuseIsAnError) {
  // Connect takes addresses and not host names, and 70000 is above the highest port, 65535. The
  // order matters: the socket is disposed of in the fourth entry, so the last one calls Close() on
  // a disposed object.
  for (const char* misuse : {"socket:Connect('localhost', port)", "socket:Connect('::1', 70000)",
                             "socket:SetSendTimeout(5)", "socket:Dispose(); socket:Send('x')", "socket:Close()"}) {
    EXPECT_NE(LuaError(misuse), "") << misuse;
  }
  // Disposing has dropped the callbacks as well.
  EXPECT_TRUE(Lua<bool>("return socket.ConnectedCB == nil"));
}

TEST_F(SocketInstanceTest, ItMayGoAwayAtAnyMoment) {
  // The first socket is disposed of and collected inside its own callback. The second is still
  // sending its five million bytes when the engine stops, and the frames after that must not log
  // an error.
  Lua(R"(socket.ReceiveDataCB = function() socket:Dispose(); socket = nil; collectgarbage() end
         socket:Connect("127.0.0.1", port); socket:Send(("x"):rep(500000))
         survivor = ZephonEngine.SocketInstance.New()
         survivor:Connect("127.0.0.1", port); survivor:Send(("x"):rep(5000000)))");
  ASSERT_TRUE(Until("socket == nil"));
  test::StopEngine();
  RunFrames(3);
  EXPECT_THAT(Errors(), testing::IsEmpty());
}

}  // namespace
}  // namespace ZephonEngine
