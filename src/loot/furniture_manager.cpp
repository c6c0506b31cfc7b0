/*
 * Keeps which furniture is owned in one table, bughtedProducts, and shows it in the house and on
 * the catalogue tiles. Start pieces, purchases, saved games and old preferences all change that
 * table and then call UpdateFurniture, which carries it over to the scene. A purchase runs from a
 * tile through the shared detail panel and the confirmation to BuyItem, and the panel is then
 * drawn afresh.
 */
#include "loot/furniture_manager.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/level_manager.h"
#include "core/money.h"
#include "core/referance_manager.h"
#include "platform/storage/preferences.h"
#include "platform/ui/control.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_text.h"

namespace morvane {
namespace {

// Pairs of category and product. Each must exist in Items, because ByDefultOnItems looks it up
// with at(), which throws otherwise.
constexpr std::pair<int, int> kStartProducts[] = {{0, 0}, {0, 3}, {1, 0}, {2, 1}, {3, 1}};

// The values of this enum and the next are child indexes, so their order must match the children
// of the tile and of the detail panel.
enum TilePart { kTileName, kTilePrice, kTileOwnedMark };
enum DetailPart { kPicture, kName, kPrice, kDescription, kBuyButton };

FurnitureManager& Furniture() {
  return *FurnitureManager::Instance();
}

std::string PriceText(const ProductInfo& info) {
  return FormatMoney(info.price) + "C";
}

void ShowHudBesideSite(bool isShown) {
  Refs().minimapParent->SetActive(isShown);
  // The crosshair stays active and only turns transparent.
  Refs().crossHair->Get<UiRect>().alpha = isShown ? 1 : 0;
}

}  // namespace

// Goes through categories, then products, in rising order; an empty category is passed over. As a
// template defined here, it can be called only from this file.
void FurnitureManager::ForEachProduct(auto visit) const {
  for (int category = 0; category < std::ssize(Items); ++category) {
    for (int product = 0; product < std::ssize(Items[category].Items); ++product) {
      visit(category, product);
    }
  }
}

// Gives both tables the shape of Items, with null pieces and nothing owned. The other methods
// index them by the bounds of Items, so this must run first and Items must not grow afterwards.
void FurnitureManager::OnCreate() {
  for (const ProductItems& category : Items) {
    Products.emplace_back(category.Items.size());
    bughtedProducts.emplace_back(category.Items.size());
  }
}

void FurnitureManager::ByDefultOnItems() {
  for (const auto& [category, product] : kStartProducts) {
    bughtedProducts.at(category).at(product) = true;
  }
  UpdateFurniture();
}

void FurnitureManager::UpdateFurniture() {
  ForEachProduct([this](int category, int product) {
    const bool isOwned = bughtedProducts[category][product];
    // A piece stays null until PutProductReferance has handed it over; its tile is marked all the
    // same.
    if (const Handle<Object> piece = Products[category][product]) piece->SetActive(isOwned);
    UiFurniturePanel->Child(category).Child(product).Child(kTileOwnedMark).SetActive(isOwned);
  });
}

void FurnitureManager::OpenFurnitureSite() {
  Refs().FurniturePannel->SetActive(true);
  ShowHudBesideSite(false);
}

void FurnitureManager::ExitFromSite() {
  ShowHudBesideSite(true);
}

// Money equal to the price is enough. The at() calls also check both indexes before the unchecked
// lookups that follow.
void FurnitureManager::BuyItem(int catagory, int product) {
  LevelManager& level = Level();
  const int price = Items.at(catagory).Items.at(product).price;
  if (!bughtedProducts[catagory][product] && level.totalMoney >= price) {
    level.totalMoney -= price;
    level.isMoneyChange = true;
    bughtedProducts[catagory][product] = true;
    itemDeleverd->SetActive(true);
    level.UpdateMoney();
  }
  UpdateFurniture();
}

// Product 1 of category 2 is written as "2_1|1" when owned and as "2_1|0" when not.
std::vector<std::string> FurnitureManager::ToRecord() const {
  std::vector<std::string> record;
  ForEachProduct([&](int category, int product) {
    record.push_back(
        fmt::format("{}_{}|{}", category, product, bughtedProducts[category][product] ? 1 : 0));
  });
  return record;
}

// Replaces the whole table: a piece without an entry becomes unowned, even one that came with the
// house. The bar in the key keeps product 1 from matching an entry for product 10, such as
// "2_10|1".
void FurnitureManager::Restore(const std::vector<std::string>& record) {
  ForEachProduct([&](int category, int product) {
    const std::string key = fmt::format("{}_{}|", category, product);
    bughtedProducts[category][product] = std::ranges::any_of(record, [&](const std::string& entry) {
      return entry.starts_with(key) && entry != key + "0";
    });
  });
  UpdateFurniture();
}

// These keys join the two indexes without a separator, as in "21" for product 1 of category 2.
// That is unambiguous only while both are single digits.
void FurnitureManager::LoadData() {
  ForEachProduct([this](int category, int product) {
    bughtedProducts[category][product] =
        Preferences::Get().Int(fmt::format("{}{}", category, product)) == 1;
  });
  UpdateFurniture();
}

void ProductDetial::OnStart() {
  Object& tile = Owner();
  // Both indexes must be set before Info() is called, and moving the tile among its siblings
  // changes which product it sells.
  Catagory = tile.Parent()->SiblingIndex();
  product = tile.SiblingIndex();
  tile.Get<Button>().clicked.Add(*this, [this] { ShowProduct(); });
  tile.Get<UiImage>().picture = Info().PuductImage;
  tile.Child(kTileName).Get<UiText>().text = Info().ProductName;
  tile.Child(kTilePrice).Get<UiText>().text = PriceText(Info());
}

void ProductDetial::ShowProduct() {
  const Object& panel = *ProductDetialPanel;
  const bool isOwned = Furniture().bughtedProducts.at(Catagory).at(product);
  panel.Child(kPicture).Get<UiImage>().picture = Info().PuductImage;
  panel.Child(kPicture).Child(0).SetActive(isOwned);
  panel.Child(kName).Get<UiText>().text = Info().ProductName;
  panel.Child(kPrice).Get<UiText>().text = PriceText(Info());
  panel.Child(kDescription).Get<UiText>().text = Info().Discrption;
  panel.Child(kBuyButton).SetActive(!isOwned);

  Event<>& buy = panel.Child(kBuyButton).Get<Button>().clicked;
  // All tiles that share the panel also share its button. Without the clearing, one click would
  // also ask about the products shown before.
  buy.Clear();
  buy.Add(*this, [this] { ShowConfirmation(); });
}

void ProductDetial::ShowConfirmation() {
  Level().PlayClick();
  if (Level().totalMoney < Info().price) return Furniture().moneyWarning->SetActive(true);
  confirmButton->clicked.Clear();
  // Set afresh for the same reason: the button must buy only the product now asked about.
  // ShowProduct comes after BuyItem so that the panel shows the new ownership.
  confirmButton->clicked.Add(*this, [this] {
    confirmation->SetActive(false);
    Furniture().BuyItem(Catagory, product);
    ShowProduct();
  });
  confirmation->SetActive(true);
}

const ProductInfo& ProductDetial::Info() const {
  return Furniture().Items.at(Catagory).Items.at(product);
}

// Shows nothing for 1 second, then five dot steps of 0.5 seconds, so the home page appears after
// 3.5 seconds.
Routine OpenFurnitureHomePage::Load() {
  constexpr float kBlankSeconds = 1;
  constexpr float kStepSeconds = 0.5f;
  Object& loadingPage = Owner().Child(0);
  Object& homePage = Owner().Child(1);
  loadingPage.SetActive(false);
  homePage.SetActive(false);
  co_await Seconds(kBlankSeconds);

  loadingPage.SetActive(true);
  for (const float fill : {0.5f, 1.0f, 0.0f, 0.5f, 1.0f}) {
    dots->fillAmount = fill;
    co_await Seconds(kStepSeconds);
  }
  loadingPage.SetActive(false);
  homePage.SetActive(true);
}

void PutProductReferance::OnStart() {
  for (Object* piece : Owner().Children()) {
    const std::string& name = piece->Name();
    // The characters become numbers by subtracting '0', so "21" goes to Products[2][1] and the
    // rest of the name is ignored. A name that is too short or names no product throws.
    Furniture().Products.at(name.at(0) - '0').at(name.at(1) - '0') = piece;
  }
  // Once all are handed over, shows or hides the new pieces by what is owned.
  Furniture().UpdateFurniture();
}

}  // namespace morvane
