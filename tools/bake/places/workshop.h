#pragma once

#include <deque>
#include <set>
#include <string>
#include <vector>

#include "bake/places/indoor_light.h"
#include "bake/places/swatches.h"
#include "scenes/city/building_layout.h"
#include "scenes/models/outdoors/scenery_builder.h"

namespace morvane {

/// All that building a place yields besides the meshes of its rooms and its outside.
struct Fittings {
  BuildingLayout layout;
  /// One for each leaf of the layout.
  std::deque<ShapeBuilder> leafShapes;
  std::vector<LightSource> lights;
};

/// The bench at which one room, or one mesh of the outside, is built. Shapes, colliders, lamps,
/// leaves and spots are all given in the current frame of `shapes`.
class Workshop {
 public:
  Workshop(const Swatches& palette, Fittings& fittings, int room, Lod lod = Lod::Near);

  bool IsIndoors() const { return room_ != kOutOfDoors; }
  /// What a round or intricate shape must be made of: a lightmap suits only flat ones.
  Surface Curved(Surface surface) const;

  /// A collider that feet may land on; on a wooden one they sound as on boards, else as on stone.
  void AddFooting(Vec3 from, Vec3 to, bool isWooden = false);
  /// Adds the colliders to the layout. Call it once, when all is built.
  void HandInSolids();
  /// A box that is both drawn and solid.
  void AddBlock(Vec3 from, Vec3 to, const Surface& surface, unsigned shownFaces = faces::kAll);
  /// The vectors of `source` are taken to be in the current frame.
  void AddLight(LightSource source);
  void AddLamp(Vec3 position, float strength, float softness);

  /// Puts a leaf at the current frame's origin, and returns its index.
  int AddLeaf(LeafLayout leaf);
  ShapeBuilder& ShapesOfLeaf(int leaf) { return fittings_.leafShapes[leaf]; }
  void AddSpot(std::string name, std::string loot, int leaf = kNoLeaf);
  void AddView(const ViewLayout& view) { fittings_.layout.views.push_back(view); }

  /// Adds a finished mesh, to be lit like the rest of the workshop's.
  void AddMesh(MeshData mesh);
  /// Joins the finished meshes to one that was built from `shapes`.
  MeshData WithMeshes(MeshData built) const;
  std::vector<Triangle> Occluders() const;

  SceneryBuilder shapes;
  const Swatches& swatches;
  bool hasHangingLamp = false;

 private:
  Vec3 ToPlan(Vec3 point) const { return shapes.Transform() * Vec4(point, 1); }
  Vec3 DirectionToPlan(Vec3 vector) const { return shapes.Transform() * Vec4(vector, 0); }

  Fittings& fittings_;
  int room_;
  MeshData meshes_;
  std::set<size_t> footings_;
  std::set<size_t> woodenFootings_;
};

}  // namespace morvane
