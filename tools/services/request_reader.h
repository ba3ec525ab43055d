#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace services {

struct Request {
  /// The value of that header, whatever its letter case; empty when there is none.
  std::string Header(std::string_view name) const;

  std::string method;
  /// Decoded, without the query.
  std::string path;
  /// As it was sent, without the "?".
  std::string query;
  /// The names are in lower case.
  std::map<std::string, std::string> headers;
  std::string body;
  /// The same for all the requests of one connection.
  int client_port = 0;
};

/// An honest estimate of the memory that a request takes: what its strings and the nodes of its map cost the
/// allocator, which for many short headers is many times their bytes.
std::size_t MemoryOf(const Request& request);

/// What the unfinished requests of all the connections of a server may hold together, of one kind: the small
/// allowance that each reader takes first, or what readers hold beyond it. Each connection is bounded, and this bounds
/// their sum, however many connections there are. Any thread may call it.
class ReadBudget {
 public:
  explicit ReadBudget(std::size_t bytes) : bytes_(bytes) {}

  /// False, taking nothing, when that would go beyond the budget.
  bool Take(std::size_t bytes);
  void Give(std::size_t bytes);
  std::size_t Taken() const { return taken_; }

 private:
  const std::size_t bytes_;
  std::atomic<std::size_t> taken_ = 0;
};

/// What a connection is to do next, as its reader sees it.
struct ReadEvent {
  enum class Kind {
    /// Read more into `RequestReader::Room`.
    NeedMore,
    /// Send "100 Continue": the client waits for it before it sends the body.
    Continue,
    /// A whole request, to be answered.
    Request,
    /// Answer `status` and close: the rest of the stream cannot be read.
    Refusal,
    /// The client hung up between requests.
    End,
  };

  Kind kind = Kind::NeedMore;
  /// For a `Request`.
  Request request;
  /// For a `Request`: whether the connection stays open after the answer.
  bool keep_alive = false;
  /// For a `Request`: whether the client reads a chunked body. HTTP/1.0 has no such framing.
  bool reads_chunks = false;
  /// For a `Refusal`.
  int status = 0;
};

/// Reads the requests of one connection from its bytes as they arrive, several in one stream, without any I/O of its
/// own: the connection reads into its room and says what came, and then asks what to do next. A head and a body are
/// bounded, and what the reader holds is taken from two budgets that its server's readers share: one of the small
/// allowances that most requests fit in, and one for what larger requests hold beyond them, so that a few large ones
/// cannot take the room of many small ones. One thread at a time.
class RequestReader {
 public:
  /// A request line and headers beyond this are refused: a client cannot make the server hold more for them.
  static constexpr std::size_t kMaxHeadSize = 64 * 1024;
  /// What one read asks for.
  static constexpr std::size_t kReadSize = 4096;
  /// What a reader holds from the budget of allowances, so that a small request gets through however full the budget
  /// for larger ones is.
  static constexpr std::size_t kAllowance = 8 * 1024;

  /// The largest body that the request with that head may have.
  using BodyLimit = std::function<std::size_t(const Request&)>;

  /// `allowances` gives each reader its first `kAllowance` bytes, `budget` what it holds beyond them.
  RequestReader(int client_port, ReadBudget& allowances, ReadBudget& budget, BodyLimit body_limit);
  RequestReader(const RequestReader&) = delete;
  RequestReader& operator=(const RequestReader&) = delete;
  ~RequestReader();

  ReadEvent Next();

  /// After `NeedMore`: where the next bytes go, `kReadSize` of them at most. Empty when the budget has no room for
  /// them; the next event is then a refusal.
  std::span<char> Room();
  /// After `Room`: how many bytes went into it. None is the end of the stream.
  void Received(std::size_t count);

  int ClientPort() const { return client_port_; }

  /// Whether part of a request has arrived: it may then take its time, but not forever.
  bool InRequest() const { return !input_.empty() || phase_ == Phase::Body; }

 private:
  enum class Phase { Head, Body, Over };

  ReadEvent Refuse(int status);
  /// The length of the head from the start of the input with the empty line that ends it, once it is all there.
  std::optional<std::size_t> HeadEnd();
  /// Keeps the budgets' shares equal to what the input and the waiting request take. False when a budget cannot.
  bool Charge();
  void Consume(std::size_t count);

  const int client_port_;
  ReadBudget& allowances_;
  ReadBudget& budget_;
  const BodyLimit body_limit_;

  Phase phase_ = Phase::Head;
  /// What has arrived and is not yet part of a request; during a read its room too.
  std::string input_;
  /// How much of the input the search for the head's end has passed.
  std::size_t searched_ = 0;
  /// The empty lines before this request line, which count towards its head.
  std::size_t skipped_ = 0;
  bool ended_ = false;
  /// A refusal waiting for the next event.
  int refusal_ = 0;
  std::size_t charged_allowance_ = 0;
  std::size_t charged_ = 0;

  /// The request whose body is being read, and how it is to be answered.
  ReadEvent pending_;
  std::size_t pending_memory_ = 0;
  std::size_t body_size_ = 0;
};

/// One range of bytes that a request asks for. A bound that the request leaves out is none; without a first, the last
/// counts the bytes at the end.
struct RangeBounds {
  std::optional<std::uint64_t> first;
  std::optional<std::uint64_t> last;
};

/// The ranges of a "Range" header: none for none or for a unit other than bytes, which a server may ignore, and
/// `std::nullopt` for byte ranges that cannot be read.
std::optional<std::vector<RangeBounds>> ParseRanges(std::string_view header);

/// A byte range of a body, both ends included.
struct Span {
  std::uint64_t first = 0;
  std::uint64_t last = 0;
};

/// The bytes of that range of a body of `size`; none when it lies beyond the end.
std::optional<Span> Resolve(const RangeBounds& range, std::uint64_t size);

}  // namespace services
