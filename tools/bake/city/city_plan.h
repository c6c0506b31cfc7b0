#pragma once

#include <functional>
#include <vector>

#include "bake/city/ground.h"
#include "bake/city/layout.h"
#include "platform/scene/random.h"
#include "scenes/city/city_files.h"

namespace morvane {

/// The recipe for a piece of scenery. The bake runs it once for each level of detail, on any
/// thread, and takes the solids and map marks from the finest.
struct SceneryModel {
  /// What darkens its corners.
  enum class Surroundings {
    LevelGround,  ///< Itself, and the ground at y = 0 on which it may stand anywhere.
    Nothing,      ///< Itself alone.
    City,         ///< All that stands around: it is ground, built where it lies.
  };

  std::function<void(SceneryBuilder&)> build;
  LodReach reach;
  Surroundings surroundings = Surroundings::LevelGround;
  /// Finer levels would never be seen.
  Lod finest = Lod::Near;
  /// For what lies underground: the light of its lamps at a point with a normal.
  std::function<Vec3(Vec3, Vec3)> lampLight;
};

/// The city while it is being laid out: its ground, its models, where they stand, and which land
/// is spoken for.
class CityPlan {
 public:
  explicit CityPlan(const Layout& layout);

  /// Returns its index.
  int AddModel(SceneryModel model);
  /// Stands a model on the ground.
  void Stand(int model, Vec2 point, float yaw = 0, Vec3 scale = Vec3(1));
  /// Adds a model that is built in the world's own coordinates.
  void AddInPlace(SceneryModel model);

  void Claim(const Area& area) { claims_.push_back(area); }
  bool IsFree(const Area& area) const;
  const std::vector<Area>& Claims() const { return claims_; }
  /// The same for the pavements, where it keeps lamps and trees out of the way of drives.
  void ClaimPavement(const Area& area) { pavementClaims_.push_back(area); }
  bool IsPavementFree(const Area& area) const;

  const Layout& layout;
  RandomStream random;
  Ground ground;
  GroundColliders colliders;
  std::vector<SceneryModel> models;
  std::vector<city_files::Placement> placements;

 private:
  std::vector<Area> claims_;
  std::vector<Area> pavementClaims_;
};

}  // namespace morvane
