#pragma once

#include <vector>

#include "platform/physics/collider.h"
#include "scenes/models/shape_builder.h"

namespace morvane {

/// Walls and ground are divided this finely, to carry their baked occlusion.
inline constexpr float kWallCell = 1.6f;

/// What the map draws for a piece of scenery.
struct MapMark {
  enum class Kind { Path, Water, Tree, Building };

  Kind kind = Kind::Building;
  /// Only its extent across the ground counts.
  Bounds bounds;
  Color color;

  MapMark Transformed(const Mat4& transform) const {
    return {kind, bounds.Transformed(transform), color};
  }
};

/// A shape builder for things that stand outdoors. Besides how they look it records what is
/// solid about them and how they show on the map.
class SceneryBuilder : public ShapeBuilder {
 public:
  explicit SceneryBuilder(Lod lod, Shading shading = Shading::Outdoor)
      : ShapeBuilder(shading, lod) {}

  /// An unseen box, between two opposite corners, that nothing can pass.
  void AddSolid(Vec3 from, Vec3 to);
  /// A box that is both seen and solid.
  void AddSolidBox(Vec3 from, Vec3 to, const Surface& surface,
                   unsigned shownFaces = faces::kStanding, float cell = 0);
  /// A solid like the others, of boards to walk on: a porch's deck.
  void AddDeck(Vec3 from, Vec3 to);
  /// An unseen box that stops only the chase camera, for what is seen but not solid: a tree's
  /// crown.
  void AddCameraScreen(Vec3 from, Vec3 to);
  /// For a building that stands centred on the origin, with walls all round, from the ground to
  /// `height`, that nobody sees through or into: the core that hides what lies behind it.
  void AddOpaqueCore(Vec2 size, float height);
  /// Between two (x, z) corners. Only buildings have a colour of their own.
  void AddMapMark(MapMark::Kind kind, Vec2 from, Vec2 to, Color color = kWhite);
  /// Paving or the like, laid just above the ground between two (x, z) corners. Where two overlap,
  /// give one a higher `layer`.
  void AddPath(Vec2 from, Vec2 to, const Surface& surface, int layer = 1);

  const std::vector<BoxForm>& Solids() const { return solids_; }
  const std::vector<BoxForm>& OpaqueCores() const { return opaqueCores_; }
  /// Which of the solids are decks.
  const std::vector<size_t>& Decks() const { return decks_; }
  const std::vector<BoxForm>& CameraScreens() const { return cameraScreens_; }
  const std::vector<MapMark>& MapMarks() const { return mapMarks_; }

 private:
  std::vector<BoxForm> solids_;
  std::vector<BoxForm> opaqueCores_;
  std::vector<size_t> decks_;
  std::vector<BoxForm> cameraScreens_;
  std::vector<MapMark> mapMarks_;
};

/// The distances up to which each level of detail shows.
struct LodReach {
  float near = 32;
  float middle = 68;
  /// Deep in the haze, so that things dissolve into view instead of being cut by the far plane.
  float far = 142;
};

/// Exact unless the box lies askew to an uneven scale.
BoxForm TransformedBox(const BoxForm& box, const Mat4& transform);

/// A number from 0 to 1 that belongs to a point of the current frame. Unlike a stream of numbers
/// it gives every level of detail the same choices.
float ChanceAt(const ShapeBuilder& shapes, Vec3 point, int question = 0);

template <class Choices>
const auto& PickAt(const ShapeBuilder& shapes, Vec3 point, const Choices& choices) {
  return choices[static_cast<size_t>(ChanceAt(shapes, point, -1) * std::size(choices))];
}

/// The middles of as many equal bays as fit between `from` and `to`; at least one.
std::vector<float> BayMiddles(float from, float to, float leastWidth);

}  // namespace morvane
