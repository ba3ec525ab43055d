#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

#include "host/base/function_ref.h"

namespace ZephonEngine {

/// The reading and writing of an index that is stored as lines of ASCII text. A stream stays its caller's, and open.
/// Readers may share an index; a thread that changes it must have it alone.
class TextIndex {
 public:
  virtual ~TextIndex() = default;

  /// Adds what one line holds. Throws `std::invalid_argument` for damage that the index cannot skip.
  virtual void Add(std::string_view line) = 0;

  /// Adds every line to what the index holds. A failure ends the reading with an exception line that names `source`,
  /// and gives false; the records read so far stay.
  bool Load(std::istream& stream, std::string_view source = "index");
  bool LoadBytes(std::string_view bytes, std::string_view source = "index");
  /// Replaces the records by the file's, or by none for an empty path. Skips empty lines, and throws on a failure.
  void Load(const std::string& path);

  // A failure is logged, and gives false.
  bool Save(std::ostream& stream) const;
  bool Save(const std::string& path) const;

 protected:
  using LineWriter = host::FunctionRef<void(std::string_view)>;

  virtual void Clear() = 0;
  virtual void WriteLines(LineWriter write) const = 0;
};

}  // namespace ZephonEngine
