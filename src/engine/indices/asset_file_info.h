#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/versions/version_control.h"

namespace ZephonEngine {

/// One line of the file index: a content file and the assets in it. The index and the lookup share it.
class AssetFileInfo final : public VersionControl {
 public:
  using Names = std::vector<std::string>;

  static constexpr int Min_Property = 6;

  explicit AssetFileInfo(std::string fileName);

  /// Null for an empty line and, after an error line, for a malformed one.
  static std::shared_ptr<AssetFileInfo> FromCsv(std::string_view line);
  std::string ToCsv() const;
  std::string ToString() const;

  /// Relative to the platform folder.
  const std::string& FileName() const { return m_FileName; }
  /// Refuses an empty name.
  void SetFileName(std::string name);
  /// True for the pseudo file that stands for the built-in resources.
  bool IsResourceFile() const;

  const std::string& Md5() const { return m_Md5; }
  void SetMd5(std::string md5) { m_Md5 = std::move(md5); }
  /// Negative only when the file says so.
  int Size() const { return m_Size; }
  void SetSize(int size) { m_Size = std::max(0, size); }

  const Names& AssetNames() const { return m_AssetNames; }
  void SetAssetNames(Names names) { m_AssetNames = std::move(names); }
  /// The files that are opened together with this one.
  const Names& Dependences() const { return m_DependenceFiles; }
  void SetDependences(Names names) { m_DependenceFiles = std::move(names); }
  const Names& AssetDependences() const { return m_AssetDependenceFiles; }
  void SetAssetDependences(Names names) { m_AssetDependenceFiles = std::move(names); }

  /// The folder that the file is read from. It is no part of the line: the index loader sets it.
  const std::string& LocationPath() const { return m_LocationPath; }
  void SetLocationPath(std::string path) { m_LocationPath = std::move(path); }

 private:
  std::string m_FileName;
  std::string m_Md5;
  int m_Size = 0;
  Names m_AssetNames;
  Names m_DependenceFiles;
  Names m_AssetDependenceFiles;
  std::string m_LocationPath;
};

using AssetFileList = std::vector<std::shared_ptr<AssetFileInfo>>;

}  // namespace ZephonEngine
