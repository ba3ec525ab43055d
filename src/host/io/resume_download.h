#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "host/io/http_client.h"

namespace host {

/// Where a body begins in its file, and where the server says that it will end.
struct DownloadSpan {
  std::int64_t first = 0;
  std::optional<std::int64_t> end;
};

/// Fetches a URL into a file, going on from the bytes that the file already has. When the server ignores or refuses
/// the range, the file starts again from zero. `on_block` gets the size of each block once it is in the file.
///
/// Blocks until done. Throws `WebError` or `std::system_error`, and then leaves what has arrived for the next attempt.
/// Any thread.
void ResumeDownload(HttpRequest request, const std::string& path, FunctionRef<void(const DownloadSpan&)> on_start,
                    FunctionRef<void(std::int64_t)> on_block);

}  // namespace host
