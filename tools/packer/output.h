#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "packer/file_tree.h"
#include "packer/progress.h"
#include "packer/source_tree.h"

namespace packer {

/// One file of an output: bytes, or a file on disk whose bytes are copied in when the output is written.
struct Content {
  std::string bytes;
  /// Empty for bytes.
  std::string path;
  /// The source file that `path` is, by its name in the source, for messages; empty for a file that the packer made.
  std::string source;
  /// A file that the packer made, which may be linked in place of a copy.
  bool made = false;
  std::uint64_t size = 0;
  /// As the indices give it; empty where no index lists the file.
  std::string md5;
};

/// An output tree, by "/"-separated relative path.
using Layout = std::map<std::string, std::shared_ptr<const Content>>;

/// An output tree laid out in two steps: first the files that the source gives, then those that the packer makes, none
/// of which may take a source file's place. One thread.
class LayoutBuilder {
 public:
  /// `what` names the tree in messages: "the package".
  explicit LayoutBuilder(std::string what) : what_(std::move(what)) {}

  void AddSource(const std::string& name, const SourceFile& file, std::shared_ptr<const Content> content);
  /// Throws `PackError`, naming the source file, when one was laid out there.
  void AddMade(const std::string& name, std::shared_ptr<const Content> content);

  const Layout& Files() const { return layout_; }
  Layout Take() { return std::move(layout_); }

 private:
  std::string what_;
  Layout layout_;
  std::map<std::string, std::string> sources_;
};

/// Makes the contents of the outputs, each once however often it is laid out. Bundles go into a folder, which is made
/// on first use, or stay in memory. One thread.
class Store {
 public:
  /// The folder of the bundles, which the store does not remove, and where they will go, for messages.
  using Folder = std::function<std::string()>;

  /// Keeps what it makes in memory, and so takes only files that are held in memory.
  Store() = default;
  /// Makes bundles and the copies of listed files in the folder, and takes files on disk too.
  Store(Folder folder, std::string destination);

  /// Listed, so digested.
  static std::shared_ptr<const Content> Of(std::string bytes);
  /// The bundle of these assets under that root. Throws `PackError` naming it.
  std::shared_ptr<const Content> Bundle(const std::string& name, std::string_view root, const SourceTree& assets);
  /// A file as it is in the source; digested when it is to be listed.
  std::shared_ptr<const Content> Copy(const SourceFile& file, bool listed);

 private:
  struct Made {
    std::string name;
    SourceTree assets;
    std::shared_ptr<const Content> content;
  };

  /// A new file in the folder, which it makes when missing.
  std::string NextPath();

  Folder folder_;
  std::string destination_;
  int made_ = 0;
  std::vector<Made> bundles_;
  std::map<std::string, std::shared_ptr<const Content>> digested_;
};

/// Reads every file into memory.
FileTree ToFileTree(const Layout& layout);

/// Writes the files into the folder, which is shown as `shown` in messages. Throws `PackError` naming the file.
void WriteLayout(const std::string& folder, const Layout& layout, const std::string& shown, Progress& progress);

}  // namespace packer
