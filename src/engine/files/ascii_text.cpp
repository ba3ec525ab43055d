/*
 * Turns raw bytes into ASCII text and back, and cuts a stream into lines. Both ways of reading
 * look for a byte-order mark first: marked input is decoded as a whole, while unmarked input only
 * has its high bytes replaced. Unmarked streams are handled block by block, and the line cutter
 * carries an unfinished line, and the memory of a CR at a block's end, over to the next block.
 */
#include "engine/files/ascii_text.h"

#include <istream>
#include <utility>

#include "host/base/text.h"

namespace ZephonEngine {
namespace {

constexpr std::size_t kBlockSize = 64 * 1024;
constexpr char kNotAscii = '?';
constexpr char32_t kLastAscii = 0x7F;
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kLittleEndianMark = "\xFF\xFE";
constexpr std::string_view kBigEndianMark = "\xFE\xFF";

bool HasMark(std::string_view bytes) {
  return bytes.starts_with(kUtf8Mark) || bytes.starts_with(kLittleEndianMark) || bytes.starts_with(kBigEndianMark);
}

std::string DecodeMarked(std::string_view bytes) {
  if (bytes.starts_with(kUtf8Mark)) return host::ToValidUtf8(bytes.substr(kUtf8Mark.size()));
  // Offset of the high byte within a pair. In little-endian input the pair 41 00 has it at 1, so
  // the unit is 0x00 << 8 | 0x41, an "A".
  const std::size_t high = bytes.starts_with(kLittleEndianMark) ? 1 : 0;
  const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(bytes[at]); };
  std::u16string units;
  for (std::size_t at = kBigEndianMark.size(); at + 1 < bytes.size(); at += 2) {
    units.push_back(static_cast<char16_t>(byte(at + high) << 8 | byte(at + 1 - high)));
  }
  return host::FromUtf16(units);
}

void ReplaceHighBytes(std::string& bytes) {
  for (char& byte : bytes) byte = static_cast<unsigned char>(byte) > kLastAscii ? kNotAscii : byte;
}

/// False at the end of the stream.
bool ReadBlock(std::istream& stream, std::string& block) {
  block.resize(kBlockSize);
  // The last, short read sets the fail bit but still delivers bytes, so the count decides and only
  // the bad bit is an error.
  block.resize(stream.read(block.data(), kBlockSize).gcount());
  if (stream.bad()) throw std::ios::failure("the stream cannot be read");
  return !block.empty();
}

/// Cuts text that arrives in pieces into lines.
class LineCutter {
 public:
  explicit LineCutter(host::FunctionRef<void(std::string_view)> visit) : visit_(visit) {}

  void Add(std::string_view text) {
    // Looking for one character is many times faster than for either of two, and few files have a CR.
    const bool has_return = text.find('\r') != text.npos;
    while (!text.empty()) {
      // A CR LF may be split between two calls. The flag drops the LF that follows, and is cleared
      // by whatever character comes next.
      if (std::exchange(after_return_, false) && text.front() == '\n') text.remove_prefix(1);
      const std::size_t end = has_return ? text.find_first_of("\r\n") : text.find('\n');
      if (end == text.npos) break;
      // The view points into the block or into `unfinished_`, both of which change later, so
      // `visit` must not keep it.
      visit_(unfinished_.empty() ? text.substr(0, end) : unfinished_.append(text, 0, end));
      unfinished_.clear();
      after_return_ = text[end] == '\r';
      text.remove_prefix(end + 1);
    }
    unfinished_ += text;
  }

  void Finish() {
    // Text that ends with a line break gives no extra empty line, but empty lines in between are
    // handed over.
    if (!unfinished_.empty()) visit_(unfinished_);
  }

 private:
  host::FunctionRef<void(std::string_view)> visit_;
  std::string unfinished_;
  bool after_return_ = false;
};

}  // namespace

std::string DecodeAscii(std::string_view bytes) {
  if (HasMark(bytes)) return DecodeMarked(bytes);
  std::string text(bytes);
  ReplaceHighBytes(text);
  return text;
}

std::string EncodeAscii(std::string_view text) {
  std::string bytes;
  bytes.reserve(text.size());
  while (!text.empty()) {
    const char32_t character = host::TakeCodePoint(text);
    bytes.push_back(character > kLastAscii ? kNotAscii : static_cast<char>(character));
  }
  return bytes;
}

void ReadAsciiLines(std::istream& stream, host::FunctionRef<void(std::string_view)> visit) {
  LineCutter lines(visit);
  std::string block;
  ReadBlock(stream, block);
  if (HasMark(block)) {
    // Read whole, since a block may end inside a character. The content build writes no marks.
    std::string bytes = block;
    while (ReadBlock(stream, block)) bytes += block;
    lines.Add(DecodeMarked(bytes));
  } else {
    do {
      ReplaceHighBytes(block);
      lines.Add(block);
    } while (ReadBlock(stream, block));
  }
  lines.Finish();
}

}  // namespace ZephonEngine
