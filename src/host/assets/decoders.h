#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/base/value.h"
#include "host/scene/content.h"

// What a file becomes, by its extension. Decoding has two halves, so that a worker can do the first.
namespace host {

/// A file that has been read and, when it is a document, parsed.
struct AssetData {
  std::string name;
  std::string bytes;
  Value json;
};

// Any thread may call these.
/// True for the kinds of file that are JSON and may name other assets.
bool IsDocument(std::string_view name);
bool IsScene(std::string_view name);
/// The file's name without its folders and its extension.
std::string_view StemOf(std::string_view name);
/// What a name without an extension may stand for, in the order to try.
std::vector<std::string_view> KnownExtensions();
/// Throws `ValueError`, naming the file, for a document that is not JSON.
AssetData ParseAsset(std::string name, std::string bytes);

/// Main thread only. Throws for damaged content. A scene gives a bare asset: `SceneLoader` loads its objects.
std::shared_ptr<Object> DecodeAsset(AssetData data, const AssetResolver& resolver);

/// The asset as the class that a reference wants, where it can stand for one: a texture gives a sprite of all of it.
std::shared_ptr<Object> AdaptAsset(std::shared_ptr<Object> asset, const WantedType& wanted);

}  // namespace host
