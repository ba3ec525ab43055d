#include "support/offline_resolver.h"

#include <atomic>
#include <mutex>
#include <optional>
#include <utility>

#include <arpa/inet.h>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <netdb.h>
#include <strings.h>

// The functions below take the place of the C library's lookups of the same names: a program's own definitions come
// before those of the libraries that it loads, so curl, Asio and LuaSocket all call these. Each hands on to the C
// library what stays on this machine.
namespace {

std::atomic<bool> armed = false;
std::atomic<int> tolerances = 0;
std::mutex refused_mutex;
std::vector<std::string> refused;

/// The C library's function of that name.
template <class Function>
Function* Next(Function*, const char* name) {
  return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

/// The C library's own `getaddrinfo`, behind the one below: for the addresses that stay here, and for telling them.
auto* LibraryGetaddrinfo() {
  static auto* const next = Next(&getaddrinfo, "getaddrinfo");
  return next;
}

/// Whether an address of that family is a loopback address, or the unspecified one that a server binds to. Other
/// families than IPv4 and IPv6 have no address off this machine.
bool IsLocal(int family, const void* bytes) {
  if (family == AF_INET) {
    const in_addr_t address = ntohl(static_cast<const in_addr*>(bytes)->s_addr);
    return address >> 24 == 127 || address == INADDR_ANY;
  }
  if (family != AF_INET6) return true;
  const auto& address = *static_cast<const in6_addr*>(bytes);
  if (IN6_IS_ADDR_V4MAPPED(&address)) return address.s6_addr[12] == 127;
  return IN6_IS_ADDR_LOOPBACK(&address) || IN6_IS_ADDR_UNSPECIFIED(&address);
}

/// The address inside a socket address of either family.
const void* AddressIn(const sockaddr& socket) {
  if (socket.sa_family == AF_INET6) return &reinterpret_cast<const sockaddr_in6&>(socket).sin6_addr;
  return &reinterpret_cast<const sockaddr_in&>(socket).sin_addr;
}

std::string Text(int family, const void* bytes) {
  char text[INET6_ADDRSTRLEN] = "?";
  inet_ntop(family, bytes, text, sizeof text);
  return text;
}

/// Whether the C library reads the text as an address of that family, which asks no resolver, and everything that it
/// reads there is on this machine. Empty when the text is no address.
std::optional<bool> IsLocalAddress(const char* text, int family) {
  const addrinfo numeric{.ai_flags = AI_NUMERICHOST, .ai_family = family};
  addrinfo* entries = nullptr;
  if (LibraryGetaddrinfo()(text, nullptr, &numeric, &entries) != 0) return std::nullopt;
  bool local = true;
  for (const addrinfo* entry = entries; entry; entry = entry->ai_next) {
    local = local && IsLocal(entry->ai_family, AddressIn(*entry->ai_addr));
  }
  freeaddrinfo(entries);
  return local;
}

/// "localhost", the one name that this machine answers for itself, or a loopback address.
bool StaysHere(const char* name, int family) {
  return strcasecmp(name, "localhost") == 0 || IsLocalAddress(name, family).value_or(false);
}

void Refuse(std::string what) {
  if (tolerances == 0 && testing::UnitTest::GetInstance()->current_test_info()) {
    ADD_FAILURE() << "\"" << what << "\" is not on this machine: tests reach only \"localhost\" and loopback addresses";
  }
  const std::lock_guard lock(refused_mutex);
  refused.push_back(std::move(what));
}

}  // namespace

extern "C" int getaddrinfo(const char* node, const char* service, const addrinfo* hints, addrinfo** result) {
  // A caller that takes only addresses is answered without a resolver, and a name is then no error of the test's.
  const bool numeric = hints && hints->ai_flags & AI_NUMERICHOST;
  if (!armed || !node || StaysHere(node, AF_UNSPEC) || (numeric && !IsLocalAddress(node, AF_UNSPEC).has_value())) {
    return LibraryGetaddrinfo()(node, service, hints, result);
  }
  Refuse(node);
  return EAI_NONAME;
}

extern "C" hostent* gethostbyname(const char* name) {
  static auto* const next = Next(&gethostbyname, "gethostbyname");
  if (!armed || StaysHere(name, AF_INET)) return next(name);
  Refuse(name);
  h_errno = HOST_NOT_FOUND;
  return nullptr;
}

extern "C" hostent* gethostbyaddr(const void* address, socklen_t length, int family) {
  static auto* const next = Next(&gethostbyaddr, "gethostbyaddr");
  const bool whole = length == (family == AF_INET6 ? sizeof(in6_addr) : sizeof(in_addr));
  if (!armed || !whole || IsLocal(family, address)) return next(address, length, family);
  Refuse(Text(family, address));
  h_errno = HOST_NOT_FOUND;
  return nullptr;
}

extern "C" int getnameinfo(const sockaddr* socket, socklen_t length, char* host, socklen_t host_length, char* service,
                           socklen_t service_length, int flags) {
  static auto* const next = Next(&getnameinfo, "getnameinfo");
  if (armed && socket && host && !(flags & NI_NUMERICHOST) && !IsLocal(socket->sa_family, AddressIn(*socket))) {
    Refuse(Text(socket->sa_family, AddressIn(*socket)));
    if (flags & NI_NAMEREQD) return EAI_NONAME;
    // Without its name, an address is given as itself.
    flags |= NI_NUMERICHOST;
  }
  return next(socket, length, host, host_length, service, service_length, flags);
}

namespace test {

void OfflineResolver::Arm() {
  armed = true;
  TakeRefused();
}

std::vector<std::string> OfflineResolver::TakeRefused() {
  const std::lock_guard lock(refused_mutex);
  return std::exchange(refused, {});
}

OfflineResolver::Tolerance::Tolerance() { ++tolerances; }
OfflineResolver::Tolerance::~Tolerance() { --tolerances; }

}  // namespace test
