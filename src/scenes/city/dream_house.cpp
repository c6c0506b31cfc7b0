/*
 * Fits out the building "dream_house" as a house that can be bought. AddDreamHouse finds the place
 * and its building, then wires the sale sign, the animated gate, the doors, the furniture and the
 * computer in turn. The building must already stand, with the leaves, spots and descendants that
 * are named here. Its Door components must exist too; AddEntrances puts them on the leaves of the
 * city's buildings, so it has to run first.
 */
#include "scenes/city/dream_house.h"

#include <fmt/core.h>

#include "core/effects/highlights.h"
#include "core/effects/relays.h"
#include "core/house_triggers.h"
#include "core/layers.h"
#include "core/tags.h"
#include "loot/door.h"
#include "loot/furniture_manager.h"
#include "loot/owned_house.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"
#include "platform/render/blob_shadow.h"
#include "platform/render/mesh_renderer.h"
#include "platform/storage/data_file.h"
#include "scenes/city/city.h"
#include "scenes/models/catalogue.h"
#include "scenes/screens/furniture_site.h"

namespace morvane {
namespace {

constexpr float kFurnitureSeenFrom = 40;

void WireSign(const City& city, const Building& house, const Place& place) {
  constexpr Vec3 kBeforeGate{18, 6, 18};
  Object& sign = *house.root->FindDescendant("for sale");
  sign.SetTag(tags::kForSaleSign);
  city.refs.HouseBuyBanner = sign;

  // The zone hangs under the sign, so it goes when the sign does, but it is placed in world space
  // at the gate.
  Object& zone = sign.AddChild("offerZone");
  zone.SetLayer(layers::kPlayerDetection);
  zone.SetPosition(place.Gate());
  zone.Add<BoxCollider>(kBeforeGate).SetTrigger(true);
  zone.Add<showInstructionPHouse>();
  auto& visits = zone.Add<TrrigerEvents>();
  visits.TriggerEnterEvent.Add([] { Level().ShowBuyHouseBtn(true); });
  visits.TriggerExitEvent.Add([] { Level().ShowBuyHouseBtn(false); });
}

/// Swings the leaves while the bool "openGate" is set.
AnimatorGraph GateGraph(const std::vector<BuildingLeaf>& leaves) {
  // The open clip has one key per leaf, at time 0, with the leaf fully turned: a swing of 95 gives
  // the turn (0, 95, 0). The movement comes from the fade between the states, so kSwingSeconds
  // alone sets how long the gate takes.
  constexpr float kSwingSeconds = 0.8f;
  Clip open;
  for (const BuildingLeaf& leaf : leaves) {
    open.tracks.push_back(
        {.target = leaf.layout.name, .turn = {.keys = {{0, kUp * leaf.layout.swing}}}});
  }
  return {
      .states = {{.name = "Shut"}, {.name = "Open", .clip = MakeClip(open)}},
      .transitions = {
          {.from = "Shut", .to = "Open", .when = {If("openGate")}, .fadeSeconds = kSwingSeconds},
          {.from = "Open",
           .to = "Shut",
           .when = {Unless("openGate")},
           .fadeSeconds = kSwingSeconds}}};
}

void WireGate(const Building& house) {
  // Wide enough for the leaves to have swung before he gets to them.
  constexpr Vec3 kApproach{7, 4, 12};
  const std::vector leaves{house.Leaf("main gate left"), house.Leaf("main gate right")};
  Object& gate = house.root->AddChild("mainGate");
  gate.SetLayer(layers::kPlayerDetection);
  // Midway between the leaves, so that the approach box is centred on the opening. The gate is
  // placed before it adopts the leaves, since moving it afterwards would carry them along.
  gate.SetPosition((leaves[0].object->Position() + leaves[1].object->Position()) / 2.0f);
  // GateGraph's tracks name the leaves, and the Animator that plays them sits on the gate, so the
  // leaves have to be beneath it.
  for (const BuildingLeaf& leaf : leaves) leaf.object->SetParent(&gate);
  gate.Add<BoxCollider>(kApproach).SetTrigger(true);
  gate.Add<Animator>(GateGraph(leaves));
  gate.Add<AudioSource>(LoadSound("gate")).earshot = Earshot{.near = 6, .far = 30};
  gate.Add<OwnerHouseMainGate>().SetStartOrder(start_order::kAfterLoad);
}

// Gives a bare spot its model, a shadow and a solid box. The box takes the centre of the bounds as
// well, because a model's origin need not lie in its middle.
void Furnish(Object& spot, const MeshPtr& model) {
  const Bounds bounds = model->LocalBounds();
  spot.Add<MeshRenderer>(model, kFurnitureSeenFrom);
  spot.Add<BlobShadow>(Flat(bounds.Size()));
  spot.Add<BoxCollider>(bounds.Size(), bounds.Center());
}

void AddFurniture(const Building& house, const DataNode& table, Catalogue& catalogue) {
  Object& pieces = house.root->AddChild("furniture");
  pieces.Add<PutProductReferance>();
  const std::vector<DataNode> categories = table.Items();
  for (std::size_t category = 0; category < categories.size(); ++category) {
    const std::vector<DataNode> products = categories[category]["products"].Items();
    for (std::size_t product = 0; product < products.size(); ++product) {
      // The two indices joined name the spot where the piece stands: category 1, product 2 is spot
      // "12". Reordering furniture.json therefore moves pieces to other spots, and a new product
      // needs a spot in the house.
      const std::string digits = fmt::format("{}{}", category, product);
      const auto model = products[product]["model"].As<std::string>();
      const Object& mark = *house.Spot(digits).object;
      Object& piece = pieces.AddChild(digits + " " + model);
      piece.SetPose(mark.Position(), mark.Rotation());
      Furnish(piece, catalogue.Model(model));
    }
  }
}

}  // namespace

void AddDreamHouse(const City& city) {
  const Place& place = city.places.Get("dream_house");
  const Building& house = city.buildings.at(place.id);
  WireSign(city, house, place);
  WireGate(house);
  for (const Door* door : house.root->AllInChildren<Door>()) {
    door->Owner().Add<SetDoorUsability>().SetStartOrder(start_order::kAfterLoad);
  }

  Catalogue catalogue;
  const DataNode table = DataNode::Load("furniture.json");
  AddFurnitureSite(city, table, catalogue);
  AddFurniture(house, table, catalogue);

  Object& computer = *house.Spot("computer").object;
  Furnish(computer, catalogue.Model("Laptop"));
  computer.SetTag(kUsableTag);
  computer.Add<ShowFurnitureWebSite>();
  // Blue, since a green glow marks loot.
  auto& glow = computer.Add<Animate_Glow>();
  glow.GlowColor = glow.GlowEmissionColor = Rgb(0x5AB8FF);
  glow.speed = 0.6f;
}

}  // namespace morvane
