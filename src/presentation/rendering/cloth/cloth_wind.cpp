/*
 * Blows one shared wind over the cloths found at Start. Gusts picks a random turn of the wind
 * after each pause, and FixedUpdate combines it with this object's rotation and writes the result
 * to every cloth that is still there.
 */
#include "presentation/rendering/cloth/cloth_wind.h"

#include "host/base/random.h"
#include "host/base/type.h"
#include "host/scene/scene_object.h"

namespace {

constexpr float kLongestPause = 9999.9f;

float EitherWay(float reach) { return host::Random::Range(-reach, reach); }

}  // namespace

void ClothWind::Describe(host::Type<ClothWind>& type) {
  type.Authored("windStrength", &ClothWind::windStrength);
  type.Authored("forwardRandomStrength", &ClothWind::forwardRandomStrength);
  type.Authored("upRandomStrength", &ClothWind::upRandomStrength);
  type.Authored("rightRandomStrength", &ClothWind::rightRandomStrength);
  type.Authored("randomVibrationStrength", &ClothWind::randomVibrationStrength);
  type.Authored("randomTimeStep", &ClothWind::randomTimeStep);
  type.Authored("overrideWind", &ClothWind::overrideWind);
}

void ClothWind::Start() {
  for (host::Cloth* cloth : host::SceneObject::FindComponents<host::Cloth>()) {
    // The cloth's own accelerations are saved before the first wind is written. A cloth created
    // later isn't in the list and gets no wind.
    clothArr.push_back({cloth, cloth->external_acceleration, cloth->random_acceleration});
  }
  StartRoutine(Gusts());
}

void ClothWind::FixedUpdate() {
  const host::Quaternion gust = host::FromEuler(windRandomRotation) * GetTransform().Rotation();
  const host::Vector3 wind = gust * host::kForward * windStrength;
  const host::Vector3 weights(rightRandomStrength, upRandomStrength, forwardRandomStrength);
  // Only the ratio of the three strengths matters here: (1, 1, 1) and (2, 2, 2) give the same
  // jitter, whose size comes from randomVibrationStrength.
  const host::Vector3 jitter = host::Normalized(gust * weights) * randomVibrationStrength;
  for (const auto& [cloth, baseDirection, baseRandomDirection] : clothArr) {
    if (!cloth) continue;
    cloth->ClearTransformMotion();
    // Adds to the saved value, not the current one, or the wind would grow with each step: a base
    // of 1 and a wind of 2 stay at 3.
    cloth->external_acceleration = overrideWind ? wind : baseDirection + wind;
    cloth->random_acceleration = overrideWind ? jitter : baseRandomDirection + jitter;
  }
}

host::Routine ClothWind::Gusts() {
  while (true) {
    windRandomRotation = {EitherWay(forwardRandomStrength), EitherWay(upRandomStrength),
                          EitherWay(rightRandomStrength)};
    const float pause = host::Random::Range(randomTimeStep.x, randomTimeStep.y);
    // A negative pause becomes 0. The wait ignores the time scale.
    co_yield host::UnscaledSeconds{std::clamp(pause, 0.0f, kLongestPause)};
  }
}
