#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Space is left-handed, with y up and z forward. Angles are in degrees. Vectors start as zero, rotations and matrices
// as the identity.
namespace host {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

inline const Vector3 kRight{1, 0, 0};
inline const Vector3 kUp{0, 1, 0};
inline const Vector3 kForward{0, 0, 1};

/// Channels from 0 to 1. Starts as opaque white.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  bool operator==(const Color&) const = default;
  Color operator*(const Color& other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kTransparent{0, 0, 0, 0};

/// A rectangle given by its lowest corner and its size.
struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  static Rect FromCorners(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

  Vector2 Min() const { return {x, y}; }
  Vector2 Max() const { return {x + width, y + height}; }
  Vector2 Size() const { return {width, height}; }
  Vector2 Center() const { return {x + width / 2, y + height / 2}; }
  bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
  bool operator==(const Rect&) const = default;
};

/// Not-a-number gives 0.
inline float Clamp01(float value) { return value > 0 ? (value < 1 ? value : 1) : 0; }

/// `t` is clamped to 0..1; `glm::mix` does not clamp.
template <class T>
T Lerp(const T& from, const T& to, float t) {
  return from + (to - from) * Clamp01(t);
}
Color Lerp(const Color& from, const Color& to, float t);

/// Where `value` lies between the two, clamped to 0..1; 0 when they are equal.
inline float InverseLerp(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// Towards zero, saturating; not-a-number gives 0. A plain cast is undefined for such values.
int TruncateToInt(double value);

/// Equal for the purposes of placement: the squared distance is below 1e-10.
bool NearlyEqual(Vector3 a, Vector3 b);

/// The direction of `vector`, or zero when it is too short to have one.
Vector3 Normalized(Vector3 vector);

/// Turns by z about the z axis, then by x about the x axis, then by y about the y axis.
Quaternion FromEuler(Vector3 degrees);
/// Each angle in [0, 360).
Vector3 ToEuler(Quaternion rotation);
Quaternion AngleAxis(float degrees, Vector3 axis);
/// The rotation that points z along `forward`, with y as near `up` as can be. The identity for a zero `forward`.
Quaternion LookRotation(Vector3 forward, Vector3 up = kUp);

/// Scales, then rotates, then translates.
Matrix4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
inline Vector3 MultiplyPoint(const Matrix4& matrix, Vector3 point) { return matrix * Vector4(point, 1); }
inline Vector3 MultiplyVector(const Matrix4& matrix, Vector3 vector) { return matrix * Vector4(vector, 0); }
Quaternion RotationOf(const Matrix4& matrix);
/// The lengths of the axes; x is negative when the matrix mirrors.
Vector3 ScaleOf(const Matrix4& matrix);

}  // namespace host
