/*
 * Turns the chosen spots of the buildings into stealable objects, and works out from each model's
 * bounds how the thing sits in the hands, in a trunk and in the close-up. AddLoot first records
 * the kinds, then fills each numbered place that has a building. The scan lists, the glow lists
 * and the totals share the place number as their index. LootPlacer's constructor sizes the first
 * two and the city's flat list of loot, so AddStoryLoot, which appends to that list, has to come
 * later.
 */
#include "scenes/city/loot_placement.h"

#include <fmt/core.h>

#include <algorithm>

#include "loot/cupboards.h"
#include "loot/house_item_information.h"
#include "loot/house_item_scan.h"
#include "loot/loot_places.h"
#include "loot/pawn_shop.h"
#include "loot/steal_manager.h"
#include "loot/stealable_item.h"
#include "platform/log.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/blob_shadow.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/room.h"
#include "scenes/city/city.h"
#include "scenes/city/stocking.h"
#include "scenes/models/catalogue.h"

namespace morvane {
namespace {

/// Each place has its own run of unique keys, so that changing one leaves the others' saves valid.
constexpr int kKeysPerPlace = 100;
constexpr int kGlowingItems = 6;

/// The turn that puts a model's longer side across.
float BroadsideYaw(Vec3 size) {
  // A model 0.3 wide and 0.8 deep gets 90; one with equal sides stays as it is.
  return size.z > size.x ? 90 : 0;
}

/// The scale at which a model, turned broadside, fits into `room`. It is never enlarged.
float ScaleToFit(Vec3 size, Vec3 room) {
  // The tightest side decides. In a room of 0.58 by 0.4 by 0.36, a model of 0.5 by 0.3 by 1.2 has
  // the ratios 0.48, 1.33 and 0.72, so it gets 0.48.
  return std::min({1.0f, room.x / std::max(size.x, size.z), room.y / size.y,
                   room.z / std::min(size.x, size.z)});
}

/// In a trunk, things stand one behind another, across it, with their fronts to the lid.
void DeriveTrunkPose(StealableItem& item, const Bounds& model) {
  constexpr float kScale = PlaceItemInCar::kScale;
  // The slot pitch is in the place's own scaled frame, so it is brought to real size here like the
  // other two sides.
  constexpr Vec3 kRoomInTrunk{1.1f, 0.42f, PlaceItemInCar::kSlotPitch * kScale};
  const Vec3 size = model.Size();
  item.carRotation = {0, BroadsideYaw(size), 0};
  const float scale = ScaleToFit(size, kRoomInTrunk);
  // AddTrunkPlace scales the place by kScale, so a pose inside it is divided by the same number to
  // come out at real size.
  item.carScale = Vec3(scale / kScale);
  // Its middle over the middle of its place, and its underside on the floor.
  const Vec3 middle = FromEuler(item.carRotation) * model.Center() * scale;
  // Subtracting the turned and scaled centre cancels any offset of the model's origin. A model 0.4
  // high at scale 1, with its centre 0.2 above its origin, gets 0.2 - 0.2 = 0, as it already
  // stands on its underside.
  item.carPosition = (kUp * (size.y * scale / 2) - middle) / kScale;
}

void DerivePoses(StealableItem& item, const Bounds& model) {
  constexpr Vec3 kBetweenHands{0, -0.27f, 0.7f};
  constexpr Vec3 kRoomInHands{0.58f, 0.4f, 0.36f};
  const Vec3 size = model.Size();

  // The extra half turn leaves width and depth as they were, so the scale for the broadside model
  // still fits.
  item.rotation = {0, 180 + BroadsideYaw(size), 0};
  item.scale = Vec3(ScaleToFit(size, kRoomInHands));
  // Puts the model's middle between the hands, wherever its origin lies.
  item.position = kBetweenHands - FromEuler(item.rotation) * model.Center() * item.scale;

  DeriveTrunkPose(item, model);

  // Upright: the viewer looks down on it, so a flat thing shows its top all the way round.
  item.infoRotation = {};
  item.infoPosition = -model.Center();
  // Makes the diagonal 1 long, so that large and small things fill the view alike at every turn. A
  // model of 0.3 by 0.4 by 1.2 has a diagonal of 1.3 and gets 0.77.
  item.infoScale = Vec3(1 / glm::length(size));
}

void AddBody(Object& object, const ItemKind& kind, const MeshPtr& model) {
  constexpr float kSeenFrom = 24;
  constexpr float kThinnest = 0.03f;
  constexpr float kHandleShare = 0.25f;
  const Bounds bounds = model->LocalBounds();
  const Vec3 size = glm::max(bounds.Size(), Vec3(kThinnest));
  // A box that was thickened grows upwards only, so it does not sink into what the thing lies on.
  // For a sheet 0.01 thick with its underside at 0, the box is 0.03 high and its middle is at
  // 0.015.
  const Vec3 middle = Flat(bounds.Center()) + kUp * (bounds.min.y + size.y / 2);

  object.SetName(kind.name);
  object.SetTag(kUsableTag);
  object.SetLocalScale(Vec3(kind.scale));
  object.Add<MeshRenderer>(model, kSeenFrom);
  object.Add<BlobShadow>(Flat(bounds.Size()));
  object.Add<BoxCollider>(size, middle);
  object.Add<Rigidbody>(Motion::Kinematic);
  // Only a large kind goes on to get a handle: a trigger that starts switched off, with a quarter
  // of the diagonal as its radius.
  if (!kind.isLarge) return;
  auto& handle = object.Add<SphereCollider>(kHandleShare * glm::length(size), middle);
  handle.SetTrigger(true);
  handle.SetEnabled(false);
}

/// The front of a drawer would hide what lies flat in it. The drawer switches this on as it opens.
void AddDrawerTarget(Object& object) {
  constexpr float kRadius = 0.13f;
  // Undoes the object's scale, which AddBody must have set by now. At a scale of 0.5 the local
  // radius is 0.26.
  const float radius = kRadius / object.LocalScale().x;
  auto& target = object.Add<SphereCollider>(radius, kUp * radius);
  target.SetTrigger(true);
  target.SetEnabled(false);
}

/// The height between a building's floors, in the world.
float CeilingOfGroundFloor(const Building& building) {
  // Counts on the first room in the list being on the ground floor.
  return building.rooms.front()->WorldBounds().max.y;
}

// The object must already hang under its furniture, because the search through its parents decides
// whether it gets a drawer target.
StealableItem& MakeStealable(Object& object, const ItemKind& kind, Catalogue& catalogue) {
  const MeshPtr model = catalogue.Model(kind.name);
  AddBody(object, kind, model);
  if (object.FindInParents<NormalDrwors>()) AddDrawerTarget(object);

  auto& item = object.Add<StealableItem>();
  item.SetStartOrder(start_order::kLoot);
  item.key = kind.kind;
  item.ItemName = kind.name;
  item.itemIcon = Picture(catalogue.Icon(kind.name));
  item.price = kind.price;
  item.itemWaight = kind.weight;
  item.isCash = item.isCustomPrice = kind.isCash;
  item.isShowable = kind.isLarge;
  item.pickupSound = LoadSound("pick_up");
  item.fullSound = LoadSound("beep");
  // These are the model's own bounds, so the kind's scale in the world does not affect the poses.
  DerivePoses(item, model->LocalBounds());
  return item;
}

class LootPlacer {
 public:
  explicit LootPlacer(const City& city)
      : city_(city),
        glow_(city.hub.Add<HouseItemInformation>()),
        scan_(city.hub.Get<HouseItemScan>()) {
    const std::size_t placeCount = city.refs.housePoint.size();
    // Place 2 owns the slots 200 to 299; the slots that its loot does not reach stay empty.
    city.refs.stealableItem.resize(placeCount * kKeysPerPlace);
    scan_.itemList.resize(placeCount);
    glow_.floorDivision.resize(placeCount);
    glow_.numberOfItemsToglow = kGlowingItems;
  }

