/*
 * Checks the resolver that stands in for the system's lookups in tests. The first test asks the C
 * functions directly under a Tolerance, so refusals are merely collected. The second goes without
 * one through three libraries and expects a test failure from each. TakeRefused hands over the
 * collected names and empties the list, so each check sees just the lookups since the last one.
 */
#include <functional>

#include <arpa/inet.h>
#include <gtest/gtest-spi.h>
#include <netdb.h>

#include "host/io/http_client.h"
#include "host/script/native_libraries.h"
#include "support/engine_test.h"
#include "support/offline_resolver.h"

// A test program looks up nothing off this machine, whichever library is asked, and a test that tries fails.
namespace {

using test::OfflineResolver;

using NameLookupTest = test::EngineTest;

bool Resolves(const char* name) {
  // Zeroed hints ask for any address family and socket type, so IPv4 and IPv6 literals both pass
  // through here.
  const addrinfo hints{};
  addrinfo* found = nullptr;
  const int status = getaddrinfo(name, "80", &hints, &found);
  if (found) freeaddrinfo(found);
  return status == 0;
}

TEST_F(NameLookupTest, OnlyLocalNamesAndAddressesAreLookedUp) {
  const OfflineResolver::Tolerance tolerance;
  for (const char* local : {"localhost", "LocalHost", "127.0.0.1", "127.1.2.3", "::1", "0.0.0.0"}) {
    EXPECT_TRUE(Resolves(local)) << local;
  }
  // Two names merely begin like localhost, which shows that a prefix is not enough. The bare "3"
  // is a numeric form of the address 0.0.0.3.
  const std::vector<std::string> outside{"serverlist.invalid", "LocalizationDiff", "localhost.invalid",
                                         "10.1.2.3",           "2001:db8::1",      "3"};
  for (const std::string& name : outside) EXPECT_FALSE(Resolves(name.c_str())) << name;
  EXPECT_EQ(OfflineResolver::TakeRefused(), outside);

  EXPECT_NE(gethostbyname("localhost"), nullptr);
  EXPECT_EQ(gethostbyname("serverlist.invalid"), nullptr);
  const sockaddr_in far{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(0x0a010203)}};
  EXPECT_EQ(gethostbyaddr(&far.sin_addr, sizeof far.sin_addr, AF_INET), nullptr);
  char host[NI_MAXHOST] = "";
  // The reverse lookup is refused as well, yet the call succeeds, because without NI_NAMEREQD it
  // falls back to the numeric form. Hence the address is listed twice below.
  EXPECT_EQ(getnameinfo(reinterpret_cast<const sockaddr*>(&far), sizeof far, host, sizeof host, nullptr, 0, 0), 0);
  EXPECT_STREQ(host, "10.1.2.3");
  EXPECT_THAT(OfflineResolver::TakeRefused(), testing::ElementsAre("serverlist.invalid", "10.1.2.3", "10.1.2.3"));
}

TEST_F(NameLookupTest, ALookupOffThisMachineFailsTheTestThatMadeIt) {
  Scripts().PreloadLibrary("socket.core", luaopen_socket_core);
  const std::pair<const char*, std::function<void()>> lookups[] = {
      {"curl, on a thread of its own",
       [] { EXPECT_THROW(host::HttpClient::Fetch({.url = "http://made.up.invalid/x"}), host::WebError); }},
      {"the game's socket",
       [this] {
         Lua("socket = ZephonEngine.SocketInstance.New(); socket.ConnectFailedCB = function() failed = true end");
         Lua("socket:ConnectDomain('made.up.invalid', 80)");
         EXPECT_TRUE(RunUntil([&] { return Lua<bool>("return failed == true"); }));
       }},
      {"LuaSocket",
       [this] { EXPECT_TRUE(Lua<bool>("return require('socket.core').dns.toip('made.up.invalid') == nil")); }},
  };
  for (const auto& [library, lookup] : lookups) {
    SCOPED_TRACE(library);
    // Catches failures from other threads too, as curl resolves on its own. It wants exactly one
    // failure, so a failed expectation inside the lookup would show up as well.
    EXPECT_NONFATAL_FAILURE_ON_ALL_THREADS(lookup(), "\"made.up.invalid\" is not on this machine");
  }
  EXPECT_EQ(OfflineResolver::TakeRefused(), std::vector<std::string>(3, "made.up.invalid"));
}

}  // namespace
