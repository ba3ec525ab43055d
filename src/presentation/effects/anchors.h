#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/base/asset.h"

// The named places at which one kind of owner can show effects. Shared, like every asset. Main thread only.
namespace Zyl {

class ZylTemplate;

class Anchor {
 public:
  virtual const std::string& Name() const = 0;
  virtual const std::string& Description() const = 0;

 protected:
  ~Anchor() = default;
};

class AnchorObject final : public host::DataAsset, public Anchor {
 public:
  static void Describe(host::Type<AnchorObject>& type);

  const std::string& Name() const override { return Asset::Name(); }
  const std::string& Description() const override { return _description; }
  /// Of the templates that list it, the one loaded last.
  ZylTemplate* Owner() const;

 private:
  friend class ZylTemplate;

  std::string _description;
  host::Ref<ZylTemplate> mOwner;
};

/// One kind of owner: the anchors that it offers.
class ZylTemplate final : public host::DataAsset {
 public:
  static void Describe(host::Type<ZylTemplate>& type);

  /// Appends them, and tells how many.
  int GetAnchors(std::vector<std::shared_ptr<AnchorObject>>& list) const;

  void OnLoaded() override;

 private:
  std::vector<std::shared_ptr<AnchorObject>> _anchors;
};

}  // namespace Zyl
