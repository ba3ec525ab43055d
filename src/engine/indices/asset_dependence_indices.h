#pragma once

#include <optional>
#include <string>

#include "engine/indices/named_list.h"
#include "engine/indices/text_index.h"
#include "host/base/object.h"

namespace ZephonEngine {

/// One line of the dependence index: the assets that one asset references.
class AssetDependenceInfo {
 public:
  struct Dependence {
    std::string name;
    /// How many references the asset holds on it.
    int count = 0;
  };
  using Dependences = NamedList<Dependence, &Dependence::name>;

  static constexpr int Min_Property = 2;

  explicit AssetDependenceInfo(std::string fileName);

  /// None for an empty line and, after an error line, for one without a name or a list. Throws `std::invalid_argument`
  /// for a malformed entry.
  static std::optional<AssetDependenceInfo> FromCsv(std::string_view line);
  std::string ToCsv() const;
  std::string ToString() const { return ToCsv(); }

  /// The asset's name.
  const std::string& FileName() const { return m_FileName; }
  /// Refuses an empty name.
  void SetFileName(std::string name);

  const Dependences& DependencesDic() const { return m_DependencesDic; }
  Dependences& DependencesDic() { return m_DependencesDic; }

 private:
  std::string m_FileName;
  Dependences m_DependencesDic;
};

/// The dependence index, by asset name. Held in a `std::shared_ptr`, which scripts may hold too. A malformed entry ends
/// a read. Assets without dependences are not written.
class AssetDependenceIndices final : public host::Object, public TextIndex {
 public:
  using Records = NamedList<AssetDependenceInfo, &AssetDependenceInfo::FileName>;

  static void Describe(host::Type<AssetDependenceIndices>& type);

  const Records& AssetDependenceDic() const { return m_AssetDependenceDic; }
  Records& AssetDependenceDic() { return m_AssetDependenceDic; }
  bool IsEmpty() const { return m_AssetDependenceDic.empty(); }

  void Add(std::string_view line) override;

 private:
  void Clear() override { m_AssetDependenceDic.Clear(); }
  void WriteLines(LineWriter write) const override;

  Records m_AssetDependenceDic;
};

}  // namespace ZephonEngine
