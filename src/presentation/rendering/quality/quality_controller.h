#pragma once

#include "engine/root/persistent_singleton.h"
#include "host/base/event.h"

/// Holds the graphics tier, applies it, and keeps it in the preferences. Main thread only.
class QualityController final : public PersistentSingleton<QualityController> {
 public:
  enum class QualityLevel { Invalid = -1, Low, High };

  static constexpr const char* Prefs_Quality_Key = "Prefs_Quality_Key";

  static void Describe(host::Type<QualityController>& type);

  /// Found or made when none has woken yet. Null once the application is quitting.
  static QualityController* Instance();
  /// The same, except that it makes none.
  static QualityController* Existing();

  /// `Invalid` until its first frame, which takes the stored tier.
  QualityLevel Quality() const { return m_Quality; }
  bool PostProcessEnabled() const { return m_PostProcessEnabled; }

  /// Applies and stores a tier, unless it is the present one.
  void SetQuality(QualityLevel quality);

  // The steps of `SetQuality`. None of them stores the tier.
  void SetResolutionQuality(QualityLevel quality) const;
  void SetPostProcessQuality(QualityLevel quality);
  void SetVFXQuality(QualityLevel /*quality*/) const { OnQualityChange.Raise(); }
  void SetShadowQuality(QualityLevel quality) const;
  void SetShaderLOD(QualityLevel quality) const;

  host::Event<> OnQualityChange;

 private:
  void OnRegistered() override;
  void Start() override;
  void OnApplicationQuit() override;

  QualityLevel m_Quality = QualityLevel::Invalid;
  bool m_PostProcessEnabled = false;
  /// As it was on waking, so that changes of resolution never compound.
  int m_ScreenWidth = 0;
  int m_ScreenHeight = 0;
};
