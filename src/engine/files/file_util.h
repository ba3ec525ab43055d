#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

namespace ZephonEngine {

/// Paths, folders, sizes and digests of the engine layer. Digests are MD5 as 32 upper-case hexadecimal digits. Any
/// thread.
struct FileUtil {
  /// Joins the parts that are not empty with "/". No other separator is added or removed.
  static std::string PathCombine(std::string_view a, std::string_view b);
  static std::string PathCombine(std::string_view a, std::string_view b, std::string_view c);

  /// Inserts "." and the version or digest, even an empty one, before the last "." of the name, or at the end of a name
  /// that has none.
  static std::string VersionedName(std::string_view name, std::string_view version);
  /// Sound banks and streamed sounds, which the sound engine opens by their plain names: they are stored without a
  /// digest in the name.
  static bool KeepsPlainName(std::string_view name) { return name.ends_with(".bnk") || name.ends_with(".wem"); }
  /// What comes before the last ".", which is how a built-in resource is named.
  static std::string WithoutExtension(std::string_view name) { return std::string(name.substr(0, name.rfind('.'))); }

  /// Makes the folder of that name or, when the name has an extension, the folder that it lies in. A failure is logged.
  static bool CreateDirectory(const std::string& fileOrPathName);

  /// Empty for a missing file, and, after an error line, for one that cannot be read.
  static std::string GetMD5(const std::string& path);
  /// Of the bytes that remain. Throws when reading fails.
  static std::string GetMD5(std::istream& stream);
  static std::string GetMD5OfBytes(std::string_view bytes);

  /// 0 for a missing file, and, after a log line, for one whose size does not fit.
  static int GetFileSize(const std::string& path);
};

}  // namespace ZephonEngine
