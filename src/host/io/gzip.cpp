/*
 * Compresses and expands gzip data in memory with zlib. Both directions run through `AppendBlock`,
 * which lets the coder fill one block on the stack and appends it to the output under a size
 * limit. `GzipStream` keeps its deflate state between calls, and `Gzip` is such a stream finished
 * in a single call.
 */
#include "host/io/gzip.h"

#include <limits>
#include <memory>
#include <stdexcept>

#include <fmt/core.h>
#define ZLIB_CONST
#include <zlib.h>

#include "host/io/bounded_append.h"

namespace host {
namespace {

/// The largest window, plus 16 for the gzip wrapper in place of zlib's own.
constexpr int kGzipWindowBits = MAX_WBITS + 16;
constexpr int kMemoryLevel = 8;
constexpr std::string_view kMagic = "\x1F\x8B";
constexpr std::size_t kBlockSize = 16 * 1024;
/// A compressed stream is never much longer than its input.
constexpr std::size_t kUnbounded = std::numeric_limits<std::size_t>::max();

using StreamGuard = std::unique_ptr<z_stream, int (*)(z_stream*)>;

// zlib counts its input in `uInt`, so a longer input throws instead of being cut by the cast. The
// result only points into `input`, which must outlive its use.
z_stream StreamOver(std::string_view input) {
  if (input.size() > std::numeric_limits<uInt>::max()) throw std::length_error("too much data for one gzip call");
  return {.next_in = reinterpret_cast<const Bytef*>(input.data()), .avail_in = static_cast<uInt>(input.size())};
}

/// Runs the coder for one block of output, and gives its status.
int AppendBlock(int (*coder)(z_stream*, int), z_stream& stream, int flush, std::string& output, std::size_t max_size) {
  char block[kBlockSize];
  stream.next_out = reinterpret_cast<Bytef*>(block);
  stream.avail_out = sizeof block;
  const int status = coder(&stream, flush);
  if (!AppendWithin(output, std::string_view(block, sizeof block - stream.avail_out), max_size)) {
    throw std::runtime_error(fmt::format("the gzip stream holds more than {} bytes", max_size));
  }
  return status;
}

}  // namespace

// zlib's state points back to its `z_stream`, which must therefore stay at one address: no copies,
// and it lives behind a pointer.
struct GzipStream::Coder {
  Coder() {
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindowBits, kMemoryLevel, Z_DEFAULT_STRATEGY)) {
      throw std::bad_alloc();
    }
  }
  Coder(const Coder&) = delete;
  Coder& operator=(const Coder&) = delete;
  ~Coder() { deflateEnd(&stream); }

  z_stream stream{};
};

GzipStream::GzipStream() : coder_(std::make_unique<Coder>()) {}

GzipStream::~GzipStream() = default;

std::string_view GzipStream::Add(std::string_view input, Flush flush) {
  z_stream& stream = coder_->stream;
  const z_stream over = StreamOver(input);
  // Only the input fields are taken over; the rest of `stream` carries the compression state from
  // call to call.
  stream.next_in = over.next_in;
  stream.avail_in = over.avail_in;
  // Nothing resets the coder after `Finish`, so one object makes one stream.
  const int mode = flush == Flush::Finish ? Z_FINISH : flush == Flush::Sync ? Z_SYNC_FLUSH : Z_NO_FLUSH;
  output_.clear();
  // A block that the coder filled may have more behind it.
  while (AppendBlock(deflate, stream, mode, output_, kUnbounded) != Z_STREAM_END && stream.avail_out == 0) {
  }
  return output_;
}

std::string Gzip(std::string_view bytes) {
  GzipStream stream;
  return std::string(stream.Add(bytes, GzipStream::Flush::Finish));
}

std::string Gunzip(std::string_view input, std::size_t max_size) {
  if (input.empty()) return {};
  z_stream stream = StreamOver(input);
  if (inflateInit2(&stream, kGzipWindowBits)) throw std::bad_alloc();
  const StreamGuard guard(&stream, inflateEnd);

  std::string output;
  while (true) {
    const int status = AppendBlock(inflate, stream, Z_NO_FLUSH, output, max_size);
    if (status == Z_STREAM_END) {
      // Several members may stand in a row. The last `avail_in` bytes are still unread; if they
      // open with the magic bytes, the next member is expanded onto the same output, so `max_size`
      // bounds the sum.
      if (!input.substr(input.size() - stream.avail_in).starts_with(kMagic)) return output;
      inflateReset(&stream);
    } else if (status != Z_OK) {
      // When the input runs out before the end of the stream, zlib reports a lack of progress
      // without a message, hence the fallback text.
      throw std::runtime_error(std::string("damaged gzip stream: ") + (stream.msg ? stream.msg : "it is cut short"));
    }
  }
}

}  // namespace host
