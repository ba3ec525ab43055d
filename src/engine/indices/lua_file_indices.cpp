/*
 * Parses, searches and writes the script index, whose lines hold a folder, a TAB and entries of
 * name, digest and size. Both Add methods and FillFrom end in Store, which files a script under
 * its folder and replaces one of the same name there. WriteLines gives the same form back, so that
 * Add can read it.
 */
#include "engine/indices/lua_file_indices.h"

#include "engine/files/empty_argument.h"
#include "engine/indices/index_fields.h"
#include "engine/indices/item_list.h"

namespace ZephonEngine {
namespace {

constexpr std::string_view kRecord = "LuaFileInfo";
constexpr char kEntryEnd = ';';

}  // namespace

LuaFileInfo::LuaFileInfo(std::string fileName) : m_FileName(std::move(fileName)) {
  ReportIfEmpty(kRecord, "fileName", m_FileName);
}

std::optional<LuaFileInfo> LuaFileInfo::FromCsv(std::string_view entry) {
  // "Main.lua,ab12,340" gives the name, digest and size; text after a third comma is ignored.
  const Fields<3> fields(entry, ',');
  if (!IsRecord(kRecord, entry, fields, 1)) return std::nullopt;

  LuaFileInfo record{std::string(fields[0])};
  record.m_Md5 = fields[1];
  // Set directly, because SetSize would turn a negative number from the file into 0.
  record.m_Size = RequiredNumber(fields[2], entry);
  return record;
}

std::string LuaFileInfo::ToCsv() const { return fmt::format("{},{},{}", m_FileName, m_Md5, m_Size); }

void LuaFileInfo::SetFileName(std::string name) {
  if (IsNewName(kRecord, name)) m_FileName = std::move(name);
}

const LuaFileInfo* LuaFileIndices::Find(std::string_view folder, std::string_view name) const {
  const Folder* const found = assetDic.Find(folder);
  return found ? found->scripts.Find(name) : nullptr;
}

const LuaFileInfo* LuaFileIndices::Find(std::string_view path) const {
  // "ui/menu/Main.lua" splits at the last slash into "ui/menu" and "Main.lua".
  const std::size_t slash = path.rfind('/');
  return slash == path.npos ? Find("", path) : Find(path.substr(0, slash), path.substr(slash + 1));
}

void LuaFileIndices::Add(std::string_view line) {
  const Fields<2> fields(line, '\t');
  if (fields.Count() < 2) throw std::invalid_argument(fmt::format("malformed script index line '{}'", line));
  for (const std::string_view entry : ItemList(fields[1], kEntryEnd)) {
    // Entries are stored one by one, so those before a malformed one stay when it throws.
    if (auto script = LuaFileInfo::FromCsv(entry)) Store(fields[0], std::move(*script));
  }
}

void LuaFileIndices::Add(std::string_view folder, std::string name, std::string md5, int size) {
  LuaFileInfo script(std::move(name));
  script.SetMd5(std::move(md5));
  script.SetSize(size);
  Store(folder, std::move(script));
}

void LuaFileIndices::FillFrom(const LuaFileIndices& other) {
  for (const auto& [folder, scripts] : other.assetDic) {
    for (const LuaFileInfo& script : scripts) {
      if (!Find(folder, script.FileName())) Store(folder, script);
    }
  }
}

void LuaFileIndices::Store(std::string_view folder, LuaFileInfo script) {
  script.SetPath(std::string(folder));
  Folder* found = assetDic.Find(folder);
  // The next new folder may move the entries, so this pointer is used at once and not kept.
  if (!found) found = &assetDic.Put({script.Path()});
  found->scripts.Put(std::move(script));
}

void LuaFileIndices::WriteLines(LineWriter write) const {
  for (const auto& [folder, scripts] : assetDic) {
    std::string line = folder + '\t';
    // The last entry gets its ';' too, which ItemList skips on reading.
    for (const LuaFileInfo& script : scripts) line.append(script.ToCsv()).push_back(kEntryEnd);
    write(line);
  }
}

}  // namespace ZephonEngine
