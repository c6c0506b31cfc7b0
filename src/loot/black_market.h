#pragma once

#include <string>
#include <vector>

#include "loot/devices.h"
#include "platform/kits/first_person/usable.h"
#include "platform/scene/component.h"
#include "platform/ui/picture.h"

namespace morvane {

class Button;
class ScrollView;
class UiImage;
class UiText;

/// Tells the player what he has bought, in any shop.
void ShowPurchaseInfo(const std::string& goods, const Picture& picture);

/// One device of the catalogue.
struct BlackMarketItem {
  std::string name;
  int index = 0;
  Picture itemIcon;
  /// Stands for it among the tools that a place needs.
  Picture itemMapIcon;
  std::string itemDiscription;
  int itemPrice = 0;
  /// Its selection frame in the list.
  Handle<Object> itemsHighLighter;
  /// What a purchase sends to analytics, if anything.
  std::string purchaseEvent;
  /// Where the list stands while it is selected, from 0 at the bottom to 1 at the top.
  float scrollPosition = 0;
};

/// Sells the thief's tools, and alone knows which of them he owns. It sits on an object that is
/// always active, so that what a loaded game owns is unlocked without a visit.
class BlackMarkeetManager : public Component {
 public:
  /// How many flags a saved game holds.
  static constexpr int kFlagCount = 50;

  /// By device number.
  std::vector<BlackMarketItem> blackMarketItems;
  Handle<UiText> sideItemName;
  Handle<UiImage> sideItemIcon;
  Handle<UiText> sideItemDescription;
  Handle<UiText> itemPriceTxt;
  Handle<ScrollView> bmScrollRect;
  /// The tool bar. Child 0 of each slot is its lock.
  Handle<Object> gpWeaponsParent;
  Handle<Object> confirmationPanel;
  Handle<Object> insufficientMoney;
  Handle<Object> itemBuyBtn;
  Handle<Object> itemPruchasedBtn;
  std::vector<bool> DeviceBoughted = std::vector<bool>(kFlagCount);
  int asidBottlesCount = 0;
  int currentDisplayItem = 0;

  void OnStart() override;

  /// False once it is owned, unless it is sold by the piece.
  bool IsForSale(int device) const;
  bool CanAfford(int device) const;
  void CurrentDisplayItem(int i);
  void ShowSelectedHighLighter(int selecteditem);
  void BuyBtnClickFromDiscription();
  void BuyDeviceConfirmed();
  void BuyDeviceNotConfirmed();
  void CloseInsufficientMoneyPanel();
  /// Brings the tool bar and the hands into line with what is owned.
  void UpdateUI();

 private:
  const BlackMarketItem& Shown() const { return blackMarketItems.at(currentDisplayItem); }
  void AnnouncePurchase(const BlackMarketItem& item) const;
  void CheckForBox(int i) const;
  Routine moneyTextAnimation(int priceToDeduct);

  RoutineId moneyCount_{};
};

/// The dealer, through whom the black market is entered on foot.
class BlackMarkeet : public Component, public Usable {
 public:
  void PickUpItem() override;
};

/// The parts of the panel that a ToolAlert fills.
class ToolParentHolderScript : public Component {
 public:
  Handle<UiText> nameofHouse;
  /// Children of each: the name of a tool, its picture.
  std::vector<Handle<Object>> toolList;
  Handle<Button> okayButton;
  Handle<Button> blackMarketButton;
};

/// A zone at the entrance of a place, which stops a player who lacks the tools for it and lists
/// them. Its object has one of tags::kLockedPlaces.
class ToolAlert : public Component {
 public:
  std::string name;
  /// The place's id on the map.
  std::string houseCodes;
  /// The device at which the black market opens.
  int blackMarketIndex = 0;

  void OnTriggerEnter(Collider& other) override;
  void CloseToolAlert();
  void OpenBlackMarket(int index);

 private:
  void ShowMissingTools();
};

}  // namespace morvane
