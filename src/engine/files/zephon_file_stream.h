#pragma once

#include <fstream>
#include <string>

namespace ZephonEngine {

enum class FileMode {
  /// Reads a file that exists.
  Open,
  /// Writes a new or truncated file.
  Create,
  /// Writes at the end of a file, which is made when missing.
  Append,
};

/// A binary file stream whose failures cannot go unnoticed: opening, `Flush` and `Close` throw `std::system_error`,
/// naming the file. One thread at a time.
class ZephonFileStream final : public std::fstream {
 public:
  ZephonFileStream(std::string name, FileMode mode);

  /// Hands what is buffered to the system. Also throws when an earlier write failed.
  void Flush();
  /// The destructor closes too, but silently: a writer calls this.
  void Close();

 private:
  void ThrowIfFailed() const;

  std::string m_Name;
};

}  // namespace ZephonEngine
