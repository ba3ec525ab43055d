#pragma once

#include <vector>

#include "presentation/rendering/quality/quality_controller.h"

/// The base of the components that switch parts of their object off outside a range of tiers. The parts are those on
/// and below the object when it wakes; one that was off then is never switched on. Main thread only.
class QualityHide : public host::Component {
 public:
  static void Describe(host::Type<QualityHide>& type);

  /// Applies the present tier.
  void HideObject();

  int MinQualityDisplay = 1;
  int MaxQualityDisplay = 2;

 protected:
  template <class Part>
  void Collect();

 private:
  struct Watched {
    host::Ref<host::Component> part;
    bool was_on;
  };

  virtual void CollectParts() = 0;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  std::vector<Watched> watched;
  host::Ref<QualityController> controller;
  host::Subscription subscription = host::Subscription::None;
};

/// Renderers, the emission of particles, cloth and smoothed trails.
class QualityHideObject final : public QualityHide {
  void CollectParts() override;
};

class QualityHideCloth final : public QualityHide {
  void CollectParts() override;
};
