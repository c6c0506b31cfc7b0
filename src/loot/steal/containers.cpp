/*
 * Takes loot into the bags and the hands, and keeps gauges, hints and counters in step with it.
 * StealItem is the way in: a large thing goes to the hands, a small one into the current bag, and
 * only then are the counters and the story told. Changes to a bag here are followed by
 * CheckBagFilling, which redraws the gauge and goes on to CheckAllFilling for the hints.
 * SetBagCapcity sets the maxBagWeight that the room test and the gauges read.
 */
#include <fmt/core.h>

#include "core/effects/tweeners.h"
#include "core/layers.h"
#include "core/level_manager.h"
#include "core/referance_manager.h"
#include "loot/in_app_purchase_site.h"
#include "loot/load_gauge.h"
#include "loot/steal_manager.h"
#include "loot/stealable_item.h"
#include "platform/audio/audio_source.h"
#include "platform/kits/minimap/map_item.h"
#include "platform/parse_number.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/blob_shadow.h"
#include "platform/scene/random.h"
#include "platform/storage/preferences.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "services/ads.h"
#include "services/events.h"
#include "story/quests_manager.h"
#include "story/thief_kidnap_cut_scene.h"
#include "story/tutorials/totorial_control.h"

namespace morvane {
namespace {

constexpr int kRobPlacesHint = 1;
constexpr int kStealItemsHint = 2;
constexpr int kBagFullHint = 4;
constexpr int kNoRoomHint = 7;
constexpr int kCarryToTrunkHint = 8;
constexpr int kAllBagsFullHint = 22;

/// These kinds stand on a mount, their only child, which stays behind.
bool IsMounted(int kind) {
  return kind == 0 || kind == 37;
}

// Returns a reference into the shared list, so that callers can count up or down in place.
int& TakenCounterOf(const StealableItem& item) {
  return Refs().totalSteelItems.at(item.Owner().Get<Items>().counterIndex);
}

InAppPurchaseSite& BackpackShop() {
  return Refs().NewCreaditsPanel->Get<InAppPurchaseSite>();
}

}  // namespace

void StealManager::OnStart() {
  // A new player has a bag before he has ever seen the shop.
  BackpackShop().SetInitBagPrefs();
  // Follows the grant, because SetBagCapcity does nothing for a model that the player does not
  // own.
  SetBagCapcity(/*recal=*/false);
}

void StealManager::OnFrame() {
  TurnViewer();
  AdvanceReviewTimer();
}

void StealManager::OnAfterFrame() {
  Refs().dropShownItemBtn->SetActive(!isShownItemPlaceEmpty && Level().showDropImidiateIcon);
}

void StealManager::StealItem(StealableItem& item, bool isItemStole) {
  // A large thing cannot be taken while this door is shut; nothing has changed yet at this point.
  if (item.isShowable && !SellDoorIsOpen) return;
  Object& object = item.Owner();
  if (IsTakenAtNaturalSize(item.key)) {
    // Detached first, so that a parent's scale no longer multiplies the scale of 1.
    object.SetParent(nullptr);
    object.SetLocalScale(Vec3(1));
  }

  // What waits on the pawn shop's desk still counts as taken.
  const bool isCounted = showableItemInPawn.OrNull() == &item;
  // The desk is free again, and the skipped count below keeps the thing from being counted twice.
  if (isCounted) showableItemInPawn = nullptr;
  if (item.isShowable) {
    TakeInHands(item);
  } else {
    CurrentBag().Add(item);
    object.SetActive(false);
    CheckBagFilling();
  }
  Level().isStealSomeThing = true;
  Preferences::Get().Set("UnSaved_Data", 1);
  // After the thing has been stowed, since a quest that this completes saves the game.
  if (!isCounted) AddItemStealCount(item, isItemStole);
  ReportExpensiveItem(item);
  if (isItemStole && !item.isShowable) Refs().thiefKidnapCutScene->valifyHouseOfDimond();
  item.HideArrow();
}

void StealManager::TakeInHands(StealableItem& item) {
  Object& object = item.Owner();
  // Once the mount is gone the child count is 0, so taking the thing up again destroys nothing.
  if (IsMounted(item.key) && object.ChildCount() == 1) object.Child(0).Destroy();
  object.Get<BlobShadow>().SetEnabled(false);
  // Kinematic and without colliders, the thing follows the hands instead of falling or pushing
  // against the player.
  object.Get<Rigidbody>().SetKinematic(true);
  object.ForEach<Collider>([](Collider& collider) { collider.SetEnabled(false); });
  object.SetParent(&*Refs().parentOfShowableItem);
  object.SetLocalPosition(item.position);
  object.SetLocalEuler(item.rotation);
  object.SetLocalScale(item.scale);
  object.SetLayerOfTree(layers::kGun);

  // The thing may come out of any trunk. Remove changes nothing in those that do not hold it.
  for (LootContainer& trunk : itemsCarTrunk) trunk.Remove(item);
  ShowableItemsBag.Add(item);
  shownItemKey = item.key;
  Level().FreeHandsForCarrying();
  SetHandsFull(true);
  Level().ShowInstruction(kCarryToTrunkHint);
}

// Keeps the flag, the two sets of arms and the trunks' colliders in agreement, so change the
// hands' state through here.
void StealManager::SetHandsFull(bool areFull) {
  const ReferanceManager& refs = Refs();
  isShownItemPlaceEmpty = !areFull;
  refs.showableItemHand->SetActive(areFull);
  refs.playerArms->SetActive(!areFull);
  for (const Handle<Object> trunk : refs.CarDikiTrunkForPaceItem) {
    if (trunk) trunk->Get<BoxCollider>().SetEnabled(areFull);
  }
}

void StealManager::SetMapIconPulse(bool isOn) {
  constexpr int kPawnShopMapIndex = 15;
  // It has no icon before the map has first been shown.
  const Handle<UiImage> icon = Refs().placeIcons.at(kPawnShopMapIndex)->Icon();
  if (!icon) return;
  // An existing pulse is switched rather than added again, so repeated calls do not pile up
  // components.
  if (auto* pulse = icon->Owner().Find<ItweenScaleObj>()) return pulse->SetEnabled(isOn);
  if (isOn) icon->Owner().Add<ItweenScaleObj>();
}

void StealManager::ReportExpensiveItem(const StealableItem& item) {
  constexpr int kDearestOrdinaryPrice = 400;
  // A price of exactly 400 still counts as ordinary; 401 is reported.
  if (item.price <= kDearestOrdinaryPrice) return;
  if (Preferences::Get().Int("isTotorialViewed") == 1) {
    ads::RequestInterstitial("ExpensiveItemPicked");
  } else if (Level().isTotorialAisRuuning && item.ItemName.find("TV") != std::string::npos) {
    const bool isFirstTime = Tutorial().step == TotorialControl::kTakeTv;
    events::Send(isFirstTime ? "T_LED_Picked" : "T_LED_Picked_From_Trunk");
  }
}

// Filling the bag exactly is allowed: with a capacity of 20 and 15 inside, a weight of 5 fits and
// 6 does not.
bool StealManager::HasRoomFor(int weight) const {
  return itemsInBag.at(currentBag).Weight() + weight <= maxBagWeight;
}

void StealManager::ReportFullBag() {
  const ReferanceManager& refs = Refs();
  Level().ShowInstruction(kNoRoomHint);
  events::Send(fmt::format("GP_Bag_{}_Full", EquippedBagModel()));
  refs.bagFullPannel->SetActive(true);
  refs.minimapParent->SetActive(false);
  refs.crossHair->SetActive(false);
  SetMapIconPulse(true);
}

void StealManager::SetBagCapcity(bool recal) {
  const int model = EquippedBagModel();
  if (!OwnsBagModel(model)) return;
  // Models count from 1 and the list from 0, so model 3 reads entry 2.
  const int capacity = newBagCapacity.at(model - 1);
  // A bag too small for what the first one holds is refused, and the old capacity stays: with 20
  // inside, a capacity of 15 changes nothing.
  if (capacity < itemsInBag.front().Weight()) return;
  maxBagWeight = capacity;
  CheckBagFilling();
  if (!recal) BackpackShop().ActiveBagHighLighter(model);
  Refs().bagLiterText->text = fmt::format("{}L", capacity);
}

void StealManager::CheckBagFilling() {
  const ReferanceManager& refs = Refs();
  // Without a bag the load is 0, so the gauge is empty and cannot count as full.
  const LoadGauge load{isPlayerHaveBag ? CurrentBag().Weight() : 0, maxBagWeight};
  refs.inventoryButton->SetActive(isPlayerHaveBag);
  refs.InventoryBtnFromUi->SetActive(!isPlayerHaveBag);

  // The gauge is the inventory button's parent, so it stays in place when the button itself is
  // hidden.
  Object& gauge = *refs.inventoryButton->Parent();
  gauge.Get<UiImage>().fillAmount = std::min(load.Share(), 1.0f);
  gauge.Get<UiImage>().color = load.Tint();
  gauge.Get<ScaleBtnEffect>().SetEnabled(load.IsFull());
  if (load.IsFull()) {
    Level().ShowInstruction(kBagFullHint);
    SetMapIconPulse(true);
  }
  CheckAllFilling(/*isinternal=*/true);
}

// Says that both bags are full whoever asks. Otherwise an internal call stays silent, and an
// outside one shows one of two general hints with equal chance.
void StealManager::CheckAllFilling(bool isinternal) {
  if (isBagFull()) return Level().ShowInstruction(kAllBagsFullHint);
  if (isinternal) return;
  Level().ShowInstruction(Random::Get().Chance(0.5f) ? kRobPlacesHint : kStealItemsHint);
}

// Both bags must be more than four fifths full. With a capacity of 10, a weight of 8 is not enough
// and 9 is.
bool StealManager::isBagFull() const {
  constexpr float kNearlyFull = 0.8f;
  const auto isNearlyFull = [&](const LootContainer& bag) {
    return LoadGauge{bag.Weight(), maxBagWeight}.Share() > kNearlyFull;
  };
  return isNearlyFull(itemsInBag[0]) && isNearlyFull(itemsInBag[1]);
}

void StealManager::removeDimonds() {
  for (LootContainer& bag : itemsInBag) {
    // Each pass removes one diamond; the null that TakeNewest returns for a missing kind ends the
    // loop.
    while (bag.TakeNewest(kDiamondKind)) {
    }
  }
  CheckBagFilling();
  CheckAllFilling(/*isinternal=*/false);
}

// Counts kinds, not things: three of one kind and one of another give 2.
int StealManager::ItemsInBage() const {
  return isPlayerHaveBag ? itemsInBag.at(currentBag).KindCount() : 0;
}

int StealManager::TotalItemsInCarBox() const {
  return isPlayerHaveBag ? itemsCarBox.KindCount() : 0;
}

bool StealManager::isStealanyThing(int trunkNumber) const {
  // Tested before the trunk is indexed; a number out of range simply means that there is no trunk
  // to look into.
  const bool hasTrunk = trunkNumber >= 0 && trunkNumber < kTrunkCount;
  return !itemsInBag[0].IsEmpty() || !itemsInBag[1].IsEmpty() || !itemsCarBox.IsEmpty() ||
         (hasTrunk && !itemsCarTrunk[trunkNumber].IsEmpty());
}

// The digits after the first underscore are an index into the registry, so "a_12" finds entry 12.
// A key without an underscore, without a valid number or beyond the registry gives null, as does
// an entry whose thing is gone.
StealableItem* StealManager::GetGameobjectFromUniqueKey(std::string_view key) {
  const auto& registry = Refs().stealableItem;
  const std::size_t underscore = key.find('_');
  if (underscore == std::string_view::npos) return nullptr;
  const std::optional<int> index = ParseNumber<int>(key.substr(underscore + 1));
  if (!index || *index < 0 || *index >= std::ssize(registry)) return nullptr;
  return registry[*index].OrNull();
}

// The place's counter rises in any case; the lasting total, the event and the quest follow only
// when the thing counts as stolen.
void StealManager::AddItemStealCount(const StealableItem& item, bool isItemStole) {
  ++TakenCounterOf(item);
  if (!isItemStole) return;
  Preferences& preferences = Preferences::Get();
  preferences.Add("TotalStealItems", 1);
  const int place = item.Owner().Get<Items>().counterIndex;
  Level().SendEventByHouseIndex(place);
  QuestsManager::Instance()->CheckStealableQuest(place);
}

// Takes back only the place's counter; the saved total keeps its value.
void StealManager::RemoveItemStealCount(const StealableItem& item) {
  --TakenCounterOf(item);
}

// The thing itself is hidden as it is taken, which would cut its sound off.
void StealManager::PlayAt(const SoundClip& sound, const Object& source) {
  AudioSource& speaker = *Refs().lootSound;
  speaker.Owner().SetPosition(source.Position());
  speaker.PlayOneShot(sound);
}

}  // namespace morvane
