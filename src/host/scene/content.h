#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "host/base/input.h"

// Turns parsed JSON into templates and data assets; docs/content.md gives the formats. Main thread only. A damaged
// document throws `ValueError`, naming the file and the place in it, and leaves nothing behind.
namespace host {

class ObjectBuilder;
class SceneObject;

/// Finds the asset that a document names by its path. Null leaves the field empty; throwing rejects the document.
using AssetResolver = std::function<std::shared_ptr<Object>(std::string_view path, const WantedType& wanted)>;

struct Document {
  const Value& json;
  /// For error messages.
  std::string_view file_name;
  /// Without one, naming an asset is an error.
  AssetResolver resolver;
};

std::shared_ptr<SceneObject> ReadTemplate(const Document& document);

/// An object of the class that the document's "type" names. An `Asset` gets `name` unless the document has its own.
std::shared_ptr<Object> ReadAsset(const Document& document, std::string_view name);

/// The first half of `Stage::LoadScene`.
void ReadScene(const Document& document, ObjectBuilder& builder);

}  // namespace host
