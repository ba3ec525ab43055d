#pragma once

/// The older set of quality flags, with passes that bring the scene in line with them. The tiers of `QualityController`
/// have taken its place. Main thread only.
class QualityManager {
 public:
  static constexpr const char* SHADOW_TAG = "QualityShadow";
  static constexpr const char* SCENE_EFFECT_TAG = "QualitySceneEffect";

  struct Flags {
    bool ui_model;
    bool shadow;
    bool scene_effect;
    bool character_effect;
    bool ability_effect;
    bool image_effect;
    bool high_resolution;
  };

  static QualityManager& Current();

  /// 1 sets every flag and 2 clears every flag; any other level changes none.
  static void SetLevel(int pLevel);

  static void RefreshLevel();
  /// Tags the lights whose shadows it switches off, and gives soft shadows back to those with the tag.
  static void RefreshShadow();
  static void RefreshSceneEffect();
  static void RefreshImageEffect();
  /// The resolution is the controller's business.
  static void RefreshResolution() {}

  int level = 1;
  Flags flags = All(true);

 private:
  static constexpr Flags All(bool on) { return {on, on, on, on, on, on, on}; }
};
