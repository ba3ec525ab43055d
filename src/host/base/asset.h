#pragma once

#include <string>

#include "host/base/object.h"

namespace host {

/// A named piece of content, shared and counted: hold it in a `std::shared_ptr`, and point back at an asset that
/// holds you with a `Ref`. Copying a template shares its assets. Main thread only.
class Asset : public Object {
 public:
  static void Describe(Type<Asset>& type);

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  /// Runs once the authored fields have been read from content. Throwing rejects the asset.
  virtual void OnLoaded() {}

 private:
  std::string name_;
};

/// The base of the game's own authored data, as opposed to the host's textures, clips and materials.
class DataAsset : public Asset {};

}  // namespace host
