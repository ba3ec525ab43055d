#pragma once

#include <memory>

#include "host/motion/cloth.h"
#include "host/motion/timeline.h"
#include "presentation/rendering/cloth/cloth_warm_up.h"

// The timeline track that acts on a cloth, and its two kinds of clip. Main thread only.

/// Changes the bound cloth for as long as a clip plays. It learns of the cloth in the clip's first frame, and ignores a
/// bound object that has none.
class ClothBehaviour : public host::ClipBehaviour {
 public:
  void OnPlay() final;
  void OnFrame(host::SceneObject* bound) final;
  void OnPause() final;
  void OnStop() final { OnPause(); }

 private:
  /// Called again in every frame.
  virtual void Hold(host::Cloth& cloth) = 0;
  virtual void Release(host::Cloth& cloth) = 0;

  host::Ref<host::Cloth> m_TrackBinding;
};

class ClothSwitchBehaviour final : public ClothBehaviour {
  void Hold(host::Cloth& cloth) override { cloth.SetEnabled(false); }
  void Release(host::Cloth& cloth) override { cloth.SetEnabled(true); }
};

class ClothWarmUpBehaviour final : public ClothBehaviour {
 public:
  static void Describe(host::Type<ClothWarmUpBehaviour>& type);

  float warmUpFrequency = 200;

 private:
  void Hold(host::Cloth& cloth) override;
  void Release(host::Cloth& /*cloth*/) override { warm_up = nullptr; }

  /// Null in the template, so its copies share nothing.
  std::shared_ptr<ClothWarmUp> warm_up;
};

class ClothClipAsset : public host::DataAsset {
 public:
  virtual std::unique_ptr<ClothBehaviour> CreateBehaviour() const = 0;
};

/// Switches the cloth off.
class ClothSwitchAsset final : public ClothClipAsset {
  std::unique_ptr<ClothBehaviour> CreateBehaviour() const override { return std::make_unique<ClothSwitchBehaviour>(); }
};

/// Raises the cloth's solver frequency.
class ClothWarmUpAsset final : public ClothClipAsset {
 public:
  static void Describe(host::Type<ClothWarmUpAsset>& type);

 private:
  std::unique_ptr<ClothBehaviour> CreateBehaviour() const override {
    return std::make_unique<ClothWarmUpBehaviour>(template_);
  }

  ClothWarmUpBehaviour template_;
};

class ClothSwitchTrack final : public host::TimelineTrack {
 public:
  std::unique_ptr<host::ClipBehaviour> CreateBehaviour(const host::TimelineClip& clip) const override {
    return static_cast<const ClothClipAsset&>(*clip.asset).CreateBehaviour();
  }

 private:
  bool Holds(const host::Asset* asset) const override { return dynamic_cast<const ClothClipAsset*>(asset) != nullptr; }
};
