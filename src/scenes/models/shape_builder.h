#pragma once

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "scenes/models/occlusion.h"
#include "scenes/models/surface.h"

namespace morvane {

/// From how far away a model will be seen. A model's code runs once for each level.
enum class Lod { Near, Middle, Far };
inline constexpr std::array kAllLods{Lod::Near, Lod::Middle, Lod::Far};

/// The faces of a box, to be joined with |. The front is +z and the right is +x.
namespace faces {
inline constexpr unsigned kFront = 1;
inline constexpr unsigned kBack = 2;
inline constexpr unsigned kRight = 4;
inline constexpr unsigned kLeft = 8;
inline constexpr unsigned kTop = 16;
inline constexpr unsigned kBottom = 32;
inline constexpr unsigned kSides = kRight | kLeft;
inline constexpr unsigned kAround = kFront | kBack | kSides;
/// All that show of a box that stands on the ground, and of one fixed to a wall behind it.
inline constexpr unsigned kStanding = kAround | kTop;
inline constexpr unsigned kMounted = kFront | kSides | kTop | kBottom;
inline constexpr unsigned kAll = kStanding | kBottom;
}  // namespace faces

/// One corner of a hand-made triangle.
struct Corner {
  Vec3 position;
  Vec3 normal = kForward;
  Surface surface;
  /// By default the surface's detail is laid on at its natural size.
  std::optional<Vec2> uv;
  /// Darkening by hand, on top of any that is baked.
  float openness = 1;
  /// By default the builder's current bones.
  std::optional<SkinWeight> skin;
};

/// A smooth skin stretched over rings of equally many points. It faces away from its middle.
struct Loft {
  std::vector<std::vector<Vec3>> rings;
  /// Each ring's last point joins its first.
  bool isClosed = true;
  /// The surface of the quad that starts at this ring and point. Where it gives nothing there is
  /// a hole, so that one loft can be cut into several pieces whose normals match.
  std::function<std::optional<Surface>(int ring, int point)> surfaceAt;
  /// Empty, or the bones of each ring.
  std::vector<SkinWeight> skin;
  /// Makes it face its middle: a lining.
  bool isInsideOut = false;
};

struct LatheStep {
  float radius = 0;
  float height = 0;
};

struct TubeStep {
  Vec3 position;
  float radius = 0;
};

/// Models one mesh from simple shapes. Coordinates are those of the current frame, which At,
/// Turned and Scaled change until the value they return goes out of scope:
///
///     const auto onSeat = shapes.At({0, seatHeight, 0});
///     shapes.AddBevelledBox({}, cushionSize, 0.05f, velvet);
///
/// A model's front is +z. A builder needs no engine, so workers and the bake can use one.
class ShapeBuilder {
 public:
  /// Restores the earlier frame when it ends.
  class [[nodiscard]] Frame {
   public:
    Frame(ShapeBuilder& shapes, const Mat4& transform);
    Frame(const Frame&) = delete;
    ~Frame();

   private:
    ShapeBuilder& shapes_;
    Mat4 earlier_;
  };

  explicit ShapeBuilder(Shading shading = Shading::Prop, Lod lod = Lod::Near);

  bool IsNear() const { return lod_ == Lod::Near; }
  bool IsFar() const { return lod_ == Lod::Far; }
  template <class T>
  T ByLod(T near, T middle, T far) const {
    return IsNear() ? near : IsFar() ? far : middle;
  }

  Frame At(Vec3 position, float yaw = 0);
  Frame Turned(Vec3 eulerDegrees, Vec3 position = {});
  /// A negative factor mirrors.
  Frame Scaled(Vec3 factors);
  Frame Transformed(const Mat4& transform) { return {*this, transform}; }
  /// From the current frame to the mesh's own.
  const Mat4& Transform() const { return transform_; }

  /// Makes it a skinned mesh; what is added from now on follows these bones.
  void FollowBones(SkinWeight bones);