  void DescribeKinds() {
    constexpr float kAboveDesk = 0.02f;
    StealManager& loot = *city_.refs.stealManager;
    loot.showableItemInfo = loot.Owner().Add<ShowbaleItemInfo>();
    // The list is indexed by kind number, so kinds 0, 1 and 4 need five entries, and 2 and 3 stay
    // at their defaults. The table must have at least one row.
    loot.itemSpecs.resize(std::ranges::max(items_.All(), {}, &ItemKind::kind).kind + 1);
    for (const ItemKind& kind : items_.All()) {
      loot.itemSpecs[kind.kind] = {kind.price, kind.weight};
      if (!kind.isLarge) continue;
      const float yaw = BroadsideYaw(catalogue_.Model(kind.name)->LocalBounds().Size());
      loot.showableItemInfo->orientation.push_back(
          {kind.kind, {.position = kUp * kAboveDesk, .roataton = kUp * yaw}});
    }
  }

  void Fill(const Place& place, const Building& building) {
    const int number = place.placeNumber.value();
    std::vector<Handle<StealableItem>>& placed = scan_.itemList.at(number);
    for (const StockedSpot& stocked : ChooseStock(place, building.spots, items_, catalogue_)) {
      // Checked before the thing is made, so that no index runs into the next place's slots.
      if (placed.size() == kKeysPerPlace) throw FatalError("{} has too much loot", place.id);
      const std::size_t index = number * kKeysPerPlace + placed.size();
      StealableItem& item = MakeStealable(*stocked.spot->object, *stocked.kind, catalogue_);
      // Replaces the kind's price, and has to come before DivideByFloor, which sorts by it.
      item.price = stocked.price;
      item.uniqueKey = fmt::format("{}_{}", item.ItemName, index);
      item.Owner().Add<Items>(place.houseNumber.value(), number);
      city_.refs.stealableItem[index] = placed.emplace_back(item);
    }
    city_.refs.totalItemInHouse.at(number) = static_cast<int>(placed.size());
    DivideByFloor(glow_.floorDivision.at(number), building, placed);
  }

