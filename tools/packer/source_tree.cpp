#include "packer/source_tree.h"

#include <cerrno>
#include <filesystem>
#include <map>
#include <vector>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include "host/assets/built_in.h"
#include "host/base/text.h"

namespace packer {
namespace {

namespace fs = std::filesystem;

std::error_code LastError() { return {errno, std::generic_category()}; }

/// Opened and closed at once, so that a file that cannot be read is named before anything is written.
std::error_code OpenFailure(const std::string& path) {
  const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
  if (descriptor < 0) return LastError();
  close(descriptor);
  return {};
}

/// Walks a source folder. Folders are known by device and inode, so that a link back into one that is being read is
/// seen however it is spelt.
class Lister {
 public:
  explicit Lister(const std::string& root) : root_(root) {}

  SourceTree List() {
    Walk(root_, "", "");
    return std::move(tree_);
  }

 private:
  struct Folder {
    dev_t device;
    ino_t inode;
    std::string name;
  };

  /// `link` is the innermost link that the walk followed to reach the folder; empty when there is none.
  void Walk(const fs::path& path, const std::string& name, const std::string& link) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) throw PackError(fmt::format("{}: {}", Shown(name), LastError().message()));
    for (const Folder& open : open_) {
      if (open.device != status.st_dev || open.inode != status.st_ino) continue;
      throw PackError(fmt::format("{}: the link leads back into {}, which holds it", link.empty() ? name : link,
                                  open.name.empty() ? "the source folder" : "'" + open.name + "'"));
    }
    open_.push_back({status.st_dev, status.st_ino, name});

    // In order, so that of two faults the same one is named every time.
    std::map<std::string, fs::directory_entry> entries;
    std::error_code failure;
    fs::directory_iterator entry(path, failure);
    for (; !failure && entry != fs::directory_iterator(); entry.increment(failure)) {
      std::string file_name = entry->path().filename();
      if (!file_name.starts_with('.')) entries.emplace(std::move(file_name), *entry);
    }
    if (failure) throw PackError(fmt::format("{}: cannot read the folder: {}", Shown(name), failure.message()));
    for (const auto& [file_name, found] : entries) Add(found, name.empty() ? file_name : name + "/" + file_name, link);
    open_.pop_back();
  }

  void Add(const fs::directory_entry& entry, const std::string& name, const std::string& link) {
    std::error_code failure;
    const bool is_link = entry.is_symlink(failure);
    const fs::file_status status = fs::status(entry.path(), failure);
    if (failure) {
      if (is_link && failure == std::errc::no_such_file_or_directory)
        throw PackError(fmt::format("{}: a link to nothing", name));
      throw PackError(fmt::format("{}: {}", name, failure.message()));
    }
    if (fs::is_directory(status)) return Walk(entry.path(), name, is_link ? name : link);
    if (!fs::is_regular_file(status)) throw PackError(fmt::format("{}: neither a file nor a folder", name));

    if (name.ends_with(host::BuiltIn::kLinkExtension)) {
      Put(name.substr(0, name.size() - host::BuiltIn::kLinkExtension.size()), LinkTarget(entry.path(), name));
    } else {
      Put(name, Readable(name, entry.path()));
    }
  }

  void Put(const std::string& name, SourceFile file) {
    const auto [found, added] = tree_.emplace(name, std::move(file));
    if (added) return;
    // The order in which a folder lists its files is no order at all, so neither may win.
    throw PackError(fmt::format("{} and {} both stand for '{}'", found->second.Name(), file.Name(), name));
  }

  /// The file that a link file names, checked so that the error names the link and not what it points at.
  static SourceFile LinkTarget(const fs::path& path, const std::string& name) {
    const std::string target(host::Trim(SourceFile::OnDisk(name, path, 0).Read()));
    if (!fs::path(target).is_absolute()) {
      throw PackError(fmt::format("{}: a link must hold an absolute path, not '{}'", name, target));
    }
    std::error_code failure;
    if (!fs::is_regular_file(target, failure)) throw PackError(fmt::format("{}: there is no file '{}'", name, target));
    return Readable(name, target);
  }

  static SourceFile Readable(const std::string& name, const fs::path& path) {
    std::error_code failure;
    const std::uintmax_t size = fs::file_size(path, failure);
    SourceFile file = SourceFile::OnDisk(name, path, size);
    if (!failure) failure = OpenFailure(path);
    if (failure) throw PackError(file.Failure(failure));
    return file;
  }

  std::string Shown(const std::string& name) const { return name.empty() ? "'" + root_ + "'" : name; }

  const std::string root_;
  SourceTree tree_;
  /// The folders that are being read, each inside the one before it.
  std::vector<Folder> open_;
};

}  // namespace

std::string SourceFile::Read() const {
  if (bytes_) return *bytes_;
  try {
    return host::ReadFile(path_);
  } catch (const std::system_error& error) {
    FailedRead(error.code());
  }
}

void SourceFile::Stream(host::BlockSink sink) const {
  if (bytes_) return sink(*bytes_);
  bool sinking = false;
  try {
    host::ReadBlocks(path_, [&](std::string_view block) {
      sinking = true;
      sink(block);
      sinking = false;
    });
  } catch (const std::system_error& error) {
    if (sinking) throw;
    FailedRead(error.code());
  }
}

std::string SourceFile::Unreadable() const {
  if (bytes_) return {};
  const std::error_code failure = OpenFailure(path_);
  return failure ? Failure(failure) : std::string();
}

std::string SourceFile::Failure(const std::error_code& reason) const {
  // A link file's target lies elsewhere, so it is named too.
  const bool linked = name_.ends_with(host::BuiltIn::kLinkExtension) && !path_.ends_with(name_);
  return linked ? fmt::format("{}: cannot read '{}': {}", name_, path_, reason.message())
                : fmt::format("{}: cannot read it: {}", name_, reason.message());
}

void SourceFile::FailedRead(const std::error_code& reason) const {
  const std::string now = Unreadable();
  throw PackError(now.empty() ? Failure(reason) : now);
}

SourceTree ListSource(const std::string& folder) {
  if (!fs::is_directory(folder)) throw PackError(fmt::format("there is no folder '{}'", folder));
  return Lister(folder).List();
}

SourceTree SourceOf(const FileTree& tree) {
  SourceTree source;
  for (const auto& [name, bytes] : tree) source.emplace(name, SourceFile::InMemory(name, bytes));
  return source;
}

}  // namespace packer
