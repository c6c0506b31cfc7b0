/*
 * Equips the pawn shop for selling loot and lays the zones that report visits to places. The
 * PawnShop component sits on the trigger before the counter, and the offer buttons on the player's
 * controls call into it. Ring and buttons start hidden, with handles in the level and in refs
 * through which other code can show them. AddPlayer must have run first, since the buttons are
 * added to refs.playerControles.
 */
#include "scenes/city/pawn_shop_scene.h"

#include "core/effects/highlights.h"
#include "core/layers.h"
#include "loot/pawn_shop.h"
#include "platform/physics/collider.h"
#include "platform/render/room.h"
#include "platform/render/sprite_renderer.h"
#include "scenes/city/city.h"
#include "scenes/models/people.h"
#include "scenes/screens/touch_controls.h"

namespace morvane {
namespace {

// The middle is an offset in the parent's frame. The zone does nothing by itself: callers add the
// component that responds to it, and may move it or change its layer.
Object& AddZone(Object& parent, std::string name, Vec3 size, Vec3 middle) {
  Object& zone = parent.AddChild(std::move(name));
  zone.SetLayer(layers::kPlayerDetection);
  zone.Add<BoxCollider>(size, middle).SetTrigger(true);
  return zone;
}

TexturePtr RingPicture() {
  constexpr int kSize = 128;
  constexpr float kRadius = 0.88f;
  constexpr float kHalfWidth = 0.1f;
  constexpr float kFilling = 0.25f;
  Image image(kSize, kSize);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      // Takes the pixel's centre and maps the picture to -1 to 1 on both axes, so x = 0 becomes
      // about -0.992 and the radius is 0 in the middle.
      const float radius = glm::length((Vec2(x, y) + 0.5f) * (2.0f / kSize) - 1.0f);
      // The edges are given high to low, so the rim is full within 0.05 of the circle and fades to
      // nothing at 0.1. That ends at radius 0.98, just inside the picture's border. Radius 0.95,
      // 0.07 off the circle, gets about 0.65.
      const float rim = glm::smoothstep(kHalfWidth, kHalfWidth / 2, std::abs(radius - kRadius));
      image.At(x, y) = ToPixel({1, 1, 1, std::max(rim, radius < kRadius ? kFilling : 0)});
    }
  }
  return Texture::Create(std::move(image), {.hasMipmaps = true});
}

/// Shows where to stand.
Object& AddRing(Object& counter) {
  Object& ring = counter.AddChild("PawnShopCircleEffect");
  ring.SetActive(false);
  // Lifted slightly off the counter's origin, as two surfaces in one plane would flicker; the turn
  // about x below lays the upright sprite flat.
  ring.SetLocalPosition(kUp * 0.03f);
  ring.SetLocalEuler({90, 0, 0});
  ring.Add<SpriteRenderer>(RingPicture(), Vec2(1.3f));
  auto& breath = ring.Add<UiPanelHighLighter>();
  breath.color = style::kGo.face.top;
  breath.glowMinValue = 0.5f;
  breath.glowMaxValue = 1;
  return ring;
}

void AddOfferButtons(const City& city, PawnShop& shop) {
  ReferanceManager& refs = city.refs;
  Object& controls = *refs.playerControles;
  // Both offers made with this share one spot on the screen and the X key, so they are suited to
  // being shown one at a time.
  const auto addOffer = [&](std::string name, std::string label, Action onClick) -> Object& {
    Object& button = AddButton(controls, std::move(name), At(anchor::kBottom, {0, 200}, {320, 80}),
                               {.label = std::move(label),
                                .icon = "coin",
                                .role = style::kGo,
                                .textSize = 36,
                                .keys = {Key::X},
                                .onClick = std::move(onClick)})
                         .Owner();
    button.Add<Pulse>();
    return button;
  };
  // One action for two buttons, so the wide button with X and the round one with G do exactly the
  // same.
  const Action putOnDesk = Call(shop, &PawnShop::DropShowableIteminDesk);
  refs.BagItemsPawn =
      addOffer("BagItemsPawn", "Sell loot", Call(shop, &PawnShop::ShowBagItemsForSale));
  refs.ShowableItemsDropPawn = addOffer("ShowableItemsDropPawn", "Sell this", putOnDesk);
  // It takes the place of the drop button.
  refs.ShowableItemsDropPawn1 =
      AddActionButton(controls, "ShowableItemsDropPawn1", {-344, 262}, 96,
                      {.icon = "coin", .role = style::kGo, .keys = {Key::G}, .onClick = putOnDesk})
          .Owner();
  refs.buyBtnForTable = AddActionButton(controls, "buyBtnForTable", {-222, 330}, 68,
                                        {.icon = "info", .keys = {Key::N}})
                            .Owner();
  for (const Handle<Object> button : {refs.BagItemsPawn, refs.ShowableItemsDropPawn,
                                      refs.ShowableItemsDropPawn1, refs.buyBtnForTable}) {
    button->SetActive(false);
  }
}

}  // namespace

void AddPawnShop(const City& city) {
  constexpr Vec3 kBeforeCounter{5.4f, 2, 2};
  constexpr Vec3 kOnDesk{1.2f, 0.3f, 0.5f};
  constexpr Vec3 kStreetBeforeShop{36, 8, 36};
  const Building& building = city.buildings.at("pawn_shop");

  People people;
  Object& keeper = *building.Spot("keeper").object;
  people.Dress(keeper, "shopkeeper");
  people.Animate(keeper, "idle");

  Object& counter = *building.Spot("counter").object;
  AddOfferButtons(city, AddZone(counter, "counterZone", kBeforeCounter, kUp).Add<PawnShop>());
  city.level.PawnShopCircleEffect = AddRing(counter);

  Object& desk = *building.Spot("desk").object;
  city.refs.showableItemParentPawn = desk;
  // Raised by half its height, 0.15 m, so that the box rests on the desk's origin instead of
  // sinking halfway below it.
  Object& top = AddZone(desk, "deskZone", kOnDesk, kUp * kOnDesk.y / 2.0f);
  // Replaces the player detection layer that AddZone has set.
  top.SetLayer(layers::kDefault);
  top.Add<Detection>();

  Object& checkPoint = AddZone(*building.root, "pawnShopCheckPoint", kStreetBeforeShop, {});
  // Set in world space after parenting, which moves the zone from the building to the pavement's
  // edge. From there it reaches 18 m each way.
  checkPoint.SetPosition(city.places.Get("pawn_shop").Gate());
  checkPoint.Add<PawnshopToutorialCheckPoint>();
}

void AddVisitZones(const City& city) {
  // Keeps it inside the walls, where nobody who passes by touches it.
  constexpr Vec3 kInset{0.4f, 0, 0.4f};
  for (const auto& [id, building] : city.buildings) {
    const int event = city.places.Get(id).entryEvent;
    // An entryEvent of 0 means that the place reports nothing. Without rooms there would be no
    // bounds to build a box from.
    if (event == 0 || building.rooms.empty()) continue;
    Bounds inside;
    for (const Handle<Room> room : building.rooms) inside.Add(room->bounds);
    // One box spans all the rooms, including gaps between them. The inset comes off both sides: 10
    // by 8 m of floor leaves 9.2 by 7.2, and the height stays whole.
    AddZone(*building.root, "visitZone", inside.Size() - kInset * 2.0f, inside.Center())
        .Add<GenrateFirebaseEvent>(event);
  }
}

}  // namespace morvane
