#include "engine/indices/asset_dependence_indices.h"

#include "engine/files/empty_argument.h"
#include "engine/indices/index_fields.h"
#include "engine/indices/item_list.h"
#include "host/base/type.h"

namespace ZephonEngine {
namespace {

constexpr std::string_view kRecord = "AssetDependenceInfo";

}  // namespace

AssetDependenceInfo::AssetDependenceInfo(std::string fileName) : m_FileName(std::move(fileName)) {
  ReportIfEmpty(kRecord, "fileName", m_FileName);
}

std::optional<AssetDependenceInfo> AssetDependenceInfo::FromCsv(std::string_view line) {
  const Fields<Min_Property> fields(line, '\t');
  if (!IsRecord(kRecord, line, fields, Min_Property)) return std::nullopt;

  AssetDependenceInfo record{std::string(fields[0])};
  for (const std::string_view entry : ItemList(fields[1], ',')) {
    const Fields<2> parts(entry, ':');
    record.m_DependencesDic.Put({std::string(parts[0]), RequiredNumber(parts[1], entry)});
  }
  return record;
}

std::string AssetDependenceInfo::ToCsv() const {
  std::vector<std::string> entries;
  for (const auto& [name, count] : m_DependencesDic) entries.push_back(fmt::format("{}:{}", name, count));
  return m_FileName + '\t' + host::Join(entries, ",");
}

void AssetDependenceInfo::SetFileName(std::string name) {
  if (IsNewName(kRecord, name)) m_FileName = std::move(name);
}

void AssetDependenceIndices::Describe(host::Type<AssetDependenceIndices>& type) {
  type.Constructor<>();
  type.Method("Add", [](AssetDependenceIndices& self, const std::string& line) { self.Add(line); });
}

void AssetDependenceIndices::Add(std::string_view line) {
  if (auto record = AssetDependenceInfo::FromCsv(line)) m_AssetDependenceDic.Put(std::move(*record));
}

void AssetDependenceIndices::WriteLines(LineWriter write) const {
  for (const AssetDependenceInfo& record : m_AssetDependenceDic) {
    if (!record.DependencesDic().empty()) write(record.ToCsv());
  }
}

}  // namespace ZephonEngine
