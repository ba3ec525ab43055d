#pragma once

#include <optional>
#include <string>

#include "engine/indices/named_list.h"
#include "engine/indices/text_index.h"

namespace ZephonEngine {

/// One script of the script index.
class LuaFileInfo {
 public:
  explicit LuaFileInfo(std::string fileName);

  /// None for an empty entry and, after an error line, for one without a name. Throws `std::invalid_argument` for one
  /// without a size.
  static std::optional<LuaFileInfo> FromCsv(std::string_view entry);
  std::string ToCsv() const;
  std::string ToString() const { return ToCsv() + ',' + m_Path; }

  /// As scripts ask for it, such as "Main.lua".
  const std::string& FileName() const { return m_FileName; }
  /// Refuses an empty name.
  void SetFileName(std::string name);
  const std::string& Md5() const { return m_Md5; }
  void SetMd5(std::string md5) { m_Md5 = std::move(md5); }
  /// Negative only when the file says so.
  int Size() const { return m_Size; }
  void SetSize(int size) { m_Size = std::max(0, size); }
  /// Its folder below the script root; empty at the root.
  const std::string& Path() const { return m_Path; }
  void SetPath(std::string path) { m_Path = std::move(path); }

 private:
  std::string m_FileName;
  std::string m_Md5;
  int m_Size = 0;
  std::string m_Path;
};

/// The script index: one line per folder. A line without a TAB, or a malformed entry, ends a read.
class LuaFileIndices final : public TextIndex {
 public:
  struct Folder {
    std::string path;
    NamedList<LuaFileInfo, &LuaFileInfo::FileName> scripts;
  };
  using Folders = NamedList<Folder, &Folder::path>;

  const Folders& AssetDic() const { return assetDic; }
  Folders& AssetDic() { return assetDic; }
  bool IsEmpty() const { return assetDic.empty(); }

  /// Null when it is not listed.
  const LuaFileInfo* Find(std::string_view folder, std::string_view name) const;
  /// The same for "folder/name", or a bare name.
  const LuaFileInfo* Find(std::string_view path) const;

  void Add(std::string_view line) override;
  void Add(std::string_view folder, std::string name, std::string md5, int size);
  /// Takes over the scripts of `other` that this index does not list.
  void FillFrom(const LuaFileIndices& other);

 private:
  void Clear() override { assetDic.Clear(); }
  void WriteLines(LineWriter write) const override;

  void Store(std::string_view folder, LuaFileInfo script);

  Folders assetDic;
};

}  // namespace ZephonEngine
