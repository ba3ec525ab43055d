#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "host/graphics/texture.h"

namespace host {

class Camera;
class Material;
class Mesh;

struct Vertex {
  Vector3 position;
  Vector2 uv;
  Color color;
};

/// The whole of a texture, in texture coordinates.
inline constexpr Rect kWholeTexture{0, 0, 1, 1};

/// The nearest corner of a pixel.
Vector2 SnapToPixel(Vector2 point);

/// How a set of triangles is painted.
struct Paint {
  /// The main texture, the colour and the keyword "CULL_BACK" of a material, which may be null.
  static Paint From(const Material* material);

  /// Null for plain colour.
  std::shared_ptr<Texture> texture;
  Color tint;
  /// In screen pixels.
  std::optional<Rect> clip;
  /// Moves the corners to whole pixels, which keeps flat art sharp and free of seams.
  bool snap = false;
  /// Leaves out the triangles that run anticlockwise on the screen. Sorting alone lets a solid's far side show through.
  bool cull_back = false;
};

/// Triangles are drawn by layer, then by order, then from far to near, and otherwise as they were added.
struct DrawOrder {
  int layer = 0;
  int order = 0;
  /// Gives all triangles one distance, and so keeps them as they were added.
  std::optional<float> distance;
};

/// Collects the triangles of one pass over the screen, and projects them as they come. Main thread only.
class DrawList {
 public:
  /// A triangle in screen pixels.
  struct Triangle {
    std::array<Vertex, 3> corners;
    /// Its place in `Paints()`.
    std::size_t paint;
    int layer;
    int order;
    float distance;
  };

  /// Without a camera, world positions are screen pixels.
  explicit DrawList(const Camera* camera);

  const Camera* GetCamera() const { return camera_; }
  /// Whether this pass is that of a camera which shows objects of the layer.
  bool Sees(int layer) const;

  /// Holds for what is added from now on.
  void SetOrder(const DrawOrder& order) { order_ = order; }

  /// A triangle that names a missing vertex, or has a corner that is not finite, is left out.
  void Add(std::span<const Vertex> vertices, std::span<const int> indices, const Matrix4& to_world, const Paint& paint);
  void Add(const Mesh& mesh, const Matrix4& to_world, const Paint& paint);
  /// The mesh once for each matrix, as one draw.
  void AddInstances(const Mesh& mesh, std::span<const Matrix4> to_world, const Paint& paint);
  /// A rectangle in the plane z = 0.
  void AddQuad(const Rect& rect, const Rect& uv, const Matrix4& to_world, const Paint& paint);
  /// A band along a line of world points, turned towards the viewer. Its width and colour change evenly from end to
  /// end.
  void AddLine(std::span<const Vector3> points, std::array<float, 2> widths, std::array<Color, 2> colors,
               const Paint& paint);

  /// Puts the triangles in drawing order.
  std::span<const Triangle> Sorted();
  std::span<const Paint> Paints() const { return paints_; }

 private:
  struct ClipVertex;

  /// With the paint that was added last.
  void AddTriangles(std::span<const Vertex> vertices, std::span<const int> indices, const Matrix4& to_world);
  void AddClipped(std::span<const ClipVertex, 3> corners, float distance);
  Vertex ToScreen(const ClipVertex& vertex) const;

  const Camera* camera_;
  Vector2 screen_size_;
  Matrix4 world_to_view_;
  Matrix4 world_to_clip_;
  DrawOrder order_;
  std::vector<Paint> paints_;
  std::vector<Triangle> triangles_;
};

}  // namespace host
