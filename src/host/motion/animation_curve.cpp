/*
 * Reads and writes keys as lists of numbers, and evaluates a curve by wrapping the time as its
 * mode asks, finding the two keys around it and blending between them.
 */
#include "host/motion/animation_curve.h"

#include <algorithm>
#include <cmath>

#include "host/base/type.h"

namespace host {

template <>
struct Codec<Keyframe> {
  static void Read(const Input& input, Keyframe& key) {
    const auto numbers = host::Read<std::vector<float>>(input);
    if (numbers.size() != 2 && numbers.size() != 4) throw ValueError("a key has two numbers, or four");
    // Two numbers leave both slopes at 0. `Write` gives four either way.
    key = numbers.size() == 2 ? Keyframe{numbers[0], numbers[1]}
                              : Keyframe{numbers[0], numbers[1], numbers[2], numbers[3]};
  }
  static void Write(Output& output, const Keyframe& key) {
    host::Write(output, std::vector{key.time, key.value, key.in_slope, key.out_slope});
  }
};

namespace {

float Wrap(float time, float start, float end, WrapMode mode) {
  const float span = end - start;
  if (mode == WrapMode::Clamp || !(span > 0)) return time;
  if (mode == WrapMode::Loop) return start + glm::mod(time - start, span);
  // With keys from 1 to 3, time 3.5 gives 3 - |2.5 - 2| = 2.5, on the way back; `Loop` would give
  // 1.5.
  return end - std::abs(glm::mod(time - start, 2 * span) - span);
}

float Hermite(const Keyframe& from, const Keyframe& to, float t) {
  const float span = to.time - from.time;
  const float rest = 1 - t;
  // The slopes are per unit of time, so `span` scales them to `t`. Their term is 0 at both keys.
  return glm::mix(from.value, to.value, t * t * (3 - 2 * t)) +
         span * t * rest * (from.out_slope * rest - to.in_slope * t);
}

}  // namespace

void AnimationCurve::Describe(Type<AnimationCurve>& type) {
  type.Authored("keys", &AnimationCurve::keys);
  type.Authored("linear", &AnimationCurve::linear);
  type.Authored("wrap", &AnimationCurve::wrap);
}

float AnimationCurve::Evaluate(float time) const {
  if (keys.empty()) return 0;
  const float at = Wrap(time, keys.front().time, keys.back().time, wrap);
  // Strictly later, so of keys that share a time the last one counts, and `from` and `to` are
  // never at the same time.
  const auto to = std::ranges::find_if(keys, [at](const Keyframe& key) { return key.time > at; });
  if (to == keys.begin()) return to->value;
  const Keyframe& from = *std::prev(to);
  if (to == keys.end()) return from.value;
  const float t = InverseLerp(from.time, to->time, at);
  return linear ? Lerp(from.value, to->value, t) : Hermite(from, *to, t);
}

}  // namespace host
