/*
 * Reads the settings of a source folder and decides which bundle an asset goes into.
 * `Manifest::Of` starts from the defaults and lets `ReadSetting` overwrite those that the JSON
 * names; `BundleOf` then applies the resulting rules, falling back on the asset's folder.
 */
#include "packer/manifest.h"

#include <algorithm>

#include <fmt/core.h>

#include "host/assets/decoders.h"
#include "host/base/files.h"
#include "host/base/json.h"

namespace packer {
namespace {

constexpr const char* kBundleExtension = ".bundle";
constexpr const char* kTopFolderBundle = "Root";
/// The client looks for every shader in this one bundle, whatever its folder.
constexpr const char* kShaderBundle = "Shader.bundle";

void ReadSetting(Manifest& manifest, const std::string& name, const host::Value& value) {
  if (name == "bundles") {
    for (const auto& [bundle, beginnings] : value.AsMap()) {
      // The extension is added before the check, which would refuse a bare name such as "ui" for
      // having none.
      if (!IsListable(bundle + kBundleExtension)) {
        throw host::ValueError(
            fmt::format("bundles: '{}' cannot name a bundle: it must be ASCII without any of , : ; |", bundle));
      }
      for (const host::Value& beginning : beginnings.AsList()) {
        manifest.bundle_rules.emplace_back(beginning.AsText(), bundle + kBundleExtension);
      }
    }
  } else if (name == "localizationVersion") {
    manifest.localization_version = value.AsText();
  } else if (name == "configVersion") {
    manifest.config_version = value.AsText();
  } else if (name == "scriptPack") {
    manifest.script_pack = value.AsBool();
  } else {
    // Refusing an unknown name keeps a misspelt setting from being silently ignored.
    throw host::ValueError(fmt::format("there is no setting '{}'", name));
  }
}

}  // namespace

bool IsListable(std::string_view name) {
  const auto is_plain = [](char c) {
    return c >= ' ' && c <= '~' && std::string_view(",:;|").find(c) == std::string_view::npos;
  };
  // Only a dot after the last slash counts: "a.b/c" has no extension. Without a slash, `npos + 1`
  // wraps to 0 and the whole name is searched.
  const bool has_extension = name.find('.', name.rfind('/') + 1) != name.npos;
  return has_extension && host::StaysInside(name) && std::ranges::all_of(name, is_plain);
}

Manifest Manifest::Of(const SourceTree& source) {
  Manifest manifest;
  if (const auto file = source.find(kFileName); file != source.end()) {
    try {
      const host::Value json = host::ParseJson(file->second.Read());
      for (const auto& [name, value] : json.AsMap()) ReadSetting(manifest, name, value);
    } catch (const host::ValueError& error) {
      throw PackError(fmt::format("{}: {}", file->second.Name(), error.what()));
    }
  }
  return manifest;
}

std::string Manifest::BundleOf(const std::string& asset) const {
  // No asset can be loaded out of a bundle of scenes, so a scene never shares one.
  if (host::IsScene(asset)) return asset + kBundleExtension;
  // Beginnings are compared as plain text, not by folder: "UI/Ic" also matches "UI/Icons/a.png".
  for (const auto& [beginning, bundle] : bundle_rules) {
    if (asset.starts_with(beginning)) return bundle;
  }
  if (asset.starts_with("Shader/") || asset.ends_with(".shader")) return kShaderBundle;
  const std::size_t slash = asset.rfind('/');
  // "UI/Icons/a.png" goes into "UI/Icons.bundle", and "a.png" into "Root.bundle".
  return (slash == asset.npos ? kTopFolderBundle : asset.substr(0, slash)) + kBundleExtension;
}

}  // namespace packer
