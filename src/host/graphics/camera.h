#pragma once

#include <vector>

#include "host/graphics/geometry.h"
#include "host/scene/component.h"
#include "host/scene/layers.h"

namespace host {

class DrawList;

/// What a camera does to the picture before it draws. Only `SolidColor` hides what earlier cameras drew.
enum class ClearMode { SolidColor, DepthOnly, Nothing };

/// A component beside a camera that works on the picture once the camera has drawn it.
class CameraEffect {
 public:
  /// What is added to `screen`, in pixels, is laid over the picture.
  virtual void OnCameraDrawn(DrawList& screen) = 0;

 protected:
  ~CameraEffect() = default;
};

/// A view of the world along its object's z axis, over the whole screen. Main thread only.
///
/// Screen points are pixels and viewport points run from 0 to 1, both from the bottom left; their z is the distance in
/// front of the camera.
class Camera final : public Component {
 public:
  static constexpr const char* kMainTag = "MainCamera";

  static void Describe(Type<Camera>& type);

  /// The first running camera whose object is tagged `kMainTag`; null when there is none.
  static Camera* Main();
  /// The one that is drawing; between pictures the main one, or else any that is running.
  static Camera* Current();
  /// The running ones, in the order in which they draw.
  static std::vector<Ref<Camera>> All();

  ClearMode GetClearMode() const { return clear_mode_; }
  void SetClearMode(ClearMode mode) { clear_mode_ = mode; }
  Color Background() const { return background_; }
  void SetBackground(Color color) { background_ = color; }
  /// A camera of greater depth draws later.
  float Depth() const { return depth_; }
  void SetDepth(float depth) { depth_ = depth; }
  int CullingMask() const { return culling_mask_; }
  void SetCullingMask(int mask) { culling_mask_ = mask; }

  bool IsOrthographic() const { return orthographic_; }
  void SetOrthographic(bool orthographic) { orthographic_ = orthographic; }
  /// Half the height of an orthographic view.
  float OrthographicSize() const { return orthographic_size_; }
  void SetOrthographicSize(float size) { orthographic_size_ = size; }
  /// Vertical, in degrees.
  float FieldOfView() const { return field_of_view_; }
  void SetFieldOfView(float degrees) { field_of_view_ = degrees; }
  float NearClip() const { return near_clip_; }
  void SetNearClip(float distance) { near_clip_ = distance; }
  float FarClip() const { return far_clip_; }
  void SetFarClip(float distance) { far_clip_ = distance; }
  float Aspect() const;
  /// Whether it keeps a texture of depths for shaders.
  bool RendersDepthTexture() const { return renders_depth_texture_; }
  void SetRendersDepthTexture(bool renders) { renders_depth_texture_ = renders; }

  /// The width and height of what it sees at that distance.
  Vector2 ViewSizeAt(float distance) const;

  /// Its object's scale plays no part.
  Matrix4 WorldToView() const;
  /// To coordinates that lie between -w and w for whatever it sees.
  Matrix4 WorldToClip() const;

  Vector3 WorldToViewportPoint(Vector3 world) const;
  Vector3 ViewportToWorldPoint(Vector3 viewport) const;
  Vector3 WorldToScreenPoint(Vector3 world) const;
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  /// It starts on the near plane.
  Ray ScreenPointToRay(Vector2 screen) const;

 private:
  friend class Display;

  /// Makes `camera` the current one; null ends that.
  static void SetDrawing(Camera* camera);

  void OnEnable() override;
  void OnDisable() override;

  ClearMode clear_mode_ = ClearMode::SolidColor;
  Color background_ = kBlack;
  float depth_ = 0;
  int culling_mask_ = kAllLayers;
  bool orthographic_ = false;
  float orthographic_size_ = 5;
  float field_of_view_ = 60;
  float near_clip_ = 0.3f;
  float far_clip_ = 1000;
  bool renders_depth_texture_ = false;
};

/// The screen's size in pixels.
Vector2 ScreenSize();

}  // namespace host
