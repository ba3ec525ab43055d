#pragma once

#include <memory>
#include <vector>

#include "host/graphics/mesh.h"
#include "host/motion/animation_curve.h"
#include "host/motion/gradient.h"
#include "host/scene/scene_object.h"

/// Leaves a smoothed ribbon behind its object for `lifeTime` seconds after it is enabled. Main thread only.
///
/// The ribbon is the mesh of a separate object at the world's origin, made from `trailPrefab` on the first frame. That
/// object belongs to the scene, and goes earlier only through `autoDestruct`.
class SmoothedTrailRenderer final : public host::Component {
 public:
  static constexpr int MAX_NUM_QUADS = 512;

  struct Point {
    double timeCreated;
    host::Vector3 position;
    /// The emitter's up axis.
    host::Vector3 direction;
  };

  static void Describe(host::Type<SmoothedTrailRenderer>& type);

  /// Oldest first.
  const std::vector<Point>& Points() const { return points; }
  host::SceneObject* TrailObject() const { return trailGo.Get(); }

  /// Clearing it hides the trail in the next frame.
  bool emit = true;
  /// The seconds of emission that are left.
  float emitTime = 0;
  /// Its root needs a `MeshRenderer`.
  std::shared_ptr<host::SceneObject> trailPrefab;
  /// Of a point, and of an emission.
  float lifeTime = 0.1f;
  bool lookAtCamera = false;
  /// Colour and width by age: 0 is new, 1 is `lifeTime` old.
  host::Gradient colGrad{{{0, host::kWhite}, {1, host::kWhite}}, {{0, 0.95f}, {1, 0}}};
  host::AnimationCurve widthCurve{{{0, 1}, {1, 1}}};
  float scale = 1;
  float uvLengthScale = 1;
  float minVertexDistance = 0.1f;
  float maxVertexDistance = 1;
  float maxAngle = 1;
  /// Vertices across the ribbon. Below 2 nothing is drawn.
  int vSubdiv = 4;
  /// Steps from one point to the next. Below 1 nothing is drawn.
  int uSubdiv = 3;
  bool autoDestruct = false;

 private:
  /// A cross-section runs from `centre + side` to `centre - side`.
  struct Section {
    host::Vector3 centre;
    host::Vector3 side;
  };

  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;

  void RecyclePoints();
  void GeneratePoint();
  bool HasTurned() const;
  void GenerateSections(host::Vector3 eye);
  void GenerateMesh();
  void AddLane(int lane, int lane_length);
  float Age(double time) const;

  std::vector<Point> points;
  std::vector<Section> sections;
  host::Vector3 lastPosition;
  host::Ref<host::SceneObject> trailGo;
  std::shared_ptr<host::Mesh> mesh;
};
