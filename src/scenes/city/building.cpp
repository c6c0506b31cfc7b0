/*
 * Turns a baked layout and its meshes into scene objects. AddBuilding poses a root and hangs the
 * scenery, colliders, leaves, spots and rooms under it, and records handles in the Building it
 * returns. Leaves come before spots and rooms, because both look leaves up by their index in the
 * layout. AddInterior separately gives another root the furnished look of the rooms. Afterwards
 * SetOpenness moves a leaf, and the openings between rooms read that pose through IsAjar.
 */
#include "scenes/city/building.h"

#include <algorithm>

#include "core/layers.h"
#include "platform/log.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/room.h"
#include "platform/scene/world.h"
#include "platform/storage/files.h"
#include "scenes/models/outdoors/scenery_builder.h"

namespace morvane {
namespace {

constexpr LodReach kReach;
/// Rooms must still show while the panes that stand in for them fade in.
constexpr float kSeenInFrom = kReach.near + 6;

void AddScenery(const BuildingKit& kit, Object& outside) {
  constexpr std::array kUntil{kReach.near, kReach.middle, kReach.far};
  for (int index = 0; index < std::ssize(kit.layout.scenery); ++index) {
    const SceneryLayout& scenery = kit.layout.scenery[index];
    std::vector<MeshLevel> levels;
    for (int level = 0; level < scenery.levels; ++level) {
      // Level 0 is paired with the near distance, 1 with the middle and 2 with the far one. A
      // fourth level would make at() throw.
      levels.push_back({kit.meshes.Get(SceneryMeshName(index, level)), kUntil.at(level)});
    }
    // Nameless pieces all put their renderers on the one shared object.
    Object& holder = scenery.name.empty() ? outside : outside.AddChild(scenery.name);
    holder.Add<MeshRenderer>(std::move(levels)).castsShadow = scenery.castsShadow;
  }
}

void AddSolid(Object& group, const SolidLayout& solid) {
  // A contact is reported to every component of the object touched, so each solid has its own.
  Object& holder = group.AddChild("Solid");
  // Takes the tag from the group, so a group must be tagged before its solids are added.
  holder.SetTag(group.Tag());
  holder.Add<BoxCollider>(solid.size, solid.centre, FromEuler(solid.euler)).ground =
      solid.isWooden ? GroundMaterial::Wood : GroundMaterial::Hard;
}

void AddSolids(const BuildingLayout& layout, Object& root) {
  Object& walls = root.AddChild("Walls");
  Object& floors = root.AddChild("Floors");
  floors.SetLayer(layers::kGround);
  floors.SetTag("Ground");
  for (const SolidLayout& solid : layout.solids) {
    if (!solid.isCameraScreen) AddSolid(solid.isFloor ? floors : walls, solid);
  }
  // Last among the walls, so that every other child keeps its place.
  const auto isScreen = [](const SolidLayout& solid) { return solid.isCameraScreen; };
  // Without screens, no empty child is made.
  if (std::ranges::none_of(layout.solids, isScreen)) return;
  Object& screens = walls.AddChild("CameraScreens");
  screens.SetLayer(layers::kCameraScreen);
  for (const SolidLayout& solid : layout.solids) {
    if (solid.isCameraScreen) AddSolid(screens, solid);
  }
}

BuildingLeaf AddLeaf(const BuildingKit& kit, int index, Object& parent) {
  const LeafLayout& layout = kit.layout.leaves[index];
  // These stay visible at any distance. The other kinds are drawn only as far as the rooms can be
  // seen into.
  const bool isSeenFromAfar = layout.kind == LeafKind::Door || layout.kind == LeafKind::Gate;
  Object& object = parent.AddChild(layout.name);
  const BuildingLeaf leaf{layout, object};
  leaf.SetOpenness(layout.startsOpen ? 1 : 0);
  object.Add<MeshRenderer>(kit.meshes.Get(LeafMeshName(index)),
                           isSeenFromAfar ? kInfinity : kSeenInFrom);
  object.Add<BoxCollider>(layout.solid.Size(), layout.solid.Center());
  // Glass blocks navigation and gets no body. Everything else that is a leaf gets a kinematic one,
  // to be moved by code and not by forces.
  if (layout.kind == LeafKind::Pane) {
    object.Add<NavBarrier>();
  } else {
    object.Add<Rigidbody>(Motion::Kinematic);
  }
  return leaf;
}

BuildingSpot AddSpot(const SpotLayout& layout, const Building& building, Object& parent) {
  Object& object = parent.AddChild(layout.name);
  object.SetLocalPosition(layout.position);
  object.SetLocalRotation(FromYaw(layout.yaw));
  // Only a drawer takes its spots along as it slides. Behind a door or in a cupboard the spot
  // stays where it is. The leaf must already be in the list.
  if (layout.leaf != kNoLeaf && building.leaves[layout.leaf].layout.kind == LeafKind::Drawer) {
    object.SetParent(building.leaves[layout.leaf].object.OrNull());
  }
  return {layout, object};
}

bool IsAjar(const BuildingLeaf& leaf) {
  constexpr float kLeastGap = 0.005f;
  // A leaf that was destroyed or switched off, such as a pane, no longer blocks the view.
  if (!leaf.object || !leaf.object->IsActive()) return true;
  // Compares where the leaf's side points, not its angles, so whole turns make no difference. A
  // turn of one degree moves the unit vector by about 0.017, well over the gap, and about 0.3
  // degrees is the least that counts.
  const Vec3 shutSide = FromYaw(leaf.layout.yaw) * kRight;
  return glm::distance(leaf.object->LocalRotation() * kRight, shutSide) > kLeastGap ||
         glm::distance(leaf.object->LocalPosition(), leaf.layout.position) > kLeastGap;
}

void AddRooms(const BuildingLayout& layout, Building& building, Object& parent) {
  // All rooms exist before the first view is read, because a view may lead to a room later in the
  // list.
  for (const RoomLayout& roomLayout : layout.rooms) {
    Room& room = parent.AddChild(roomLayout.name).Add<Room>();
    room.bounds = roomLayout.bounds;
    room.light = roomLayout.light;
    building.rooms.emplace_back(room);
  }
  for (const ViewLayout& view : layout.views) {
    RoomOpening opening{.bounds = view.bounds,
                        .seenInFrom = view.isSeenFromOutside ? kSeenInFrom : 0};
    // A view of the outdoors leaves the target unset, as -1 is no index.
    if (view.beyond != kOutOfDoors) opening.leadsTo = building.rooms[view.beyond];
    if (view.leaf != kNoLeaf) {
      // Captures a copy of the leaf, since the Building is still a local of AddBuilding and its
      // list may move or go away. The copy's handle refers to the same object.
      opening.isOpen = [leaf = building.leaves[view.leaf]] { return IsAjar(leaf); };
    }
    building.rooms[view.room]->openings.push_back(std::move(opening));
  }
}

template <class Part>
const Part& FindNamed(const std::vector<Part>& parts, std::string_view name, const Object& root) {
  // The first match wins, so for a name that several spots share, such as the spare ones, walk the
  // list instead. The result points into the list and lasts only as long as it.
  const auto found =
      std::ranges::find_if(parts, [&](const Part& part) { return part.layout.name == name; });
  if (found == parts.end()) throw FatalError("the plan of {} has no \"{}\"", root.Name(), name);
  return *found;
}

}  // namespace

BuildingKit::BuildingKit(std::string_view placeId)
    : id(placeId),
      layout(BuildingLayout::Load(placeId)),
      meshes(AssetPath(BuildingMeshAsset(placeId))) {}

void BuildingLeaf::SetOpenness(float share) const {
  // The slide is turned by the shut yaw, not by the swing, so the path is straight. With yaw 90,
  // swing -80 and share 0.5, the leaf has covered half its slide and stands at yaw 50. The share
  // is not clamped.
  object->SetLocalPosition(layout.position + FromYaw(layout.yaw) * layout.slide * share);
  object->SetLocalRotation(FromYaw(layout.yaw + layout.swing * share));
}

const BuildingLeaf& Building::Leaf(std::string_view name) const {
  return FindNamed(leaves, name, *root);
}

const BuildingSpot& Building::Spot(std::string_view name) const {
  return FindNamed(spots, name, *root);
}

Building AddBuilding(const BuildingKit& kit, std::string name) {
  Object& root = World::Get().Create(std::move(name));
  root.SetPose(kit.layout.position, FromYaw(kit.layout.yaw));
  Building building{.root = root};
  AddScenery(kit, root.AddChild("Outside"));
  AddSolids(kit.layout, root);
  Object& leaves = root.AddChild("Leaves");
  // Keeps the layout's order, because views and spots refer to leaves by number.
  for (int index = 0; index < std::ssize(kit.layout.leaves); ++index) {
    building.leaves.push_back(AddLeaf(kit, index, leaves));
  }
  Object& spots = root.AddChild("Spots");
  for (const SpotLayout& spot : kit.layout.spots) {
    building.spots.push_back(AddSpot(spot, building, spots));
  }
  AddRooms(kit.layout, building, root.AddChild("Rooms"));
  return building;
}

void AddInterior(const BuildingKit& kit, Object& root) {
  // The same pose as in AddBuilding, so the furniture lines up with colliders that belong to
  // another root.
  root.SetPose(kit.layout.position, FromYaw(kit.layout.yaw));
  for (int index = 0; index < std::ssize(kit.layout.rooms); ++index) {
    // The mesh is found by the room's index, and the room's name only labels the object.
    root.AddChild(kit.layout.rooms[index].name)
        .Add<MeshRenderer>(kit.meshes.Get(RoomMeshName(index)));
  }
}

}  // namespace morvane
