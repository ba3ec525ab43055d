/*
 * Builds and takes apart rotations and transforms on top of glm, with defined results for
 * degenerate input such as zero vectors and parallel axes. `FromEuler` and `ToEuler` share one
 * turning order, and `TRS`, `RotationOf` and `ScaleOf` share one column layout, so a change to one
 * of a group must be matched in the others.
 */
#include "host/base/maths.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace host {
namespace {

constexpr float kSquaredEpsilon = 1e-10f;

float WrapDegrees(double radians) {
  const auto degrees = static_cast<float>(glm::degrees(radians));
  // A rounding error just below zero must not come out as a full turn.
  constexpr float kNoise = 1e-4f;
  return degrees < -kNoise ? degrees + 360 : std::max(degrees, 0.0f);
}

}  // namespace

Color Lerp(const Color& from, const Color& to, float t) {
  return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

int TruncateToInt(double value) {
  using Limits = std::numeric_limits<int>;
  // Not-a-number is tested first because clamping would let it through to the cast. 3e9 gives
  // 2147483647 and -2.7 gives -2.
  return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

bool NearlyEqual(Vector3 a, Vector3 b) { return glm::dot(a - b, a - b) < kSquaredEpsilon; }

Vector3 Normalized(Vector3 vector) {
  // The limit is on the squared length, so vectors up to about 1e-5 long count as zero.
  return glm::dot(vector, vector) > kSquaredEpsilon ? glm::normalize(vector) : Vector3();
}

Quaternion FromEuler(Vector3 degrees) {
  return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vector3 ToEuler(Quaternion rotation) {
  const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
  // Rounding can push the sine slightly past 1, where `asin` would give not-a-number.
  const double sine_x = std::clamp(-m[2][1], -1.0, 1.0);
  // Looking straight up or down, y and z turn about the same axis; y is given all of it.
  constexpr double kPole = 1 - 1e-10;
  if (std::abs(sine_x) > kPole) return {WrapDegrees(std::asin(sine_x)), WrapDegrees(std::atan2(-m[0][2], m[0][0])), 0};
  // x comes from `asin`, so it lies within a quarter turn of 0. Angles beyond that return as an
  // equal rotation: (100, 0, 0) comes back as (80, 180, 180).
  return {WrapDegrees(std::asin(sine_x)), WrapDegrees(std::atan2(m[2][0], m[2][2])),
          WrapDegrees(std::atan2(m[0][1], m[1][1]))};
}

Quaternion AngleAxis(float degrees, Vector3 axis) {
  const Vector3 unit = Normalized(axis);
  return unit == Vector3() ? Quaternion() : glm::angleAxis(glm::radians(degrees), unit);
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
  const Vector3 z = Normalized(forward);
  if (z == Vector3()) return {};
  Vector3 x = Normalized(glm::cross(up, z));
  // Reached when `up` is zero or parallel to `forward`. If `forward` is vertical this fails too
  // and x is fixed: looking along (0, 1, 0) gives x (1, 0, 0) and y (0, 0, -1).
  if (x == Vector3()) x = Normalized(glm::cross(kUp, z));
  if (x == Vector3()) x = kRight;
  return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Matrix4 TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  return {Vector4(axes[0] * scale.x, 0), Vector4(axes[1] * scale.y, 0), Vector4(axes[2] * scale.z, 0),
          Vector4(position, 1)};
}

// Ignores the x axis, so any mirroring is left to `ScaleOf`. A scale of (1, -1, 1) reads back as
// (-1, 1, 1) with a half turn about z, which rebuilds the same matrix.
Quaternion RotationOf(const Matrix4& matrix) { return LookRotation(matrix[2], matrix[1]); }

Vector3 ScaleOf(const Matrix4& matrix) {
  const glm::mat3 axes(matrix);
  const float mirror = glm::determinant(axes) < 0 ? -1 : 1;
  return {glm::length(axes[0]) * mirror, glm::length(axes[1]), glm::length(axes[2])};
}

}  // namespace host
