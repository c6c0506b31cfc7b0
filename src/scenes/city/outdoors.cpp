/*
 * Reads the baked city into memory, then builds the scene from it: ground, obstacles, occluders,
 * camera screens, scenery and the room of the underpass. The constructor does the reading and
 * touches no scene object; Build makes the objects and leaves the records as they are. Records
 * refer to each other by index: a placement names its model, and a deck names its solid, so the
 * order of the lists must not change after reading.
 */
#include "scenes/city/outdoors.h"

#include "core/layers.h"
#include "platform/render/mesh_file.h"
#include "platform/render/occluder.h"
#include "platform/render/room.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "scenes/city/underpass.h"

namespace morvane {
namespace {

// Keeps only the positions, which are all that a collider needs. They stay in the order of the
// vertices, so the indices still fit.
MeshForm ReadForm(const MeshFile& meshes, std::string_view name) {
  MeshData mesh = meshes.Get(name)->ReadData();
  MeshForm form{.indices = std::move(mesh.indices)};
  for (const Vertex& vertex : mesh.vertices) form.vertices.push_back(vertex.position);
  return form;
}

/// Where the bake left a level out, the next coarser one serves.
std::vector<MeshLevel> FindLevels(const MeshFile& meshes, size_t model, const LodReach& reach) {
  std::vector<MeshLevel> levels;
  for (const auto& [lod, until] :
       {std::pair{Lod::Near, reach.near}, std::pair{Lod::Middle, reach.middle},
        std::pair{Lod::Far, reach.far}}) {
    if (MeshPtr mesh = meshes.Find(city_files::MeshName(model, lod))) {
      levels.push_back({std::move(mesh), until});
    }
  }
  // The levels run from near to far, each with the distance up to which it serves. With reaches of
  // 20, 60 and 200 and no near mesh, the list starts with the middle one, which then serves from 0
  // to 60. A model with no mesh at all gets an empty list.
  return levels;
}

Object& AddGround(Object& parent, std::string_view name, const MeshForm& form,
                  GroundMaterial material) {
  Object& ground = parent.AddChild(std::string(name));
  ground.SetLayer(layers::kGround);
  ground.SetTag("Ground");
  ground.Add<MeshCollider>(form.vertices, form.indices).ground = material;
  return ground;
}

/// A few to each object, because a collider searches its object's components for a body. Those
/// whose indices `decks` holds are boards underfoot.
void AddObstacles(Object& parent, const std::vector<BoxForm>& solids,
                  const std::vector<uint32_t>& decks = {}) {
  constexpr size_t kGroupSize = 16;
  // Walks along the deck indices in step with the solids, so they must be in ascending order
  // without repeats. An index that is out of order would never be met, and the decks after it
  // would count as hard ground.
  auto deck = decks.begin();
  for (size_t index = 0; index < solids.size(); ++index) {
    // Index 0 opens the first group, so there is always a last child to add to. Forty solids make
    // groups of 16, 16 and 8.
    if (index % kGroupSize == 0) parent.AddChild("Obstacle");
    const BoxForm& solid = solids[index];
    Object& group = *parent.Children().back();
    const bool isDeck = deck != decks.end() && *deck == index;
    if (isDeck) ++deck;
    group.Add<BoxCollider>(solid.size, solid.center, solid.rotation).ground =
        isDeck ? GroundMaterial::Wood : GroundMaterial::Hard;
  }
}

void AddOccluders(Object& parent, const std::vector<BoxForm>& cores) {
  std::vector<OccluderBox> boxes;
  for (const BoxForm& core : cores) {
    // A core holds its full size, while an occluder box wants half of it.
    boxes.push_back(
        {.center = core.center, .halfSize = core.size / 2.0f, .rotation = core.rotation});
  }
  parent.Add<Occluder>(std::move(boxes));
}

/// Lights what drives in, and keeps the town overhead from being drawn.
void AddUnderpassRoom(Object& parent, const Underpass& underpass) {
  constexpr float kSeenInFrom = 150;
  constexpr float kMargin = 0.5f;
  const Area& tunnel = underpass.tunnel;
  // The portal is at the tunnel's lowest x, so its top and foot are measured there.
  const float portalTop = underpass.CeilingAt(tunnel.min.x);
  const float portalFoot = underpass.FloorAt(tunnel.min.x) - kMargin;

  Room& room = parent.AddChild("Underpass room").Add<Room>();
  room.light = {0.62f, 0.56f, 0.46f};
  // This point and the next are opposite corners of the room: one at the portal's top, the other
  // past the far side of the hall and a margin below the end of the ramp.
  room.bounds.Add(AtHeight({tunnel.min.x, underpass.hall.min.y - kMargin}, portalTop));
  room.bounds.Add(AtHeight(underpass.hall.max + kMargin, underpass.ramp.to.y - kMargin));
  // The opening is a slab across the portal that reaches a margin to either side of it, so it is 1
  // thick along x: a portal at 100 gives 99.5 to 100.5.
  room.openings.push_back({.bounds = {AtHeight(tunnel.min - kMargin, portalFoot),
                                      {tunnel.min.x + kMargin, portalTop, tunnel.max.y}},
                           .seenInFrom = kSeenInFrom});
}

}  // namespace

Outdoors::Outdoors()
    : models_(city_files::ReadRecords<city_files::Model>(city_files::kModels)),
      placements_(city_files::ReadRecords<city_files::Placement>(city_files::kPlacements)),
      solids_(city_files::ReadRecords<BoxForm>(city_files::kSolids)),
      decks_(city_files::ReadRecords<uint32_t>(city_files::kDecks)),
      opaqueCores_(city_files::ReadRecords<BoxForm>(city_files::kOpaqueCores)),
      cameraScreens_(city_files::ReadRecords<BoxForm>(city_files::kCameraScreens)) {
  const MeshFile meshes(AssetPath(city_files::kMeshes));
  for (size_t model = 0; model < models_.size(); ++model) {
    // Each model adds an entry, even an empty one, so that levels_ and models_ keep the same
    // indices.
    levels_.push_back(FindLevels(meshes, model, models_[model].reach));
  }
  roads_ = ReadForm(meshes, city_files::kRoads);
  pavements_ = ReadForm(meshes, city_files::kPavements);
  lawns_ = ReadForm(meshes, city_files::kLawns);
}

Object& Outdoors::Build(const Underpass& underpass) const {
  Object& root = World::Get().Create("Outdoors");
  AddGround(root, city_files::kRoads, roads_, GroundMaterial::Hard);
  AddGround(root, city_files::kPavements, pavements_, GroundMaterial::Hard);
  AddGround(root, city_files::kLawns, lawns_, GroundMaterial::Soft);

  // The deck indices count within solids_, so only this call gets them; the camera screens are a
  // list of their own.
  AddObstacles(root.AddChild("Obstacles"), solids_, decks_);
  AddOccluders(root.AddChild("Occluders"), opaqueCores_);
  Object& screens = root.AddChild("CameraScreens");
  screens.SetLayer(layers::kCameraScreen);
  AddObstacles(screens, cameraScreens_);
  AddScenery(root.AddChild("Scenery"));
  AddUnderpassRoom(root, underpass);
  return root;
}

// Makes one object for each placement. Pieces of the same model differ in pose and scale, and take
// their levels and shadow setting from the entries at the same index.
void Outdoors::AddScenery(Object& parent) const {
  for (const city_files::Placement& placement : placements_) {
    Object& piece = parent.AddChild("Piece");
    piece.SetPose(placement.position, FromYaw(placement.yaw));
    piece.SetLocalScale(placement.scale);
    piece.Add<MeshRenderer>(levels_.at(placement.model)).castsShadow =
        models_[placement.model].castsShadow;
  }
}

}  // namespace morvane