  // Flat shapes. A `cell` above 0 divides one about every so many metres (more coarsely at the
  // farther levels), because light and fog are worked out at the vertices.

  /// The corners' normals say which side is the front, so their order is free.
  void AddTriangle(const Corner& a, const Corner& b, const Corner& c);
  void AddQuad(const Corner& a, const Corner& b, const Corner& c, const Corner& d);
  /// Its front is the side that cross(b - a, c - a) points to.
  void AddQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, const Surface& surface, float cell = 0);
  /// A convex outline, whose front is the side that `facing` points to.
  void AddPolygon(const std::vector<Vec3>& outline, Vec3 facing, const Surface& surface);
  /// An upright rectangle between two (x, y) corners, facing +z.
  void AddPanel(Vec2 from, Vec2 to, float z, const Surface& surface, float cell = 0);
  /// A level rectangle between two (x, z) corners, facing up.
  void AddFloor(Vec2 from, Vec2 to, float y, const Surface& surface, float cell = 0);
  /// An ellipse facing +z.
  void AddDisc(Vec3 centre, Vec2 radii, const Surface& surface, int sides = 10);
  /// A panel that shows a texture, the right way round from the front.
  void AddPicture(Vec3 centre, Vec2 size, const TexturePtr& texture, const Surface& surface);
  /// A spray of leaves that always faces the camera, reaching `radius` from its centre.
  void AddLeafCard(const Corner& centre, float radius, float rollDegrees);

  // Solids.

  /// Between two opposite corners.
  void AddBox(Vec3 from, Vec3 to, const Surface& surface, unsigned shownFaces = faces::kAll,
              float cell = 0);
  /// A plain box beyond the near level.
  void AddBevelledBox(Vec3 centre, Vec3 size, float bevel, const Surface& surface);
  void AddBall(Vec3 centre, Vec3 radii, const Surface& surface, int sides = 8, int bands = 5);
  /// Spins a profile about the upright axis through `base`. Each band takes the next surface, and
  /// the last serves for the rest. End on radius 0 to close it.
  void AddLathe(Vec3 base, const std::vector<LatheStep>& profile, int sides,
                const std::vector<Surface>& surfaces);
  void AddTube(const std::vector<TubeStep>& path, const Surface& surface, int sides = 6);
  void AddLoft(const Loft& loft);

  /// Adds what another builder holds, in the current frame.
  void AddShapes(const ShapeBuilder& other);

  int TriangleCount() const { return static_cast<int>(facets_.size()); }
  /// The triangles that cast occlusion.
  std::vector<Triangle> Occluders() const;

  /// The mesh, with one part for each shading and texture in the order of their first use.
  MeshData Build() const;
  /// The same, darkened where the model hides the sky from itself. Uses all cores.
  MeshData Build(const OcclusionSettings& settings) const;
  /// The same, darkened by `occluders` alone: include Occluders() among them.
  MeshData Build(const OcclusionSettings& settings, const TriangleTree& occluders) const;

 private:
  struct Point {
    Vertex vertex;
    SkinWeight skin;
    bool receivesOcclusion = false;
  };
  struct Facet {
    std::array<Point, 3> points;
    int material = 0;
    bool castsOcclusion = false;
  };
  struct Welded;

  void SetTransform(const Mat4& transform);
  Point ToPoint(const Corner& corner) const;
  int MaterialIndex(Shading shading, const TexturePtr& texture = {});
  void AddFacet(const Corner& a, const Corner& b, const Corner& c, const TexturePtr& texture);
  Welded Weld() const;

  Shading shading_;
  Lod lod_;
  Mat4 transform_{1};
  glm::mat3 normalTransform_{1};
  std::optional<SkinWeight> bones_;
  bool isSkinned_ = false;
  std::vector<Material> materials_;
  std::vector<Facet> facets_;
};

}  // namespace morvane
