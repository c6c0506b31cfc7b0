/*
 * Builds the backpack shop: its menu button, its screen with a card for each bag model, and its
 * two notices. Models are numbered from 1, while the lists of capacities, pictures, highlighters
 * and buttons start at 0, so model n is found at n - 1 in each. LoadModels has to fill the
 * capacities, pictures and prices before AddCard reads them. The clicks themselves are handled by
 * InAppPurchaseSite.
 */
#include <fmt/core.h>

#include <algorithm>

#include "core/money.h"
#include "loot/in_app_purchase_site.h"
#include "loot/steal_manager.h"
#include "platform/storage/data_file.h"
#include "scenes/city/city.h"
#include "scenes/screens/hud.h"
#include "scenes/screens/loot_screens.h"
#include "scenes/screens/prompt.h"

namespace morvane {
namespace {

using namespace anchor;

void LoadModels(const City& city, InAppPurchaseSite& shop) {
  const DataNode table = DataNode::Load("loot/bags.json");
  // The loops over the models index the lists up to kBagModelCount, so the table must have exactly
  // that many rows.
  if (table.Items().size() != kBagModelCount) table.Fail("expected seven bags");
  int model = 1;
  for (const DataNode& row : table.Items()) {
    row.AllowOnly({"litres", "picture", "price"});
    // Rows are appended, so a model sits at its number minus one only if these lists were empty
    // before.
    city.refs.stealManager->newBagCapacity.push_back(row["litres"].As<int>());
    city.refs.inventoryBagNo.push_back(Picture::Named(row["picture"].As<std::string>()));
    // Prices are keyed by model, and a bag without one gets no entry. BuyButton takes that gap to
    // mean that the bag is paid for with a video.
    if (row.Has("price")) shop.bagPrices[model] = row["price"].As<int>();
    ++model;
  }
}

ButtonSpec BuyButton(InAppPurchaseSite& shop, int model) {
  if (!shop.bagPrices.contains(model)) {
    return {.label = "FREE",
            .icon = "clapper",
            .role = style::kVideo,
            .onClick = Call(shop, &InAppPurchaseSite::PurchaseBagThrougRV)};
  }
  return {.label = Coins(shop.bagPrices.at(model)),
          .role = style::kGo,
          .onClick = Call(shop, &InAppPurchaseSite::PurchaseBagWithCoins, model)};
}

// Has to be called in order of model, because the highlighter and both buttons are appended to the
// shop's lists.
Object& AddCard(const City& city, InAppPurchaseSite& shop, Object& list, int model) {
  const int litres = city.refs.stealManager->newBagCapacity.at(model - 1);
  const Layout button = AlongBottom(18, 62, 16);
  Object& card = AddPlate(list, fmt::format("bag{}L", litres), {}, style::kCard).Owner();
  shop.bagHighlighters.emplace_back(
      AddPlate(card, "highlight", Fill(), style::kSelectedCard).Owner());

  Object& showcase = AddShowcase(card, Fill({14, 14, 14, 90}));
  AddImage(showcase, "picture", Fill({70, 12, 10, 12}), city.refs.inventoryBagNo.at(model - 1));
  AddLabel(showcase, fmt::format("{}L", litres), At(kLeft, {10, 0}, {84, 50}), style::Title(40));

  shop.bagBuyBtns.emplace_back(
      AddButton(card, fmt::format("buyBag{}", model), button, BuyButton(shop, model)).Owner());
  // Takes the same place on the card as the buy button, so only one of the two should be visible
  // at a time.
  shop.bagEquipBtns.emplace_back(
      AddButton(card, fmt::format("equipBag{}", model), button,
                {.label = "EQUIP", .onClick = Call(shop, &InAppPurchaseSite::EquipBag, model)})
          .Owner());
  return card;
}

void AddNotices(const City& city, InAppPurchaseSite& shop) {
  const Prompt smaller(city.alerts, "warningForSmallerBag", "Too small", "warning",
                       "That bag is smaller than the one you are wearing.");
  smaller.AddChoice("smallerBagOkBtn",
                    {.label = "OK",
                     .keys = {Key::Escape},
                     .onClick = Call(shop, &InAppPurchaseSite::CloseWarningSmallBagPanel)});
  city.refs.warningForSmallerBag = smaller.Root();

  const Prompt bought(city.alerts, "purchaseInfoPanel", "It's yours!", "backpack", "");
  // The message is left empty here, so the text has to be set through purchaseInfoPanel.
  bought.AddWayBack("purchaseOkBtn", "OK");
  city.refs.purchaseInfoPanel = bought.Root();
}

}  // namespace

void AddBackpackShop(const City& city) {
  ReferanceManager& refs = city.refs;
  const auto openShop = [] {
    Level().OnCart_GameScreen();
    Level().OnOpenNewOfferbtnClick1();
  };
  AddMenuButton(city, "shopBtn", MenuSlot::Shop,
                {.icon = "backpack", .caption = "Shop", .keys = {Key::P}, .onClick = openShop});

  const Sheet sheet = AddScreen(city.panels, "NewCreaditsPanel", "Backpacks", "backpack",
                                Call(city.level, &LevelManager::OnCloseNewOfferBtnClick));
  refs.NewCreaditsPanel = sheet.root;
  AddWallet(city, sheet);

  auto& shop = sheet.root.Add<InAppPurchaseSite>();
  shop.ownedPlate = style::ButtonPlate(style::kNavigate);
  shop.equippedPlate = style::kLockedCard;
  LoadModels(city, shop);
  Object& list = AddList(sheet.body, "bagParent", Fill(),
                         {.size = {0, 246}, .gap = {14, 14}, .columns = 4, .margin = 14});
  // The list lies inside the object that scrolls, hence the step up to its parent.
  shop.bagScrollRect = list.Parent()->Get<ScrollView>();

  // The cards stand in order of size, which is not the order of the models.
  const std::vector<int>& litres = refs.stealManager->newBagCapacity;
  for (int model = 1; model <= kBagModelCount; ++model) {
    // Counts the smaller bags among the models added so far, which is the new card's place among
    // the cards already there. With 20, 50 and 30 litres, the third card finds one smaller bag and
    // moves to index 1, between the other two. Looking at later models too would give places that
    // do not exist yet.
    const auto smaller = std::count_if(litres.begin(), litres.begin() + model,
                                       [&](int other) { return other < litres[model - 1]; });
    AddCard(city, shop, list, model).SetSiblingIndex(static_cast<int>(smaller));
  }
  AddNotices(city, shop);
}

}  // namespace morvane
