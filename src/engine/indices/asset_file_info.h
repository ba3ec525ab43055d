#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/indices/item_list.h"
#include "engine/versions/version_control.h"

namespace ZephonEngine {

/// One line of the file index: a content file and the assets in it. The index and the lookup share it.
///
/// An index stays in memory and may have a hundred thousand of these, so all of a record's texts lie in one string. The
/// views that it gives last until one of them is set.
class AssetFileInfo final : public VersionControl {
 public:
  using Names = std::vector<std::string>;

  static constexpr int Min_Property = 6;

  explicit AssetFileInfo(std::string_view fileName);

  /// Null for an empty line and, after an error line, for a malformed one.
  static std::shared_ptr<AssetFileInfo> FromCsv(std::string_view line);
  std::string ToCsv() const;
  std::string ToString() const;

  /// Relative to the platform folder.
  std::string_view FileName() const { return Text(kFileName); }
  /// Refuses an empty name.
  void SetFileName(std::string_view name);
  /// True for the pseudo file that stands for the built-in resources.
  bool IsResourceFile() const;

  std::string_view Md5() const { return Text(kMd5); }
  void SetMd5(std::string_view md5) { SetText(kMd5, md5); }
  /// Negative only when the file says so.
  int Size() const { return m_Size; }
  void SetSize(int size) { m_Size = std::max(0, size); }

  // No name may contain a ";".
  ItemList AssetNames() const { return {Text(kAssetNames), kItemEnd}; }
  void SetAssetNames(const Names& names) { SetText(kAssetNames, Joined(names)); }
  /// The files that are opened together with this one.
  ItemList Dependences() const { return {Text(kDependences), kItemEnd}; }
  void SetDependences(const Names& names) { SetText(kDependences, Joined(names)); }
  ItemList AssetDependences() const { return {Text(kAssetDependences), kItemEnd}; }
  void SetAssetDependences(const Names& names) { SetText(kAssetDependences, Joined(names)); }

  /// The folder that the file is read from. It is no part of the line: the index loader sets it.
  std::string LocationPath() const { return m_LocationPath ? *m_LocationPath : ""; }
  /// All the records of an index share the one text. Null is ignored.
  void SetLocationPath(std::shared_ptr<const std::string> path) {
    if (path) m_LocationPath = std::move(path);
  }

 private:
  enum Piece { kFileName, kMd5, kAssetNames, kDependences, kAssetDependences, kPieceCount };
  using Pieces = std::array<std::string_view, kPieceCount>;

  static constexpr char kItemEnd = ';';

  template <class Range>
  static std::string Joined(const Range& names) {
    std::string list;
    for (const std::string_view name : names) list.append(name).push_back(kItemEnd);
    return list;
  }

  std::string_view Text(Piece piece) const {
    const std::uint32_t start = piece == kFileName ? 0 : m_Ends[piece - 1];
    return {m_Texts.data() + start, m_Ends[piece] - start};
  }
  void SetText(Piece piece, std::string_view text);
  void SetTexts(const Pieces& texts);

  std::string m_Texts;
  std::array<std::uint32_t, kPieceCount> m_Ends{};
  int m_Size = 0;
  std::shared_ptr<const std::string> m_LocationPath;
};

using AssetFileList = std::vector<std::shared_ptr<AssetFileInfo>>;

}  // namespace ZephonEngine
