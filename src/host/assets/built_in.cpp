/*
 * Serves resources from loose files, searching the built-in folder and then the added source
 * folders. A path is first resolved to a file name with its extension, and that name to a file on
 * disk. The reader gets the file's path when it is made, so the work on another thread touches no
 * member of the source.
 */
#include "host/assets/built_in.h"

#include <algorithm>

#include <fmt/core.h>

#include "host/assets/text_asset.h"
#include "host/base/environment.h"
#include "host/base/files.h"
#include "host/base/world.h"

namespace host {

BuiltIn& BuiltIn::Current() { return World::Get<BuiltIn>(); }

std::shared_ptr<AssetRequest> BuiltIn::LoadAsync(std::string_view path) {
  return Current().AssetSource::LoadAsync(path);
}

std::optional<std::string> BuiltIn::ReadText(std::string_view path) {
  const std::shared_ptr<TextAsset> asset = Load<TextAsset>(path);
  if (!asset) return std::nullopt;
  // Drops the source's hold; the local pointer keeps the asset alive until its bytes are returned.
  Current().UnloadAsset(path);
  return asset->Bytes();
}

void BuiltIn::AddSourceFolder(const std::string& folder) {
  std::vector<std::string>& folders = Current().source_folders_;
  if (std::ranges::find(folders, folder) == folders.end()) folders.push_back(folder);
}

std::optional<std::string> BuiltIn::NameOf(std::string_view path) const {
  // An exact name wins over one completed with an extension.
  if (Holds(path)) return std::string(path);
  for (const std::string_view extension : KnownExtensions()) {
    if (std::string name = fmt::format("{}{}", path, extension); Holds(name)) return name;
  }
  return std::nullopt;
}

AssetSource::Reader BuiltIn::ReaderOf(const std::string& name) const {
  return [name, file = FileOf(name).value_or(name)] {
    std::string bytes = ReadFile(file);
    // A link such as "Words.json.link" does not end with "Words.json", so its trimmed content is
    // taken as the path to read. The result is still parsed under the name asked for.
    if (!file.ends_with(name)) bytes = ReadFile(std::string(Trim(bytes)));
    return ParseAsset(name, std::move(bytes));
  };
}

std::vector<std::string> BuiltIn::Folders() const {
  std::vector<std::string> folders{Environment::Current().BuiltInFolder()};
  folders.insert(folders.end(), source_folders_.begin(), source_folders_.end());
  return folders;
}

std::optional<std::string> BuiltIn::FileOf(std::string_view name) const {
  if (!StaysInside(name)) return std::nullopt;
  for (const std::string& folder : Folders()) {
    std::string file = fmt::format("{}/{}", folder, name);
    if (FileExists(file)) return file;
    // Within one folder the file itself wins over a link, and a link wins over files in later
    // folders.
    if (Environment::Current().editor && FileExists(file.append(kLinkExtension))) return file;
  }
  return std::nullopt;
}

}  // namespace host
