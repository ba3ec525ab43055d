/*
 * Moves an index between text lines and its records, leaving the format of a line to the virtual
 * Add and WriteLines. Loading from a stream or bytes adds to the records and reports failure by
 * its result, while loading from a path clears first and lets exceptions out.
 */
#include "engine/indices/text_index.h"

#include "engine/files/ascii_text.h"
#include "engine/files/file_util.h"
#include "engine/files/zephon_file_stream.h"
#include "host/base/log.h"

namespace ZephonEngine {
namespace {

/// Reads bytes where they lie.
class BorrowedBuffer final : public std::streambuf {
 public:
  // setg wants a non-const pointer, but this buffer only reads. The bytes must outlive it.
  explicit BorrowedBuffer(std::string_view bytes) {
    char* const first = const_cast<char*>(bytes.data());
    setg(first, first, first + bytes.size());
  }
};

}  // namespace

bool TextIndex::Load(std::istream& stream, std::string_view source) {
  try {
    ReadAsciiLines(stream, [this](std::string_view line) { Add(line); });
    return true;
  } catch (const std::exception& failure) {
    host::Log::Exception(std::runtime_error(fmt::format("{}: {}", source, failure.what())));
    return false;
  }
}

bool TextIndex::LoadBytes(std::string_view bytes, std::string_view source) {
  BorrowedBuffer buffer(bytes);
  std::istream stream(&buffer);
  return Load(stream, source);
}

void TextIndex::Load(const std::string& path) {
  // Comes before the file is opened, so a failed open leaves the index empty.
  Clear();
  if (path.empty()) return;
  ZephonFileStream stream(path, FileMode::Open);
  ReadAsciiLines(stream, [this](std::string_view line) {
    if (!line.empty()) Add(line);
  });
}

bool TextIndex::Save(std::ostream& stream) const {
  return host::LogExceptions([&] {
    WriteLines([&](std::string_view line) { stream << EncodeAscii(line) << '\n'; });
    // Buffered output may fail only when it is flushed, so the result is tested here.
    if (!stream.flush()) throw std::ios::failure("the index cannot be written");
  });
}

bool TextIndex::Save(const std::string& path) const {
  if (path.empty() || !FileUtil::CreateDirectory(path)) return false;
  // Save on the stream reports failure by its result, not by throwing, so that result is carried
  // out of the lambda.
  bool saved = false;
  host::LogExceptions([&] {
    ZephonFileStream stream(path, FileMode::Create);
    saved = Save(stream);
  });
  return saved;
}

}  // namespace ZephonEngine
