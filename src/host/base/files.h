#pragma once

#include <string>
#include <string_view>

#include "host/base/function_ref.h"

// Reading and writing files. Any thread may call these.
namespace host {

/// True for a regular file, or a link to one. Never throws.
bool FileExists(const std::string& path);

/// Throws `std::system_error`, naming the file.
std::string ReadFile(const std::string& path);

/// Takes a stream piece by piece. A piece is valid for the length of the call.
using BlockSink = FunctionRef<void(std::string_view)>;

/// Hands a file to `sink` without holding it whole. Throws `std::system_error`, naming the file.
void ReadBlocks(const std::string& path, BlockSink sink);

/// Creates or truncates the file, making its folder when that is missing. Throws `std::system_error`, naming the file.
void WriteFile(const std::string& path, std::string_view bytes);

/// Who may read a file that is made.
enum class Readers { Everyone, OwnerOnly };

/// Puts `bytes` in place of the file through its name plus ".tmp" and one rename, so that a crash leaves either the
/// old content or the new, and a failed write the old one and no ".tmp". Makes the folder when it is missing. Throws
/// `std::system_error`.
void ReplaceFile(const std::string& path, std::string_view bytes, Readers readers = Readers::Everyone);

/// A file that is written piece by piece, without a buffer: what has been written is in the file. Every failure is a
/// `std::system_error` that names it. One thread at a time.
class OutputFile {
 public:
  enum class Mode { Truncate, Append };

  /// Creates the file when it is missing, but not its folder. For `Readers::OwnerOnly`, one that was there is made
  /// the owner's only too.
  explicit OutputFile(std::string path, Mode mode = Mode::Truncate, Readers readers = Readers::Everyone);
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

/// True when `relative`, joined to any folder, stays inside it: it is not empty or absolute, and has no NUL and no
/// ".." step, with "/" or "\" as the separator. Check every name that comes from outside before it joins a path.
bool StaysInside(std::string_view relative);

}  // namespace host
