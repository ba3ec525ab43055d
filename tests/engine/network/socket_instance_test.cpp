#include "services/echo_server.h"
#include "support/engine_test.h"

namespace ZephonEngine {
namespace {

class SocketInstanceTest : public test::EngineTest {
 protected:
  SocketInstanceTest() {
    SetGlobal("port", server.Port());
    Lua(R"(events, chunks, received = "", {}, 0
           socket = ZephonEngine.SocketInstance.New()
           for _, name in ipairs{"Connecting", "Connected", "ConnectFailed", "Disconnected"} do
             socket[name .. "CB"] = function() events = events .. name .. " " end
           end
           socket.ReceiveDataCB = function(chunk) chunks[#chunks + 1] = chunk; received = received + #chunk end)");
  }

  bool Until(const std::string& condition) {
    return RunUntil([&] { return Lua<bool>("return " + condition); });
  }
  std::string Events() { return Lua<std::string>("return events"); }

  services::EchoServer server;
};

TEST_F(SocketInstanceTest, ALargeMessageComesBackInOrderedChunks) {
  Lua(R"(message = ("0123456789\0"):rep(600000)
         socket:Connect("127.0.0.1", port)
         socket:SetSendBufferSize(65536); socket:SetReceiveTimeout(1)
         socket:Send(message); socket:Send("end"))");
  EXPECT_EQ(Events(), "");
  ASSERT_TRUE(Until("received == #message + 3"));
  Lua(R"(assert(table.concat(chunks) == message .. "end")
         for _, chunk in ipairs(chunks) do assert(#chunk <= 65536) end)");

  server.HangUp();
  EXPECT_TRUE(Until("events == 'Connecting Connected Disconnected '"));
}

TEST_F(SocketInstanceTest, CloseIsSilentAndAllowsAnotherConnect) {
  Lua("socket:Connect('127.0.0.1', port)");
  ASSERT_TRUE(Until("events == 'Connecting Connected '"));
  Lua("socket:Close(); socket:ConnectDomain('127.0.0.1', port); socket:Send('again')");
  ASSERT_TRUE(Until("table.concat(chunks) == 'again'"));
  RunFrames();
  EXPECT_EQ(Events(), "Connecting Connected Connecting Connected ");
}

TEST_F(SocketInstanceTest, FailuresArriveAsCallbacks) {
  SetGlobal("closed", services::EchoServer().Port());
  Lua("socket:Connect('127.0.0.1', closed)");
  ASSERT_TRUE(Until("events == 'Connecting ConnectFailed '"));
  Lua("events = ''; socket:ConnectDomain('', port); socket:Send('to nobody'); socket:Close()");
  RunFrames();
  EXPECT_EQ(Events(), "ConnectFailed Disconnected ");
}

TEST_F(SocketInstanceTest, MisuseIsAnError) {
  for (const char* misuse : {"socket:Connect('localhost', port)", "socket:Connect('::1', 70000)",
                             "socket:SetSendTimeout(5)", "socket:Dispose(); socket:Send('x')", "socket:Close()"}) {
    EXPECT_NE(LuaError(misuse), "") << misuse;
  }
  EXPECT_TRUE(Lua<bool>("return socket.ConnectedCB == nil"));
}

TEST_F(SocketInstanceTest, ItMayGoAwayAtAnyMoment) {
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
