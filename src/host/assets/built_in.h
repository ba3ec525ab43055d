#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/assets/asset_source.h"

namespace host {

/// The resources built into the app: loose files below `Environment::BuiltInFolder()`. A path may leave out the
/// extension ("Config/Words" finds "Config/Words.json"). Main thread only.
class BuiltIn final : public AssetSource {
 public:
  /// A file of this ending holds the absolute path of the file that it stands for. Only a source folder has them.
  static constexpr std::string_view kLinkExtension = ".link";

  static BuiltIn& Current();

  /// Null when there is no such resource or it is of another class, and (after an error line) when it is damaged.
  template <class T = Object>
  static std::shared_ptr<T> Load(std::string_view path) {
    return std::dynamic_pointer_cast<T>(Current().AssetSource::Load(path));
  }
  static std::shared_ptr<AssetRequest> LoadAsync(std::string_view path);

  /// The bytes of a text resource, which is not kept; none when there is no such resource.
  static std::optional<std::string> ReadText(std::string_view path);

  /// For development mode: assets and scenes are also looked for in this folder, after the built-in one.
  static void AddSourceFolder(const std::string& folder);

 private:
  friend class SceneLoader;

  std::optional<std::string> NameOf(std::string_view path) const override;
  bool Holds(std::string_view name) const override { return FileOf(name).has_value(); }
  Reader ReaderOf(const std::string& name) const override;

  /// The built-in folder first.
  std::vector<std::string> Folders() const;
  std::optional<std::string> FileOf(std::string_view name) const;

  std::vector<std::string> source_folders_;
};

}  // namespace host
