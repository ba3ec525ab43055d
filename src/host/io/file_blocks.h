#pragma once

#include <string>
#include <string_view>

#include "host/base/function_ref.h"

namespace host {

/// Takes a stream piece by piece. A piece is valid for the length of the call.
using BlockSink = FunctionRef<void(std::string_view)>;

/// Hands a file to `sink` without holding it whole. Throws `std::system_error`, naming the file. Any thread.
void ReadBlocks(const std::string& path, BlockSink sink);

/// Puts `bytes` in place of the file through its name plus ".tmp" and one rename, so that a crash leaves either the
/// old content or the new. Makes the folder when it is missing. Throws `std::system_error`. Any thread.
void ReplaceFile(const std::string& path, std::string_view bytes);

/// A file that is written piece by piece, without a buffer: what has been written is in the file. Every failure is a
/// `std::system_error` that names it. One thread at a time.
class OutputFile {
 public:
  enum class Mode { Truncate, Append };

  /// Creates the file when it is missing, but not its folder.
  explicit OutputFile(std::string path, Mode mode = Mode::Truncate);
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;
  ~OutputFile();

  void Write(std::string_view bytes);
  /// Returns once the content is on the storage itself.
  void Sync();
  /// Unlike the destructor, this reports a failure.
  void Close();

 private:
  std::string path_;
  int descriptor_;
};

}  // namespace host
