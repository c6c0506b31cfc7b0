#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/save_record.h"
#include "core/singleton.h"
#include "loot/loot_container.h"
#include "platform/audio/sound.h"

namespace morvane {

class ShowbaleItemInfo;

/// Owns the loot: what the player has taken, where it lies and what he has sold. Each feature below
/// is implemented in loot/steal/<feature>.cpp, and keeps its own state in a struct.
class StealManager : public Singleton<StealManager> {
 public:
  static constexpr int kBagCount = 3;
  static constexpr int kTrunkCount = 2;

  // The containers, and taking things: containers.cpp

  struct ItemSpec {
    int price = 0;
    int weight = 0;
  };

  /// By kind.
  std::vector<ItemSpec> itemSpecs;
  /// By bag model, from model 1.
  std::vector<int> newBagCapacity;
  /// What each of the bags holds, and the box, in units of weight.
  int maxBagWeight = 0;
  int maxBoxWeight = 30;
  /// In things.
  std::array<int, kTrunkCount> carTunkMaxWaight{4, 5};

  std::array<LootContainer, kBagCount> itemsInBag;
  LootContainer itemsCarBox;
  std::array<LootContainer, kTrunkCount> itemsCarTrunk;
  /// The hands.
  LootContainer ShowableItemsBag;
  /// The unique keys of what was sold, and of the cash that was taken.
  std::vector<std::string> allSold;

  /// The bag that he carries, or last carried. The others lie on car seats.
  int currentBag = 0;
  bool isPlayerHaveBag = true;
  bool isPlayerHoldCarBox = false;
  /// The hands hold nothing large.
  bool isShownItemPlaceEmpty = true;
  /// The kind that was last taken in hand.
  int shownItemKey = 0;

  void OnStart() override;
  void OnFrame() override;
  void OnAfterFrame() override;

  /// Puts it into the hands or the current bag, room or not. `isItemStole` tells a theft from the
  /// rebuilding of a saved game.
  void StealItem(StealableItem& item, bool isItemStole);
  LootContainer& CurrentBag() { return itemsInBag.at(currentBag); }
  bool HasRoomFor(int weight) const;
  /// Tells the player that something did not fit into his bag.
  void ReportFullBag();
  /// Applies the equipped bag model. Unless `recal`, the backpack shop is told too.
  void SetBagCapcity(bool recal);
  /// Refreshes the gauge round the inventory button.
  void CheckBagFilling();
  void CheckAllFilling(bool isinternal);
  /// The first two bags are both nearly full.
  bool isBagFull() const;
  void removeDimonds();

  /// These count kinds; the first and the last are 0 while he carries no bag.
  int ItemsInBage() const;
  int ItemsInShowableItemBag() const { return ShowableItemsBag.KindCount(); }
  int TotalItemsInCarBox() const;
  /// Whether he has anything to sell. A number that is no trunk's counts none.
  bool isStealanyThing(int trunkNumber) const;

  /// Null for a key that names nothing, or something that is gone.
  static StealableItem* GetGameobjectFromUniqueKey(std::string_view key);
  void AddItemStealCount(const StealableItem& item, bool isItemStole);
  void RemoveItemStealCount(const StealableItem& item);
  void PlayAt(const SoundClip& sound, const Object& source);

  // Trunks and drops: drops.cpp

  void DropAndPlaceItemInCar(int trucnkNumber);
  /// Lets go of what the hands hold.
  void DropItemWithCrowbarbtn();
  /// Drops one thing of that kind from the bag.
  void DropStoleItem(int key);

  // The pawn shop and the item viewer: selling.cpp

  Handle<ShowbaleItemInfo> showableItemInfo;
  /// The large thing that lies on the pawn shop's desk.
  Handle<StealableItem> showableItemInPawn;
  /// No large thing is on offer at this moment.
  bool SellDoorIsOpen = true;

  /// Opens or refreshes the list of what he can sell, and closes it when that is nothing.
  void OnSaleBtnClickPawnShop();
  /// Opens the viewer with an offer for one kind.
  void SaleBtnclick(int key, bool isBox);
  /// Sells one thing. `isRV` pays the bonus for a video.
  void saleFromPanal(int key, bool isBox, bool isRV);
  void SellForRewarded(int key, bool isBox);
  void PlaceShowAbleItemInPawnShop();
  void ThingPlacedOnTable(StealableItem& item);
  /// Opens the viewer with no offer.
  void ShowItemInfo(int key, bool isBag);
  /// Closes the viewer.
  void onBackBtnClick();
  /// Counts an amount up on screen, and then pays it.
  void callMoneyAnimationCorotine(int TotalAmount);
  void AddSoldItemInCouter(int counterIndex, bool isCash);

