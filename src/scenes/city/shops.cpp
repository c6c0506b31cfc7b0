/*
 * Fits out shops whose buildings already stand: a dealer and an exit sensor for the black market,
 * a tool alert before each locked place, and breakable glass for two shops. Spots and leaves are
 * looked up in city.buildings, so those must be filled first. When glass breaks, the callbacks
 * added by MakeBreakable report the noise and, for a door, open the empty frame.
 */
#include "scenes/city/shops.h"

#include "core/layers.h"
#include "core/tags.h"
#include "loot/black_market.h"
#include "loot/door.h"
#include "opponents/player_detection.h"
#include "platform/kits/first_person/breakable_glass.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"
#include "scenes/city/characters.h"
#include "scenes/city/city.h"
#include "scenes/city/map_places.h"
#include "scenes/models/people.h"

namespace morvane {
namespace {

/// In the order of tags::kLockedPlaces.
constexpr const char* kAlertedPlaces[] = {"truck_garage", "jewellery",   "supermarket",
                                          "club",         "coffee_shop", "dvd_shop"};
// Compares only the counts. The order has to be kept by hand, since AddShops pairs the two arrays
// by index.
static_assert(std::size(kAlertedPlaces) == std::size(tags::kLockedPlaces));

void AddDealer(const City& city) {
  // It reaches over the counter, so that he can be spoken to from before it.
  constexpr Vec3 kReach{2.4f, 1.9f, 1.6f};
  // Half the height of 1.9, so the box stands on the floor. In depth it runs from 0.3 behind him
  // to 1.3 in front.
  constexpr Vec3 kMiddle{0, 0.95f, 0.5f};
  Object& dealer = *city.buildings.at("black_market").Spot("dealer").object;
  People people;
  people.Dress(dealer, "henchman");
  people.Animate(dealer, "idle");
  dealer.SetTag(kUsableTag);
  dealer.Add<BoxCollider>(kReach, kMiddle).SetTrigger(true);
  dealer.Add<BlackMarkeet>();
}

/// The shop floor, from the door to the back wall: leaving it reminds him what the tools are for.
void AddMarketExit(const City& city) {
  constexpr Vec3 kSize{9.6f, 3, 7.8f};
  // With a depth of 7.8 the zone runs from 1.6 behind the entrance spot to 6.2 beyond it, towards
  // the dealer.
  constexpr Vec3 kFromEntrance{0, 1.5f, 2.3f};
  const Building& market = city.buildings.at("black_market");
  const Vec3 entrance = market.Spot("entrance").object->Position();
  const Vec3 dealer = market.Spot("dealer").object->Position();
  Object& zone = market.root->AddChild(std::string(PlayerDetection::kBlackMarketExit));
  // Flat drops any difference in height between the two spots, so the zone stays upright.
  zone.SetPose(entrance, LookRotation(Flat(dealer - entrance)));
  MakeSensor(zone, BoxForm{.size = kSize, .center = kFromEntrance});
  zone.Add<PlayerDetection>();
}

void AddToolAlert(const City& city, const Place& place, std::string_view tag) {
  // Just outside the door, and short of the pavement.
  constexpr Vec3 kSize{6, 3, 2};
  // The zone covers from 1.6 to 3.6 in front of the entrance.
  constexpr Vec3 kFromEntrance{0, 1.5f, 2.6f};
  const Building& building = city.buildings.at(place.id);
  Object& zone = building.root->AddChild("toolAlert");
  zone.SetLayer(layers::kPlayerDetection);
  zone.SetTag(tag);
  zone.SetPose(building.Spot("entrance").object->Position(), FromYaw(place.yaw));
  zone.Add<BoxCollider>(kSize, kFromEntrance).SetTrigger(true);

  auto& alert = zone.Add<ToolAlert>();
  alert.name = place.name;
  alert.houseCodes = MapIdOf(place);
  // Needs a place with at least one device, and takes the last of its list.
  alert.blackMarketIndex = place.devices.back();
}

/// A smashed door keeps its frame, which the blow throws open. It blocks nothing any more.
void LeaveEmptyFrame(Object& door) {
  auto& renderer = door.Get<MeshRenderer>();
  for (MaterialPtr& material : renderer.materials) {
    if (material->shading != Shading::Glass) continue;
    // Puts a new material into this renderer's slot instead of changing the old one, which other
    // renderers may share.
    material = MakeMaterial({.shading = Shading::Sprite, .color = kClear});
  }
  renderer.SetEnabled(true);
  door.Get<Door>().OpenDoor(true);
}

void GlazeShop(const Building& shop) {
  MakeBreakable(shop.Leaf("front door"));
  for (const BuildingLeaf& leaf : shop.leaves) {
    // Doors other than the front one stay as they are.
    if (leaf.layout.kind == LeafKind::Pane) MakeBreakable(leaf);
  }
}

}  // namespace

void AddShops(const City& city) {
  AddDealer(city);
  AddMarketExit(city);
  for (std::size_t index = 0; index < std::size(kAlertedPlaces); ++index) {
    AddToolAlert(city, city.places.Get(kAlertedPlaces[index]), tags::kLockedPlaces[index]);
  }
  GlazeShop(city.buildings.at("coffee_shop"));
  GlazeShop(city.buildings.at("dvd_shop"));
}

BreakableGlass& MakeBreakable(const BuildingLeaf& leaf) {
  auto& glass = leaf.object->Add<BreakableGlass>();
  glass.sound = LoadSound("glass");
  glass.broken.Add([](Vec3 point) { Level().CallSoundPlayed(point); });
  if (leaf.layout.kind == LeafKind::Door) {
    // Captures the door object and not `leaf`, because the callback runs long after this call has
    // returned.
    glass.broken.Add([door = leaf.object](Vec3) { LeaveEmptyFrame(*door); });
  }
  return glass;
}

}  // namespace morvane
