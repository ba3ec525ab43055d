#include "packer/source_tree.h"

#include <filesystem>

#include <fmt/core.h>

#include "host/assets/built_in.h"
#include "host/base/text.h"

namespace packer {
namespace {

namespace fs = std::filesystem;

/// The file that a link file names, checked so that the error names the link and not what it points at.
SourceFile LinkTarget(const fs::path& link, const std::string& name) {
  const std::string target(host::Trim(host::ReadFile(link)));
  if (!fs::path(target).is_absolute()) {
    throw PackError(fmt::format("{}: a link must hold an absolute path, not '{}'", name, target));
  }
  std::error_code failure;
  if (!fs::is_regular_file(target, failure)) throw PackError(fmt::format("{}: there is no file '{}'", name, target));
  return SourceFile::OnDisk(target, fs::file_size(target));
}

}  // namespace

std::string SourceFile::Read() const { return bytes_ ? *bytes_ : host::ReadFile(path_); }

void SourceFile::Stream(host::BlockSink sink) const {
  if (bytes_) {
    sink(*bytes_);
  } else {
    host::ReadBlocks(path_, sink);
  }
}

SourceTree ListSource(const std::string& folder) {
  if (!fs::is_directory(folder)) throw PackError(fmt::format("there is no folder '{}'", folder));
  SourceTree tree;
  for (fs::recursive_directory_iterator entry(folder), end; entry != end; ++entry) {
    const bool hidden = entry->path().filename().native().starts_with('.');
    if (hidden) entry.disable_recursion_pending();
    if (hidden || entry->is_directory()) continue;

    std::string name = entry->path().lexically_relative(folder);
    if (name.ends_with(host::BuiltIn::kLinkExtension)) {
      SourceFile target = LinkTarget(entry->path(), name);
      name.resize(name.size() - host::BuiltIn::kLinkExtension.size());
      tree.insert_or_assign(std::move(name), std::move(target));
    } else {
      tree.insert_or_assign(std::move(name), SourceFile::OnDisk(entry->path(), entry->file_size()));
    }
  }
  return tree;
}

SourceTree SourceOf(const FileTree& tree) {
  SourceTree source;
  for (const auto& [name, bytes] : tree) source.emplace(name, SourceFile::InMemory(bytes));
  return source;
}

}  // namespace packer
