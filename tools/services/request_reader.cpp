#include "services/request_reader.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "host/base/text.h"
#include "host/io/url.h"
#include "services/http_status.h"

namespace services {
namespace {

/// A request that cannot be read ends its connection with this status.
struct Refused {
  int status;
};

/// Without the spaces and tabs that may surround a header's value.
std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == text.npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::optional<std::uint64_t> ParseCount(std::string_view digits) {
  std::uint64_t value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return value;
}

/// A bound of a range: digits beyond what 64 bits hold still name a byte, which lies beyond the end of any body.
std::optional<std::uint64_t> ParseBound(std::string_view digits) {
  const bool all_digits = !digits.empty() && digits.find_first_not_of("0123456789") == digits.npos;
  if (all_digits && !ParseCount(digits)) return std::numeric_limits<std::uint64_t>::max();
  return ParseCount(digits);
}

/// What the head of a request says, besides the request itself.
struct Head {
  Request request;
  std::uint64_t body_size = 0;
  bool keep_alive = true;
  bool reads_chunks = true;
  bool expects_continue = false;
};

/// The request line and the headers, each line ended by LF or CR LF. Throws `Refused`.
Head ParseHead(std::string_view text, int client_port) {
  std::vector<std::string_view> lines = host::Split(text, '\n');
  for (std::string_view& line : lines) {
    if (line.ends_with('\r')) line.remove_suffix(1);
    // A CR alone is read as a line's end by some and as a byte by others, which lets one request hide another.
    if (host::Contains(line, "\r")) throw Refused{kBadRequest};
  }
  const std::vector<std::string_view> words = host::Split(lines.front(), ' ');
  if (words.size() != 3 || words[0].empty() || words[1].empty()) throw Refused{kBadRequest};
  if (words[2] != "HTTP/1.1" && words[2] != "HTTP/1.0") throw Refused{kVersionNotSupported};

  Head head;
  Request& request = head.request;
  request.method = words[0];
  const std::string_view target = words[1];
  const std::size_t mark = target.find('?');
  // A "+" stays itself: only a query gives it a meaning.
  request.path = host::PercentDecode(target.substr(0, mark));
  if (request.path.find('\0') != std::string::npos) throw Refused{kBadRequest};
  if (mark != target.npos) request.query = target.substr(mark + 1);
  request.client_port = client_port;

  for (std::size_t i = 1; i < lines.size(); ++i) {
    const std::string_view line = lines[i];
    if (line.empty()) continue;
    const std::size_t colon = line.find(':');
    // A name with a space, or a line that continues the one before it, is a request smuggler's tool.
    if (colon == 0 || colon == line.npos || line.substr(0, colon).find_first_of(" \t") != line.npos) {
      throw Refused{kBadRequest};
    }
    const std::string name = host::ToLower(line.substr(0, colon));
    const std::string_view value = Trimmed(line.substr(colon + 1));
    const auto [at, added] = request.headers.try_emplace(name, value);
    // So is a second length that says otherwise.
    if (!added && name == "content-length" && at->second != value) throw Refused{kBadRequest};
    if (!added) at->second = value;
  }

  // Present with an empty value, each would still be taken for a framing by some other reader of the stream.
  if (request.headers.contains("transfer-encoding")) throw Refused{kNotImplemented};
  if (const auto length = request.headers.find("content-length"); length != request.headers.end()) {
    const std::optional<std::uint64_t> size = ParseCount(length->second);
    if (!size) throw Refused{kBadRequest};
    head.body_size = *size;
  }
  const std::string connection = host::ToLower(request.Header("Connection"));
  head.reads_chunks = words[2] == "HTTP/1.1";
  head.keep_alive = head.reads_chunks ? !host::Contains(connection, "close") : host::Contains(connection, "keep-alive");
  // HTTP/1.0 has no interim answers: its client would take "100 Continue" for the answer itself.
  head.expects_continue = head.reads_chunks && host::ToLower(request.Header("Expect")) == "100-continue";
  return head;
}

/// What the allocator gives for a block of that many bytes, with its own bookkeeping.
std::size_t Allocation(std::size_t bytes) {
  constexpr std::size_t kHeader = sizeof(std::size_t);
  constexpr std::size_t kAlignment = 2 * sizeof(std::size_t);
  return (bytes + kHeader + kAlignment - 1) / kAlignment * kAlignment;
}

std::size_t HeapOf(const std::string& text) {
  // A short text lives inside the string itself.
  static const std::size_t kInPlace = std::string().capacity();
  return text.capacity() > kInPlace ? Allocation(text.capacity() + 1) : 0;
}

}  // namespace

std::string Request::Header(std::string_view name) const {
  const auto found = headers.find(host::ToLower(name));
  return found == headers.end() ? "" : found->second;
}

std::size_t MemoryOf(const Request& request) {
  // A node of the map holds its pair, a colour and three links.
  constexpr std::size_t kNode = sizeof(std::pair<const std::string, std::string>) + 4 * sizeof(void*);
  std::size_t bytes =
      sizeof(Request) + HeapOf(request.method) + HeapOf(request.path) + HeapOf(request.query) + HeapOf(request.body);
  for (const auto& [name, value] : request.headers) bytes += Allocation(kNode) + HeapOf(name) + HeapOf(value);
  return bytes;
}

bool ReadBudget::Take(std::size_t bytes) {
  std::size_t taken = taken_.load();
  do {
    if (bytes > bytes_ - taken) return false;
  } while (!taken_.compare_exchange_weak(taken, taken + bytes));
  return true;
}

void ReadBudget::Give(std::size_t bytes) { taken_ -= bytes; }

namespace {

/// Makes `charged` of the budget into `wanted`; false, leaving it, when the budget cannot give that much.
bool Settle(ReadBudget& budget, std::size_t& charged, std::size_t wanted) {
  if (wanted > charged && !budget.Take(wanted - charged)) return false;
  if (wanted < charged) budget.Give(charged - wanted);
  charged = wanted;
  return true;
}

}  // namespace

RequestReader::RequestReader(int client_port, ReadBudget& allowances, ReadBudget& budget, BodyLimit body_limit)
    : client_port_(client_port), allowances_(allowances), budget_(budget), body_limit_(std::move(body_limit)) {}

RequestReader::~RequestReader() {
  allowances_.Give(charged_allowance_);
  budget_.Give(charged_);
}

ReadEvent RequestReader::Next() {
  using enum ReadEvent::Kind;
  if (refusal_ != 0) return Refuse(refusal_);
  if (phase_ == Phase::Over) return {.kind = End};

  if (phase_ == Phase::Head) {
    // Empty lines before a request line are left over from a client's last body, and are skipped.
    std::size_t empty = 0;
    while (true) {
      if (input_.compare(empty, 1, "\n") == 0) {
        empty += 1;
      } else if (input_.compare(empty, 2, "\r\n") == 0) {
        empty += 2;
      } else {
        break;
      }
    }
    skipped_ += empty;
    if (empty > 0) Consume(empty);

    const std::optional<std::size_t> end = HeadEnd();
    if (!end) {
      if (skipped_ + input_.size() >= kMaxHeadSize) return Refuse(kHeadTooLarge);
      if (!ended_) return {.kind = NeedMore};
      if (input_.empty()) {
        phase_ = Phase::Over;
        return {.kind = End};
      }
      return Refuse(kBadRequest);
    }
    if (skipped_ + *end > kMaxHeadSize) return Refuse(kHeadTooLarge);
    Head head;
    try {
      head = ParseHead(std::string_view(input_).substr(0, *end), client_port_);
    } catch (const Refused& refused) {
      return Refuse(refused.status);
    }
    Consume(*end);
    skipped_ = 0;
    if (head.body_size > body_limit_(head.request)) return Refuse(kPayloadTooLarge);
    body_size_ = head.body_size;
    pending_ = {.kind = Request,
                .request = std::move(head.request),
                .keep_alive = head.keep_alive,
                .reads_chunks = head.reads_chunks};
    pending_memory_ = MemoryOf(pending_.request);
    phase_ = Phase::Body;
    // The request waits with its parsed headers, which may take more than their bytes did.
    if (!Charge()) return Refuse(kUnavailable);
    if (head.expects_continue && input_.size() < body_size_) return {.kind = Continue};
  }

  if (input_.size() < body_size_) {
    if (ended_) return Refuse(kBadRequest);
    return {.kind = NeedMore};
  }
  ReadEvent request = std::move(pending_);
  pending_ = {};
  pending_memory_ = 0;
  request.request.body = input_.substr(0, body_size_);
  phase_ = Phase::Head;
  Consume(body_size_);
  body_size_ = 0;
  return request;
}

std::span<char> RequestReader::Room() {
  const std::size_t had = input_.size();
  input_.resize(had + kReadSize);
  if (!Charge()) {
    // Nothing more of this stream will be read.
    std::string().swap(input_);
    Charge();
    refusal_ = kUnavailable;
    return {};
  }
  return {input_.data() + had, kReadSize};
}

void RequestReader::Received(std::size_t count) {
  input_.resize(input_.size() - kReadSize + count);
  if (count == 0) ended_ = true;
  // The room of a read that came short goes back, or a crowd of connections that each sent a byte would hold a whole
  // read's room apiece, and the budget with it. Only a room mostly unused goes, so that a large request still grows
  // its input in steps that double.
  if (input_.size() < input_.capacity() / 2) {
    input_.shrink_to_fit();
    Charge();
  }
}

ReadEvent RequestReader::Refuse(int status) {
  phase_ = Phase::Over;
  refusal_ = 0;
  pending_ = {};
  pending_memory_ = 0;
  std::string().swap(input_);
  Charge();
  return {.kind = ReadEvent::Kind::Refusal, .status = status};
}

std::optional<std::size_t> RequestReader::HeadEnd() {
  for (std::size_t at = input_.find('\n', searched_); at != input_.npos; at = input_.find('\n', at + 1)) {
    // Each line ends with LF or CR LF, and the head with the first empty one.
    if (at + 1 == input_.size() || (input_[at + 1] == '\r' && at + 2 == input_.size())) {
      searched_ = at;
      return std::nullopt;
    }
    if (input_[at + 1] == '\n') return at + 2;
    if (input_[at + 1] == '\r' && input_[at + 2] == '\n') return at + 3;
  }
  searched_ = input_.size();
  return std::nullopt;
}

bool RequestReader::Charge() {
  const std::size_t holds = input_.capacity() + pending_memory_;
  const std::size_t allowance = std::min(holds, kAllowance);
  return Settle(allowances_, charged_allowance_, allowance) && Settle(budget_, charged_, holds - allowance);
}

void RequestReader::Consume(std::size_t count) {
  input_.erase(0, count);
  searched_ = 0;
  // An idle connection holds no buffer, and one that held a large request gives back what it no longer needs.
  if (input_.empty()) {
    std::string().swap(input_);
  } else if (input_.capacity() > kAllowance && input_.size() < input_.capacity() / 2) {
    input_.shrink_to_fit();
  }
  Charge();
}

std::optional<std::vector<RangeBounds>> ParseRanges(std::string_view header) {
  std::vector<RangeBounds> ranges;
  constexpr std::string_view kUnit = "bytes=";
  if (header.size() < kUnit.size() || !host::EqualsIgnoringCase(header.substr(0, kUnit.size()), kUnit)) return ranges;
  for (const std::string_view part : host::Split(header.substr(kUnit.size()), ',')) {
    const std::string_view range = Trimmed(part);
    const std::size_t dash = range.find('-');
    if (dash == range.npos) return std::nullopt;
    RangeBounds bounds;
    if (dash > 0) bounds.first = ParseBound(range.substr(0, dash));
    if (dash + 1 < range.size()) bounds.last = ParseBound(range.substr(dash + 1));
    const bool readable = (dash == 0 || bounds.first) && (dash + 1 == range.size() || bounds.last);
    if (!readable || (!bounds.first && !bounds.last) || (bounds.first && bounds.last && *bounds.first > *bounds.last)) {
      return std::nullopt;
    }
    ranges.push_back(bounds);
  }
  return ranges;
}

std::optional<Span> Resolve(const RangeBounds& range, std::uint64_t size) {
  if (!range.first) {
    if (size == 0 || *range.last == 0) return std::nullopt;
    return Span{size - std::min(*range.last, size), size - 1};
  }
  if (*range.first >= size) return std::nullopt;
  return Span{*range.first, std::min(range.last.value_or(size - 1), size - 1)};
}

}  // namespace services
