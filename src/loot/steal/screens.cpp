/*
 * Draws the inventory, the storage screen and the progress screen from the contents of the loot
 * containers. Each screen resizes its list to the number of stacks, fills the rows in the order of
 * the stacks and binds their buttons to a kind's key. After a change the same opening method runs
 * again, so rows are reused and must be filled and bound anew each time. Showing the inventory or
 * storage pauses the game and hides the HUD, and closing them undoes both.
 */
#include <fmt/core.h>

#include "core/level_manager.h"
#include "core/money.h"
#include "core/referance_manager.h"
#include "loot/in_app_purchase_site.h"
#include "loot/load_gauge.h"
#include "loot/steal_manager.h"
#include "loot/stealable_item.h"
#include "platform/animation/tween.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "services/events.h"

namespace morvane {
namespace {

constexpr int kBagEmptyHint = 25;
constexpr int kNoBagHint = 26;

/// The children of a row. Not every list's rows have all of them.
enum RowPart { kIcon, kName, kQuantity, kButton, kValue };

/// Keeps the rows that are still needed, so that the list stays where it was scrolled to.
void Resize(Object& list, const Template& layout, int rowCount) {
  // Takes surplus rows from the end: going from 5 to 3 removes rows 4 and 3. The kept rows still
  // show their old contents until the caller fills them.
  while (list.ChildCount() > rowCount) {
    Object& surplus = *list.Children().back();
    surplus.SetActive(false);
    // The loop ends on ChildCount, so the row is detached here and does not rely on when Destroy
    // takes effect.
    surplus.SetParent(nullptr);
    surplus.Destroy();
  }
  while (list.ChildCount() < rowCount) layout.Make(&list);
}

void Describe(const Object& row, const Item& stack) {
  row.Child(kIcon).Get<UiImage>().picture = stack.itemIcon;
  row.Child(kName).Get<UiText>().text = stack.itemName;
  row.Child(kQuantity).Get<UiText>().text = fmt::format("x{}", stack.quantity());
}

void Bind(const Object& button, std::function<void()> action) {
  Event<>& clicked = button.Get<Button>().clicked;
  // Rows are reused, so without this a click would also run the actions of earlier fills.
  clicked.Clear();
  clicked.Add(std::move(action));
}

void ShowLoad(Object& bar, const LoadGauge& load) {
  // The last thing put in may take a container over its limit. A load of 12 with a limit of 10 has
  // a share of 1.2 but is drawn as a full bar.
  bar.SetLocalScale({1, std::min(load.Share(), 1.0f), 1});
  bar.Get<UiImage>().color = load.Tint();
}

}  // namespace

void StealManager::ShowHud(bool isShown) {
  const ReferanceManager& refs = Refs();
  refs.mniMap->SetActive(isShown);
  refs.playerControles->SetActive(isShown);
  refs.crossHair->SetActive(isShown);
}

void StealManager::ShowInventoryPanel(bool isShown) {
  const ReferanceManager& refs = Refs();
  if (isShown) {
    // Models count from 1 and the tables from 0, hence the subtraction; a model of 0 would be out
    // of range.
    const int model = EquippedBagModel();
    refs.inventoryPannelBagCapacityText->text =
        fmt::format("CAPACITY: {}L", Loot().newBagCapacity.at(model - 1));
    refs.inventoryBagImg->picture = refs.inventoryBagNo.at(model - 1);
    Level().hileInstrucetionpanel();
  }
  refs.inventoryPanel->SetActive(isShown);
  Level().CallTogglePause(isShown);
  // The HUD is the opposite of the panel, so closing the panel brings the map, controls and cross
  // hair back.
  ShowHud(!isShown);
}

void StealManager::ResizeInventoryList(int rowCount) {
  Resize(*Refs().inventoryButtonParent, Refs().inventoryButtonLayout, rowCount);
}

void StealManager::FillInventoryRow(int index, const Item& stack, RowActions actions) {
  const Object& row = Refs().inventoryButtonParent->Child(index);
  Describe(row, stack);
  // The value of the whole stack, not of one piece: 3 at 40 each show as 120.
  row.Child(kValue).Child(1).Get<UiText>().text = FormatMoney(stack.quantity() * stack.price);
  row.Child(kButton).Child(0).Get<UiText>().text = actions.label;
  Bind(row.Child(kIcon), std::move(actions.info));
  Bind(row.Child(kButton), std::move(actions.main));
}

void StealManager::onInventoryBtnClick() {
  const LootContainer& bag = CurrentBag();
  ResizeInventoryList(bag.KindCount());
  int row = 0;
  for (const Item& stack : bag.Stacks()) {
    FillInventoryRow(row++, stack,
                     {.label = "drop",
                      .info = [this, kind = stack.key] { ShowItemInfo(kind, /*isBag=*/true); },
                      .main = [this, kind = stack.key] { DropStoleItem(kind); }});
  }
  Refs().inventoryTitle->text = "Your bag";
  // An empty bag closes the panel, which also ends the pause. This is how the screen goes away
  // after the last item is dropped.
  ShowInventoryPanel(!bag.IsEmpty());
  if (bag.IsEmpty()) Level().ShowInstruction(kBagEmptyHint);
}

void StealManager::OffBagCapacityAlertPannel() {
  const ReferanceManager& refs = Refs();
  refs.minimapParent->SetActive(true);
  refs.crossHair->SetActive(true);
  refs.bagFullPannel->SetActive(false);
  Level().PlayClick();
}

// Opens the screen and also refreshes it after each move. If both sides are empty it shows a
// dialog and returns before it pauses the game.
void StealManager::StorageBtnClick() {
  const ReferanceManager& refs = Refs();
  if (CurrentBag().IsEmpty() && itemsCarBox.IsEmpty()) return refs.EmptyDiaLog->SetActive(true);
  Level().CallTogglePause(true);
  FillStorageList(*refs.StoragebagbtnParent, /*isBag=*/true);
  FillStorageList(*refs.StorageBoxbtnParent, /*isBag=*/false);
  refs.StoragePannel->SetActive(true);
  ShowHud(false);
  storageFillUps();
}

void StealManager::FillStorageList(Object& list, bool isBag) {
  // BagOrBox takes true for the box, so the flag is turned round here.
  const LootContainer& container = BagOrBox(!isBag);
  Resize(list, Refs().StorageBtnLayout, container.KindCount());
  int index = 0;
  for (const Item& stack : container.Stacks()) {
    const Object& row = list.Child(index++);
    Describe(row, stack);
    row.Child(kButton).Child(0).Get<UiImage>().picture =
        Picture::Named(isBag ? "arrow_right" : "arrow_left");
    Bind(row.Child(kButton), [=, this, kind = stack.key] { OnMoveBtnClick(kind, isBag); });
  }
}

void StealManager::storageFillUps() {
  const LoadGauge bag{CurrentBag().Weight(), maxBagWeight};
  ShowLoad(*Refs().storageBagFill, bag);
  ShowLoad(*Refs().storageBoxFill, {itemsCarBox.Weight(), maxBoxWeight});
  if (bag.IsFull()) events::Send(fmt::format("GP_Bag_{}_Full", currentBag));
}

void StealManager::OnMoveBtnClick(int key, bool isBag) {
  Level().PlayClick();
  if (!isPlayerHaveBag) return Level().ShowInstruction(kNoBagHint);
  // The flag names the source. Passed on unchanged it selects the other side: from the bag it
  // gives the box, and from the box the bag.
  LootContainer& target = BagOrBox(isBag);
  // The last thing may bulge out of it.
  const bool hasRoom = target.Weight() < (isBag ? maxBoxWeight : maxBagWeight);
  if (isBag) events::Send(hasRoom ? "GP_StorageBoxDrop" : "GP_StorageBoxFull");
  if (!hasRoom) return;
  // The item is added to the target only if the source really gave one up, so a stale row cannot
  // create or lose anything.
  if (StealableItem* item = BagOrBox(!isBag).TakeNewest(key)) target.Add(*item);
  StorageBtnClick();
}

void StealManager::OnStorageBackBtnclick() {
  Refs().StoragePannel->SetActive(false);
  ShowHud(true);
  // Moves on this screen change the load of the bag, so its state is checked again on leaving.
  CheckBagFilling();
  Level().CallTogglePause(false);
}

void StealManager::ShowProgress() {
  if (!isShownItemPlaceEmpty) return;
  // A run still in progress is stopped first, or two would fill and move the same rows.
  StopRoutine(screens_.progress);
  screens_.progress = StartRoutine(ListProgress());
}

Routine StealManager::ListProgress() {
  constexpr float kLeadIn = 2;
  constexpr float kStepSeconds = 0.5f;
  constexpr float kOffScreen = 1600;
  co_await Seconds(kLeadIn);
  const ReferanceManager& refs = Refs();
  refs.progressPanel->SetActive(true);
  refs.minimapParent->SetActive(false);
  refs.playerControles->SetActive(false);
  refs.crossHair->SetActive(false);
  refs.progressBarFill->SetLocalScale({0, 1, 1});

  Object& list = *refs.progressContent;
  // Unlike the other lists this one starts from nothing, since each row has to slide in. Equal
  // kinds in two containers get a row each.
  Resize(list, refs.progressItemLayout, 0);
  for (const LootContainer* container :
       {&itemsCarBox, &itemsInBag[0], &itemsInBag[1], &itemsInBag[2], &ShowableItemsBag,
        &itemsCarTrunk[0], &itemsCarTrunk[1]}) {
    for (const Item& stack : container->Stacks()) {
      Describe(refs.progressItemLayout.Make(&list), stack);
    }
  }

  // The grid finds each row its place, and then lets go while they slide there.
  Grid& grid = list.Get<Grid>();
  grid.Arrange();
  // An active grid could pull the rows back to their places while they are being moved.
  grid.SetEnabled(false);
  float delay = 0;
  for (Object* row : list.Children()) {
    const Vec3 place = row->LocalPosition();
    row->SetLocalPosition({kOffScreen, place.y, 0});
    MoveTo(*row, {.to = place, .time = kStepSeconds, .delay = delay, .isLocal = true});
    // Rows start half a second apart. With 4 rows the last starts at 1.5 seconds and arrives at 2,
    // which is also what delay has reached for the wait below.
    delay += kStepSeconds;
  }
  co_await Seconds(delay);
  grid.SetEnabled(true);
  // Without the cast, 250 of 1000 would be 0 in integer division instead of 0.25.
  const float share = static_cast<float>(Level().totalMoney) / totalCashWeHave;
  ScaleTo(*refs.progressBarFill, {.x = share, .time = kStepSeconds, .ease = Ease::Linear});
}

// The children stay attached while they are destroyed, whereas Resize detaches each one first to
// keep its count right.
void StealManager::DeleteChilds(const Object& parent) {
  for (Object* child : parent.Children()) child->Destroy();
}

}  // namespace morvane
