#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

#include "host/base/function_ref.h"

// The text encoding of the index and version files: ASCII, in which anything else is a "?". Input that starts with a
// UTF-8 or UTF-16 byte-order mark is read in that encoding instead. Any thread.
namespace ZephonEngine {

std::string DecodeAscii(std::string_view bytes);
std::string EncodeAscii(std::string_view text);

/// Hands over each line, without its LF, CR or CR LF, reading the stream a block at a time. Throws when reading fails.
void ReadAsciiLines(std::istream& stream, host::FunctionRef<void(std::string_view)> visit);

}  // namespace ZephonEngine
