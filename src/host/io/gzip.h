#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

// The gzip format (RFC 1952), in memory. Any thread may call these.
namespace host {

/// At the default level. The same bytes always give the same stream.
std::string Gzip(std::string_view bytes);

/// A gzip stream made piece by piece, without holding what it was given: the pieces together are what `Gzip` gives
/// for the whole. One thread at a time.
class GzipStream {
 public:
  enum class Flush {
    None,
    /// What has been given so far can be decoded from what has come out.
    Sync,
    /// The end of the stream.
    Finish,
  };

  GzipStream();
  GzipStream(const GzipStream&) = delete;
  GzipStream& operator=(const GzipStream&) = delete;
  ~GzipStream();

  /// What `input` adds to the stream, valid until the next call.
  std::string_view Add(std::string_view input, Flush flush = Flush::None);

 private:
  struct Coder;

  std::unique_ptr<Coder> coder_;
  /// Kept from piece to piece.
  std::string output_;
};

/// Empty input gives empty output, and whatever follows the last member is ignored. Throws `std::runtime_error` for a
/// stream that is damaged, cut short, or holds more than `max_size` bytes. A small stream can expand a thousandfold, so
/// each caller names what it can hold; the output never takes more memory than that.
std::string Gunzip(std::string_view stream, std::size_t max_size);

}  // namespace host
