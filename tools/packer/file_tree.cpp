#include "packer/file_tree.h"

#include <filesystem>

#include <fmt/core.h>

#include "host/assets/built_in.h"
#include "host/base/files.h"
#include "host/base/text.h"

namespace packer {
namespace {

namespace fs = std::filesystem;

constexpr const char* kOutputMark = "/.packed";

}  // namespace

FileTree Below(const FileTree& tree, std::string_view folder) {
  const std::string prefix = fmt::format("{}/", folder);
  FileTree below;
  for (auto file = tree.lower_bound(prefix); file != tree.end() && file->first.starts_with(prefix); ++file) {
    below.emplace(file->first.substr(prefix.size()), file->second);
  }
  return below;
}

FileTree ReadTree(const std::string& folder) {
  if (!fs::is_directory(folder)) throw PackError(fmt::format("there is no folder '{}'", folder));
  FileTree tree;
  for (fs::recursive_directory_iterator entry(folder), end; entry != end; ++entry) {
    const bool hidden = entry->path().filename().native().starts_with('.');
    if (hidden) entry.disable_recursion_pending();
    if (hidden || entry->is_directory()) continue;

    std::string name = entry->path().lexically_relative(folder);
    std::string bytes = host::ReadFile(entry->path());
    if (name.ends_with(host::BuiltIn::kLinkExtension)) {
      name.resize(name.size() - host::BuiltIn::kLinkExtension.size());
      bytes = host::ReadFile(std::string(host::Trim(bytes)));
    }
    tree[name] = std::move(bytes);
  }
  return tree;
}

void WriteTree(const std::string& folder, const FileTree& tree) {
  for (const auto& [name, bytes] : tree) host::WriteFile(fmt::format("{}/{}", folder, name), bytes);
}

void ReplaceTree(const std::string& folder, const FileTree& tree) {
  if (fs::exists(folder) && !fs::is_empty(folder) && !host::FileExists(folder + kOutputMark)) {
    throw PackError(fmt::format("'{}' holds files that the packer did not write", folder));
  }
  fs::remove_all(folder);
  host::WriteFile(folder + kOutputMark, "");
  WriteTree(folder, tree);
}

}  // namespace packer
