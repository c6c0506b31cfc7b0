/*
 * Checks that the city's rooms can be reached on foot, that the way to the first door is clear,
 * and that loot stays out of sight behind closed leaves. The first two tests run in the full city
 * with its navigation mesh and colliders. The last one builds a single house in a bare engine.
 */
#include "scenes/city/building.h"

#include "platform/navigation/nav_mesh.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/physics.h"
#include "platform/render/room.h"
#include "scenes/city/place_table.h"
#include "support/city_test.h"
#include "support/engine_test.h"

namespace morvane {
namespace {

using PlacesInCityTest = CityTest;

/// Whether a path leads to some part of the room's floor.
bool CanWalkInto(const Room& room, Vec3 from) {
  const NavMesh& mesh = *Navigation::Get().Mesh(AgentSize::Person);
  const Bounds inside = room.WorldBounds();
  // Samples a grid 0.7 apart that keeps off the walls. A room 2 wide is tried at 0.6 and 1.3, and
  // one of 1.1 or less has no sample and counts as unreachable.
  for (float x = inside.min.x + 0.6f; x < inside.max.x - 0.5f; x += 0.7f) {
    for (float z = inside.min.z + 0.6f; z < inside.max.z - 0.5f; z += 0.7f) {
      const auto floor = mesh.Nearest({x, inside.min.y + 0.2f, z}, 0.3f);
      // A path that merely comes close is not enough.
      if (floor && mesh.FindPath(from, *floor).isComplete) return true;
    }
  }
  return false;
}

TEST_F(PlacesInCityTest, EveryRoomCanBeWalkedToFromThePavement) {
  EnterCity();
  const PlaceTable places = PlaceTable::Load();
  int checked = 0;
  for (const Place& place : places.All()) {
    const Object* root = World::Get().FindObject(place.id);
    // Places that have no object in this world are passed over, and the count at the end makes
    // sure that some room was checked.
    if (!root) continue;
    for (const Room* room : root->AllInChildren<Room>()) {
      EXPECT_TRUE(CanWalkInto(*room, place.Gate())) << room->Owner().Path();
      ++checked;
    }
  }
  EXPECT_GT(checked, 0);
}

TEST_F(PlacesInCityTest, AStraightWalkLeadsFromTheStartToJeffersonsDoor) {
  EnterCity();
  // From beyond the player's own car, and above the steps.
  Ray walk{{-400, 0.75f, 19.8f}, FromYaw(23.7f) * kForward};
  // Moves the start 15 along the walk, to about (-394, 0.75, 33.5).
  walk.origin = walk.At(15);
  const auto hit = Physics::Get().SphereCast(walk, 0.3f, 30);
  const Object& door = *World::Get().FindObject("jefferson")->FindDescendant("front door");
  ASSERT_TRUE(hit);
  // The walk leads towards greater z. A hit more than 0.3 short of the door is something in the
  // way, and the message names it.
  EXPECT_GT(hit->point.z, door.Position().z - 0.3f) << hit->collider->Owner().Path();
}

using BuildingTest = EngineTest;

TEST_F(BuildingTest, LootIsHiddenUntilItsDrawerOrDoorOpensAndNeedsNoInterior) {
  const Building house = AddBuilding(BuildingKit("jefferson"), "house");
  int checked = 0;
  for (const BuildingSpot& spot : house.spots) {
    // Loot that lies in the open has no leaf to hide it.
    if (spot.layout.leaf == kNoLeaf) continue;
    SCOPED_TRACE(spot.layout.name);
    const BuildingLeaf& leaf = house.leaves[spot.layout.leaf];
    // Looks from 0.7 above and 1 in front of the spot, in the spot's own directions.
    const Vec3 eye = spot.object->PointToWorld({0, 0.7f, 1});
    const auto isHidden = [&] {
      return Physics::Get().IsBlocked(eye, spot.object->Position() + kUp * 0.03f);
    };
    EXPECT_TRUE(isHidden());
    // No frame runs before the next look, so the leaf's collider has to move at once.
    leaf.SetOpenness(1);
    EXPECT_FALSE(isHidden());
    // Closed again, so that spots sharing this leaf start out hidden too.
    leaf.SetOpenness(0);
    ++checked;
  }
  EXPECT_GT(checked, 0);
}

}  // namespace
}  // namespace morvane
