#include "packer/output.h"

#include <filesystem>

#include <fmt/core.h>

#include "engine/files/file_util.h"
#include "host/assets/bundle_file.h"
#include "host/io/digest.h"
#include "packer/access.h"

namespace packer {
namespace {

namespace fs = std::filesystem;

/// As the indices write a digest.
std::string DigestText(std::string_view digest) { return host::ToHex(digest, host::HexCase::Upper); }

/// The library's own reason, without the path of the file that it was writing.
std::string ReasonOf(const std::exception& error, const std::string& path) {
  std::string reason = error.what();
  if (const std::size_t at = reason.find(path + ": "); at != reason.npos) reason.erase(0, at + path.size() + 2);
  return reason;
}

/// Piece by piece, so that a failure gives its own reason, such as a full disk or a limit on file sizes.
void CopyFile(const SourceFile& from, const std::string& target, host::Md5* digest = nullptr) {
  host::OutputFile file(target);
  from.Stream([&](std::string_view block) {
    file.Write(block);
    if (digest) digest->Add(block);
  });
  file.Close();
}

/// A file that the packer made goes in as another name for it where a file made at the target would be alike (the same
/// owner, group, mode and ACL), and as a copy otherwise, which has what its folder gives it: a web server's group or
/// ACL in one output must not be missing from its files because the other output made them first.
bool Linked(const Content& content, const std::string& target) {
  host::WriteFile(target, "");
  if (AccessOf(target) != AccessOf(content.path)) return false;
  fs::remove(target);
  std::error_code not_linked;
  fs::create_hard_link(content.path, target, not_linked);
  return !not_linked;
}

void Place(const Content& content, const std::string& target) {
  fs::create_directories(fs::path(target).parent_path());
  if (content.path.empty()) {
    host::WriteFile(target, content.bytes);
    return;
  }
  if (!content.made || !Linked(content, target)) {
    CopyFile(SourceFile::OnDisk(content.source.empty() ? content.path : content.source, content.path, content.size),
             target);
  }
}

}  // namespace

void LayoutBuilder::AddSource(const std::string& name, const SourceFile& file, std::shared_ptr<const Content> content) {
  layout_[name] = std::move(content);
  sources_[name] = file.Name();
}

void LayoutBuilder::AddMade(const std::string& name, std::shared_ptr<const Content> content) {
  if (const auto found = sources_.find(name); found != sources_.end()) {
    throw PackError(fmt::format("{}: {}'s '{}' is a file that the packer writes itself; rename or move this one",
                                found->second, what_, name));
  }
  layout_[name] = std::move(content);
}

Store::Store(Folder folder, std::string destination)
    : folder_(std::move(folder)), destination_(std::move(destination)) {}

std::shared_ptr<const Content> Store::Of(std::string bytes) {
  auto content = std::make_shared<Content>();
  content->md5 = ZephonEngine::FileUtil::GetMD5OfBytes(bytes);
  content->size = bytes.size();
  content->bytes = std::move(bytes);
  return content;
}

std::shared_ptr<const Content> Store::Bundle(const std::string& name, std::string_view root, const SourceTree& assets) {
  // A bundle that the update leaves alone is the same in both outputs, and a large one is costly to make.
  for (const Made& made : bundles_) {
    if (made.name == name && made.assets == assets) return made.content;
  }
  if (!folder_) {
    std::map<std::string, std::string> bytes;
    for (const auto& [asset, file] : assets) bytes.emplace(asset, file.Read());
    return bundles_.emplace_back(name, assets, Of(host::BundleFile::Write(root, bytes))).content;
  }

  const std::string path = NextPath();
  try {
    host::BundleFile::Writer writer(path, root);
    for (const auto& [asset, file] : assets) {
      if (file.IsOnDisk()) {
        writer.AddFile(asset, file.Path());
      } else {
        writer.Add(asset, file.Read());
      }
    }
    writer.Finish();
    auto content = std::make_shared<Content>();
    content->path = path;
    content->made = true;
    content->size = fs::file_size(path);
    content->md5 = DigestText(host::Md5::OfFile(path));
    return bundles_.emplace_back(name, assets, std::move(content)).content;
  } catch (const std::exception& error) {
    // The archive reads its files only as it is written, and then says little of which one failed.
    for (const auto& [asset, file] : assets) {
      if (std::string unreadable = file.Unreadable(); !unreadable.empty()) throw PackError(unreadable);
    }
    throw PackError(fmt::format("cannot write {} for '{}': {}", name, destination_, ReasonOf(error, path)));
  }
}

std::shared_ptr<const Content> Store::Copy(const SourceFile& file, bool listed) {
  if (!file.IsOnDisk()) {
    if (listed) return Of(file.Read());
    auto content = std::make_shared<Content>();
    content->bytes = file.Read();
    content->size = content->bytes.size();
    return content;
  }
  if (const auto found = digested_.find(file.Path()); found != digested_.end()) return found->second;
  auto content = std::make_shared<Content>();
  content->path = file.Path();
  content->source = file.Name();
  content->size = file.Size();
  if (!listed) return content;
  // The outputs take the copy that was digested, so that a source file changed meanwhile cannot belie its digest.
  content->path = NextPath();
  content->source.clear();
  content->made = true;
  try {
    host::Md5 md5;
    CopyFile(file, content->path, &md5);
    content->md5 = DigestText(md5.Finish());
    content->size = fs::file_size(content->path);
  } catch (const PackError&) {
    throw;
  } catch (const std::exception& error) {
    throw PackError(
        fmt::format("cannot copy {} for '{}': {}", file.Name(), destination_, ReasonOf(error, content->path)));
  }
  return digested_[file.Path()] = std::move(content);
}

std::string Store::NextPath() {
  const std::string folder = folder_();
  fs::create_directories(folder);
  return fmt::format("{}/{}", folder, made_++);
}

FileTree ToFileTree(const Layout& layout) {
  FileTree tree;
  for (const auto& [name, content] : layout) {
    tree[name] = content->path.empty() ? content->bytes : host::ReadFile(content->path);
  }
  return tree;
}

void WriteLayout(const std::string& folder, const Layout& layout, const std::string& shown, Progress& progress) {
  progress.Stage(fmt::format("writing {}", shown), static_cast<int>(layout.size()));
  for (const auto& [name, content] : layout) {
    try {
      Place(*content, fmt::format("{}/{}", folder, name));
    } catch (const std::system_error& error) {
      throw PackError(fmt::format("cannot write {}/{}: {}", shown, name, error.code().message()));
    }
    progress.Step();
  }
}

}  // namespace packer