  // The inventory, storage-box and progress screens: screens.cpp

  /// The money that fills the progress bar.
  int totalCashWeHave = 67500;

  void onInventoryBtnClick();
  void OffBagCapacityAlertPannel();
  void StorageBtnClick();
  /// Moves one thing from the bag into the box, or else back.
  void OnMoveBtnClick(int key, bool isBag);
  void OnStorageBackBtnclick();
  void ShowProgress();
  static void DeleteChilds(const Object& parent);

  // Restocking: restocking.cpp

  float SoldItemFromHousePersent(int index) const;
  bool CanScadualHouse(int house_index, int persent) const;
  /// On entering a place: restocks it when that is due, or else tells what is left in it. The flags
  /// belong to the place's entry trigger.
  void RestoreHouse(int houseNumber, int index, bool& isHouseRestored,
                    bool& sessionIsActiveForRestore);

  // Saving and loading: saving.cpp

  /// The record that this city started from. The garage keeps the cars' looks in it.
  SaveableItems1 savedData;

  /// The one way to save the game. An autosave shows nothing unless it fails. False if it failed,
  /// and in a family challenge, which saves nothing.
  bool SaveData(bool isAutosave);
  /// Reads the current slot and rebuilds the world from it.
  void LoadData();

 private:
  // containers.cpp
  void TakeInHands(StealableItem& item);
  void ReportExpensiveItem(const StealableItem& item);
  /// Shows the carrying arms and arms the trunks, or the reverse.
  void SetHandsFull(bool areFull);
  /// The pulse of the pawn shop's map icon, which says that it is time to sell.
  static void SetMapIconPulse(bool isOn);

  // drops.cpp
  /// Null when the hands are empty.
  StealableItem* HeldItem() const;
  void LayInTrunk(StealableItem& item, int trunkNumber);
  /// Hands it over to physics, where it is.
  static void Release(StealableItem& item);
  void DropToGround(StealableItem& item);

  // selling.cpp
  struct Selling {
    /// The kind on offer.
    std::optional<int> currentSellId;
    bool canRotateinfoObjectParent = false;
    float reviewWaitingTimer = 0;
    bool showOneTimeReviewPannel = false;
    /// Amounts that are being counted up. A save holds them, as it holds what they were paid for.
    int moneyOnItsWay = 0;
  } selling_;
  LootContainer& BagOrBox(bool isBox) { return isBox ? itemsCarBox : CurrentBag(); }
  bool CanSellFromBox() const { return isPlayerHoldCarBox && TotalItemsInCarBox() > 0; }
  void EndVisit();
  /// The rows of the sell list, from what the bag and the box hold. False when there are none.
  bool FillSellList();
  void OpenViewer(const StealableItem& item, int quantity);
  /// Books the sale and does away with the thing. Returns what it fetched.
  int Sell(StealableItem& item, bool isRV);
  void SellFromDesk(bool isRV);
  void SellFromStack(int key, bool isBox, bool isRV);
  void TurnViewer();
  void AdvanceReviewTimer();
  Routine moneyTextAnimation3(int amount);
  Routine moneyTextAnimation(int lastAmt, int newAmt);

  // screens.cpp
  struct Screens {
    RoutineId progress{};
  } screens_;
  /// What the buttons of a row of the inventory panel do.
  struct RowActions {
    std::string label;
    std::function<void()> info;
    std::function<void()> main;
  };
  /// The minimap, the controls and the crosshair, which make way for a panel.
  static void ShowHud(bool isShown);
  /// Opens or closes the inventory panel, pausing play while it is open.
  static void ShowInventoryPanel(bool isShown);
  static void ResizeInventoryList(int rowCount);
  static void FillInventoryRow(int index, const Item& stack, RowActions actions);
  void FillStorageList(Object& list, bool isBag);
  void storageFillUps();
  Routine ListProgress();

  // restocking.cpp
  void Restock(int houseNumber, int index);
  Routine SendInstruction(int i);

  // saving.cpp
  SaveableItems1 Gather() const;
  void ExtractValues(const SaveableItems1& save);
  void RebuildContainers(const SaveableItems1& save);
  void DiractFillCarBox(StealableItem& item);
  void DiractFillCarTrunk(StealableItem& item, int trunkNumber);
  void LoadHouseInfo();
  /// Says in the failure panel why a save failed.
  void ExplainFailure(const std::exception& error) const;
  /// Shows the answer to a save by hand.
  Routine checkAdloaded(Handle<Object> answer);
  /// Those that succeeded in this city.
  int savesMade_ = 0;
};

/// The running city's loot. Throws in a scene without any.
inline StealManager& Loot() {
  return *StealManager::Instance();
}

}  // namespace morvane
