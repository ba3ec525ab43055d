/*
 * Asks for the bytes after the file's present size, then appends or truncates according to the
 * status of the answer. Each answer's head opens the file and announces the span before any block
 * is written, and a refused range leads to one more request without it.
 */
#include "host/io/resume_download.h"

#include <filesystem>
#include <limits>

#include "host/base/files.h"

namespace host {
namespace {

constexpr int kRangeNotSatisfiable = 416;

// With 100 bytes present, a 206 of length 50 gives 100 to 150, while a 200 of length 150 gives 0
// to 150. The end stays unset when the length is unknown or the sum would overflow.
DownloadSpan SpanOf(const HttpRequest& request, const HttpHead& head) {
  DownloadSpan span{.first = head.status_code == HttpHead::kPartialContent ? request.range_from.value_or(0) : 0};
  const std::int64_t length = head.content_length.value_or(-1);
  if (length >= 0 && length <= std::numeric_limits<std::int64_t>::max() - span.first) span.end = span.first + length;
  return span;
}

}  // namespace

void ResumeDownload(HttpRequest request, const std::string& path, FunctionRef<void(const DownloadSpan&)> on_start,
                    FunctionRef<void(std::int64_t)> on_block) {
  if (!FileExists(path)) WriteFile(path, "");
  if (const auto present = static_cast<std::int64_t>(std::filesystem::file_size(path))) request.range_from = present;

  std::optional<OutputFile> file;
  const auto open = [&](const HttpHead& head) {
    const DownloadSpan span = SpanOf(request, head);
    file.emplace(path, span.first > 0 ? OutputFile::Mode::Append : OutputFile::Mode::Truncate);
    on_start(span);
    return true;
  };
  const auto write = [&](std::string_view block) {
    file->Write(block);
    on_block(std::ssize(block));
  };
  try {
    HttpClient::Stream(request, open, write);
  } catch (const WebError& error) {
    // A 416 with no range sent leaves nothing to drop, so it goes to the caller like any other
    // error.
    if (error.StatusCode() != kRangeNotSatisfiable || !request.range_from) throw;
    request.range_from.reset();
    HttpClient::Stream(request, open, write);
  }
  file->Close();
}

}  // namespace host
