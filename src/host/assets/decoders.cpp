/*
 * Picks a decoder from a file name's ending and takes the file through two steps. `ParseAsset`
 * fills `json` for the JSON kinds and `bytes` for the others; `DecodeAsset` looks the same name up
 * in the same table, so it reads the half that was filled. The name must therefore stay unchanged
 * between the two calls. `AdaptAsset` is a separate last step for a reference that wants another
 * class than the file gives.
 */
#include "host/assets/decoders.h"

#include <algorithm>

#include <fmt/core.h>

#include "host/assets/text_asset.h"
#include "host/base/json.h"
#include "host/graphics/font.h"
#include "host/graphics/sprite.h"
#include "host/graphics/texture.h"
#include "host/scene/scene_object.h"

namespace host {
namespace {

enum class Format { Text, Template, Scene, Data, Picture, Typeface };

struct Decoder {
  std::string_view extension;
  Format format;
  /// The class of a data file that has no "type".
  std::string_view default_type = {};
};

// The first row is also the fallback for unknown names, so it has to stay a `Text` row.
// `KnownExtensions` hands the rows out in this order, which makes the order a priority too.
constexpr Decoder kDecoders[] = {
    {".bytes", Format::Text},
    {".txt", Format::Text},
    {".json", Format::Text},
    {".prefab", Format::Template},
    {".scene", Format::Scene},
    {".png", Format::Picture},
    {".ttf", Format::Typeface},
    {".asset", Format::Data},
    {".mat", Format::Data, "Host.Material"},
    {".mesh", Format::Data, "Host.Mesh"},
    {".shader", Format::Data, "Host.Shader"},
    {".shadervariants", Format::Data, "Host.ShaderVariantCollection"},
    {".anim", Format::Data, "Host.AnimationClip"},
    {".controller", Format::Data, "Host.AnimatorController"},
    {".overrideController", Format::Data, "Host.AnimatorOverrideController"},
    {".timeline", Format::Data, "Host.Timeline"},
};

// The comparison is case-sensitive: "a.PNG" matches no row and is decoded as text, like a name
// with no extension.
const Decoder& DecoderOf(std::string_view name) {
  const auto found = std::ranges::find_if(kDecoders, [&](const Decoder& row) { return name.ends_with(row.extension); });
  return found == std::end(kDecoders) ? kDecoders[0] : *found;
}

std::shared_ptr<Object> ReadData(const AssetData& data, std::string_view default_type, const AssetResolver& resolver) {
  // The kind is tested before "type" is looked up. A file that states its own type keeps it, and a
  // document that is not a map goes to the reader unchanged.
  if (default_type.empty() || data.json.Kind() != ValueKind::Map || !data.json["type"].IsNil()) {
    return ReadAsset({data.json, data.name, resolver}, StemOf(data.name));
  }
  // `data` is constant, so the type is added to a copy of the fields.
  Value::Map fields = data.json.AsMap();
  fields.emplace_back("type", default_type);
  return ReadAsset({std::move(fields), data.name, resolver}, StemOf(data.name));
}

std::shared_ptr<Asset> ReadBinary(Format format, std::string bytes) {
  if (format == Format::Picture) return Texture::FromPng(bytes);
  if (format == Format::Typeface) return Font::FromTtf(std::move(bytes));
  // The bare asset of a scene; its parsed JSON is not used here.
  if (format == Format::Scene) return std::make_shared<Asset>();
  return std::make_shared<TextAsset>(std::move(bytes));
}

}  // namespace

bool IsDocument(std::string_view name) {
  const Format format = DecoderOf(name).format;
  return format == Format::Template || format == Format::Scene || format == Format::Data;
}

bool IsScene(std::string_view name) { return DecoderOf(name).format == Format::Scene; }

std::string_view StemOf(std::string_view name) {
  // Without a "/", `rfind` gives `npos`, and adding 1 wraps to 0, so nothing is cut. "a/b.c.png"
  // becomes "b.c.png" and then "b.c": only the last extension goes.
  name.remove_prefix(name.rfind('/') + 1);
  return name.substr(0, name.rfind('.'));
}

std::vector<std::string_view> KnownExtensions() {
  std::vector<std::string_view> extensions;
  for (const Decoder& row : kDecoders) extensions.push_back(row.extension);
  return extensions;
}

AssetData ParseAsset(std::string name, std::string bytes) {
  if (!IsDocument(name)) return {std::move(name), std::move(bytes), {}};
  try {
    // The name is copied, not moved, because the handler below still needs it for the message.
    return {name, {}, ParseJson(bytes)};
  } catch (const ValueError& error) {
    throw ValueError(fmt::format("{}: {}", name, error.what()));
  }
}

std::shared_ptr<Object> DecodeAsset(AssetData data, const AssetResolver& resolver) {
  const Decoder& decoder = DecoderOf(data.name);
  // Errors of these two readers pass through as thrown; only those of the binary kinds get the
  // file's name put in front here.
  if (decoder.format == Format::Template) return ReadTemplate({data.json, data.name, resolver});
  if (decoder.format == Format::Data) return ReadData(data, decoder.default_type, resolver);
  try {
    // Only the bytes are moved out, so `data.name` still serves for the asset's name and for the
    // error.
    const std::shared_ptr<Asset> asset = ReadBinary(decoder.format, std::move(data.bytes));
    asset->SetName(std::string(StemOf(data.name)));
    return asset;
  } catch (const std::exception& error) {
    throw ValueError(fmt::format("{}: {}", data.name, error.what()));
  }
}

// Each call that adapts a texture makes a new sprite, so two calls for one texture give two
// distinct objects. Anything that is not a texture, null included, comes back as it was.
std::shared_ptr<Object> AdaptAsset(std::shared_ptr<Object> asset, const WantedType& wanted) {
  if (wanted.type != typeid(Sprite)) return asset;
  const auto texture = std::dynamic_pointer_cast<Texture>(asset);
  if (!texture) return asset;
  const auto sprite = std::make_shared<Sprite>(texture);
  sprite->SetName(texture->Name());
  return sprite;
}

}  // namespace host
