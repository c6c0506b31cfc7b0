#pragma once

#include <map>
#include <vector>

#include "platform/scene/component.h"
#include "platform/ui/ui_image.h"

namespace morvane {

class ScrollView;

/// Bag models count from 1. Which he owns and wears is shared by all saved games.
inline constexpr int kBagModelCount = 7;
inline constexpr int kVideoBagModel = 7;
int EquippedBagModel();
bool OwnsBagModel(int model);

/// The backpack shop, on its panel.
class InAppPurchaseSite : public Component {
 public:
  /// By model, from model 1. An equip button's first child is its label.
  std::vector<Handle<Object>> bagBuyBtns;
  std::vector<Handle<Object>> bagEquipBtns;
  std::vector<Handle<Object>> bagHighlighters;
  /// The looks of an equip button.
  Plate equippedPlate;
  Plate ownedPlate;
  Handle<ScrollView> bagScrollRect;
  /// By model, for those that money buys.
  std::map<int, int> bagPrices;

  /// Gives a new player the models that are free.
  void SetInitBagPrefs();
  void ActiveBagHighLighter(int bagIndex);
  void EquipBag(int bagIndex);
  void PurchaseBagWithCoins(int bagNo);
  void PurchaseBagThrougRV();
  void CloseWarningSmallBagPanel();

  void OnEnable() override;
  void OnDisable() override;

 private:
  void ManageBagsUI();
  void Grant(int model);
  Routine moneyTextAnimation(int priceToDeduct);
  void EndMoneyAnimation();

  bool isCounting_ = false;
};

}  // namespace morvane