 private:
  /// The dearest things glow first.
  static void DivideByFloor(FloorDivision& division, const Building& building,
                            std::vector<Handle<StealableItem>> items) {
    const float ceiling = CeilingOfGroundFloor(building);
    division.floorDivider = building.root->AddChild("floorDivider");
    division.floorDivider->SetPosition(Flat(building.root->Position()) + kUp * ceiling);
    // The list was passed by value, so the sort leaves the scan's own list in index order. Things
    // of equal price keep the order in which they were placed.
    std::ranges::stable_sort(items, std::greater(), [](auto item) { return item->price; });
    for (const Handle<StealableItem> item : items) {
      // The slack counts a thing that lies a little below the dividing height as upstairs: with
      // the ceiling at 3, one at 2.96 is upstairs and one at 2.9 is not.
      const bool isUpstairs = item->Owner().Position().y > ceiling - kFloorSlack;
      (isUpstairs ? division.floorItems_2 : division.floorItems).emplace_back(item->Owner());
    }
  }

  static constexpr float kFloorSlack = 0.05f;

  const City& city_;
  const ItemTable items_ = ItemTable::Load();
  Catalogue catalogue_;
  HouseItemInformation& glow_;
  HouseItemScan& scan_;
};

}  // namespace

StealableItem& AddStoryLoot(const City& city, Object& object, const Place& place) {
  Catalogue catalogue;
  // The table is a temporary that ends with this statement, so the row may be used only within the
  // call.
  StealableItem& item = MakeStealable(object, ItemTable::Load().Get(object.Name()), catalogue);
  // The size before the append is the new thing's index. It lies past the slots of all places, so
  // the number cannot clash with the stock's, but it depends on the order of the calls.
  item.uniqueKey = fmt::format("{}_{}", item.ItemName, city.refs.stealableItem.size());
  object.Add<Items>(place.houseNumber.value(), place.placeNumber.value());
  city.refs.stealableItem.emplace_back(item);
  return item;
}

void AddLoot(const City& city) {
  LootPlacer placer(city);
  placer.DescribeKinds();
  for (const Place& place : city.places.By(&Place::placeNumber)) {
    // A place without a building is passed over, and its lists stay empty.
    const auto building = city.buildings.find(place.id);
    if (building != city.buildings.end()) placer.Fill(place, building->second);
  }
}

}  // namespace morvane
