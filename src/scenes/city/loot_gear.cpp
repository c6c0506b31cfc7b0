#include "scenes/city/loot_gear.h"

#include "core/effects/outlines.h"
#include "loot/loot_places.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/world_text.h"
#include "scenes/city/city.h"
#include "scenes/models/arms.h"
#include "scenes/models/catalogue.h"
#include "scenes/screens/style.h"

namespace morvane {
namespace {

/// Keeps the price tag turned to the player's eye, and of one size on the screen.
class FacesPlayer : public Component {
 public:
  void OnAfterFrame() override {
    const Object& eye = Refs().playerCamera->Owner();
    Owner().SetRotation(eye.Rotation());
    Owner().SetLocalScale(Vec3(glm::distance(eye.Position(), Owner().Position())));
  }
};

/// A flat piece of the tag that is seen through walls, as the tag is; the nearer is drawn later.
SpriteRenderer& AddTagPart(Object& tag, std::string name, Vec3 position) {
  Object& part = tag.AddChild(std::move(name));
  part.SetLocalPosition(position);
  auto& sprite = part.Add<SpriteRenderer>();
  sprite.OwnMaterial().depthTest = DepthTest::Always;
  return sprite;
}

/// A cream card on a short string from the top of the thing that it prices. Its object stands
/// where the string is tied.
Object& CreatePriceTag() {
  constexpr float kLetterSize = 0.06f;
  constexpr float kLift = 0.12f;
  constexpr float kString = 0.06f;
  constexpr float kBehind = 0.002f;
  Object& tag = World::Get().Create("objectInfoText");
  tag.SetActive(false);
  tag.Add<FacesPlayer>();

  // A thin edge, which the yellow price needs on cream.
  TextStyle letters = style::Title(80).Colored(style::kInk);
  letters.outline = 3;
  letters.drop = 0;
  auto& text =
      AddTagPart(tag, "label", kUp * kLift).Owner().Add<WorldText>("", letters, kLetterSize);
  // At the size of its letters, as the screens' cards are at theirs.
  text.card = TextCard{.top = Rgb(0xFFFBEF),
                       .bottom = Rgb(0xFFECC4),
                       .ink = style::kInk,
                       .outline = 7,
                       .radius = 40,
                       .padding = {36, 14}};

  SpriteRenderer& string = AddTagPart(tag, "string", {0, kString / 2, kBehind});
  string.size = {0.005f, kString};
  string.color = style::kInk;
  SpriteRenderer& knot = AddTagPart(tag, "knot", {0, 0, kBehind});
  knot.size = Vec2(0.014f);
  knot.color = style::kInk;
  return tag;
}

Object& AddCarryingArms(const City& city, std::string name) {
  Object& arms = city.refs.WeaponCamera->Owner().AddChild(std::move(name));
  city.armsKit->Dress(arms, "carry");
  arms.SetActive(false);
  return arms;
}

void AddStorageBox(const City& city) {
  constexpr Vec3 kInHands{0, -0.43f, 0.72f};
  constexpr float kScaleInHands = 0.9f;
  const MeshPtr model = Catalogue().Model("Cardboard box");
  city.refs.handsWithBox = AddCarryingArms(city, "handsWithBox");
  Object& carried = city.refs.handsWithBox->AddChild("carriedBox");
  carried.SetLocalPosition(kInHands);
  carried.SetLocalScale(Vec3(kScaleInHands));
  carried.Add<MeshRenderer>(model);

  Object& dropped = World::Get().Create("dropAbleBox");
  dropped.SetActive(false);
  dropped.SetTag(kUsableTag);
  dropped.Add<MeshRenderer>(model);
  dropped.Add<BoxCollider>(model->LocalBounds().Size(), model->LocalBounds().Center());
  dropped.Add<Rigidbody>().SetRotationFrozen(true);
  dropped.Add<DropAbleBox>();
  dropped.Add<OutlineLec>();
  city.level.dropAbleBox = dropped;
}

void AddSounds(const City& city) {
  ReferanceManager& refs = city.refs;
  refs.DropItemSound = city.AddSound("DropItemSound", "drop");
  refs.DropItemSound1 = city.AddSound("DropItemSound1", "drop_small");
  refs.saleSound = city.AddSound("saleSound", "cash_register");
  refs.lootSound = city.AddSound("lootSound", "pick_up");
  refs.lootSound->volume = 0.75f;
  refs.lootSound->earshot = {.near = 1, .far = 500};
}

}  // namespace

void AddLootGear(const City& city) {
  ReferanceManager& refs = city.refs;
  refs.showableItemHand = AddCarryingArms(city, "showableItemHand");
  refs.parentOfShowableItem = refs.WeaponCamera->Owner().AddChild("parentOfShowableItem");
  refs.objectInfoText = CreatePriceTag();
  AddStorageBox(city);
  AddSounds(city);
  for (const Color& tint : {kWhite, Rgb(0xFF6A80), Rgb(0x70E0FF)}) {
    refs.textures.push_back(Texture::Create(Image(1, 1, ToPixel(tint))));
  }
}

Object& AddTrunkPlace(const City& city, Object& car, int number, Vec3 floorCentre) {
  // The middle of a row of four, which runs from the seats to the lid with each thing's front to
  // the lid, so that one who opens it sees what he has put there.
  constexpr float kRowMiddle = PlaceItemInCar::kFirstSlot + 1.5f * PlaceItemInCar::kSlotPitch;
  // Larger than the loot in it, so that the aim finds the trunk first.
  constexpr Vec3 kSize = Vec3(1.6f, 0.7f, 0.95f) / PlaceItemInCar::kScale;
  Object& place = car.AddChild(number == kFirstCar ? "DigiPlcement" : "DigiPlcementTruck");
  place.SetLayer(kDefaultLayer);
  place.SetTag(kUsableTag);
  place.SetLocalPosition(floorCentre + kForward * kRowMiddle * PlaceItemInCar::kScale);
  place.SetLocalRotation(FromYaw(180));
  place.SetLocalScale(Vec3(PlaceItemInCar::kScale));
  auto& zone = place.Add<BoxCollider>(kSize, Vec3(0, kSize.y / 2, kRowMiddle));
  zone.SetTrigger(true);
  zone.SetEnabled(false);
  place.Add<PlaceItemInCar>(number);
  city.refs.CarDikiTrunkForPaceItem.at(number) = place;
  return place;
}

}  // namespace morvane
