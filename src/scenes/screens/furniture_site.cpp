/*
 * Reads the product table into a FurnitureManager and builds the shop's screen from the result.
 * Reading comes first, because the home page makes its tabs, shelves and tiles by walking the
 * manager's items. The dialogs are built once and every tile is handed the same ones, so opening
 * another product reuses the same objects. Closing the screen goes through global lookups instead
 * of captured state.
 */
#include "scenes/screens/furniture_site.h"

#include "core/effects/relays.h"
#include "loot/furniture_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/storage/data_file.h"
#include "scenes/city/city.h"
#include "scenes/models/catalogue.h"
#include "scenes/screens/hud.h"
#include "scenes/screens/prompt.h"

namespace morvane {
namespace {

using namespace anchor;

/// The dialogs that all tiles share.
struct Checkout {
  // A tile activates the root of this sheet, which brings up the body with it.
  Sheet detail;
  Object& detailParts;
  Object& confirmation;
  Button& confirmButton;
};

// Keeps the products in the order of the table. The picture isn't in the row: the row names a
// model, and the catalogue supplies its icon.
ProductItems ReadCategory(const DataNode& row, Catalogue& catalogue) {
  ProductItems category{.CatagoryName = row["name"].As<std::string>()};
  for (const DataNode& product : row["products"].Items()) {
    category.Items.push_back(
        {.price = product["price"].As<int>(),
         .PuductImage = Picture(catalogue.Icon(product["model"].As<std::string>())),
         .ProductName = product["name"].As<std::string>(),
         .Discrption = product["text"].As<std::string>()});
  }
  return category;
}

Object& AddOwnedMark(Object& parent) {
  Object& mark = AddPicture(parent, "check", CenteredOn(kTopRight, {-12, -10}, {52, 52})).Owner();
  // AddPicture names the object after its picture, "check"; the new name is the same on the tiles
  // and in the dialog.
  mark.SetName("ownedMark");
  return mark;
}

Checkout AddCheckout(Object& screen) {
  const Sheet detail = AddDialog(screen, "productDialog", "Take a look", {820, 440});
  Object& parts = AddRect(detail.body, "ProductDetialPanel", Fill({30, 62, 30, 38}));
  AddOwnedMark(AddPlate(parts, "picture", At(kLeft, {}, {340, 340}), style::kCard).Owner());
  // Rows of the right-hand column, measured down from the top. The parts are 820 - 60 = 760 wide,
  // so the 340 picture and these 396 lines leave a gap of 24.
  const auto line = [](float fromTop, float height) {
    return At(kTopRight, {0, -fromTop}, {396, height});
  };
  // The three labels share one name and start blank, so only their order tells them apart:
  // heading, price in gold, then description, although the description is placed above the price.
  AddLabel(parts, "", line(0, 56), style::Title(40));
  AddLabel(parts, "", line(190, 56), style::Title(44).Colored(style::kGold));
  AddLabel(parts, "", line(64, 116), style::kBody);
  AddButton(parts, "productBuyBtn", line(262, 76),
            {.label = "Buy", .role = style::kGo, .textSize = 40, .keys = {Key::Enter}});
  AddCloseButton(detail, "productCloseBtn", Hide(detail.root));

  const Prompt confirm(screen, "furnitureConfirmation", "Order it?", "couch",
                       "We deliver at once, to any room.");
  confirm.AddWayBack("furnitureNoBtn", "No");
  return {detail, parts, confirm.Root(),
          confirm.AddChoice("furnitureYesBtn",
                            {.label = "Yes", .role = style::kGo, .keys = {Key::Enter}})};
}

void AddNotices(Object& screen, FurnitureManager& furniture) {
  const Prompt delivered(screen, "itemDeleverd", "Delivered!", "truck",
                         "It is in your house already. Go and have a look.");
  delivered.AddWayBack("deliveredOkBtn", "OK");
  // The sound plays whenever the prompt is activated, with no further call.
  delivered.Root().Add<AudioSource>(LoadSound("cash_register")).playOnEnable = true;
  furniture.itemDeleverd = delivered.Root();

  const Prompt tooDear(screen, "moneyWarning", "Not enough", "coin", "You can't afford that yet.");
  tooDear.AddWayBack("moneyWarningOkBtn", "OK");
  furniture.moneyWarning = tooDear.Root();
}

void AddTile(Object& shelf, const ProductInfo& info, const Checkout& checkout) {
  Object& tile = AddPlate(shelf, info.ProductName, Fill(), style::kCard).Owner();
  AddLabel(tile, "", AlongTop(22, 40, 10), style::CardTitle(26).Aligned(kCenter));
  AddLabel(tile, "", AlongBottom(22, 46, 10), style::Title(36).Colored(style::kGold));
  AddOwnedMark(tile);
  // Binds to the dialog object itself, not to `checkout`, which is a temporary that is gone by the
  // time of a click.
  tile.Add<Button>().clicked.Add([&dialog = checkout.detail.root] {
    Level().PlayClick();
    dialog.SetActive(true);
  });
  auto& product = tile.Add<ProductDetial>();
  product.ProductDetialPanel = checkout.detailParts;
  product.confirmation = checkout.confirmation;
  product.confirmButton = checkout.confirmButton;
}

void AddTab(Object& tabs, const std::string& label, Object& shelf) {
  const auto open = [&shelf] {
    Level().PlayClick();
    // The shelves' parent holds nothing but shelves, so this opens one and closes the rest.
    for (Object* other : shelf.Parent()->Children()) other->SetActive(other == &shelf);
  };
  Object& tab = AddButton(tabs, label + " tab", Fill(),
                          {.label = label,
                           .role = shelf.IsActive() ? style::kActive : style::kUtility,
                           .onClick = open})
                    .Owner();
  auto& look = tab.Add<Changeimage>();
  look.clicked = style::ButtonPlate(style::kActive);
  look.UnClicked = style::ButtonPlate(style::kUtility);
}

void AddHomePage(Object& site, FurnitureManager& furniture, const Checkout& checkout) {
  constexpr int kTilesAcross = 5;
  Object& page = AddRect(site, "homePage", Fill(24));
  Object& tabs = AddRect(page, "tabs", AlongTop(0, 72));
  // One column per category keeps the tabs on a single row.
  tabs.Add<Grid>(Grid::Cells{.size = {0, 72},
                             .gap = {style::kGap, 0},
                             .columns = static_cast<int>(furniture.Items.size())});
  Object& shelves =
      AddPlate(page, "UiFurniturePanel", Fill({.top = 90, .bottom = 6}), style::kWell).Owner();
  furniture.UiFurniturePanel = shelves;

  for (const ProductItems& category : furniture.Items) {
    Object& shelf = AddRect(shelves, category.CatagoryName, {kLeft, anchor::kRight});
    shelf.Add<Grid>(Grid::Cells{
        .size = {0, 380}, .gap = {style::kGap, 0}, .columns = kTilesAcross, .margin = 18});
    // Only the first shelf starts open. This must come before AddTab, which reads the shelf's
    // state to colour its tab.
    shelf.SetActive(shelf.SiblingIndex() == 0);
    for (const ProductInfo& info : category.Items) AddTile(shelf, info, checkout);
    AddTab(tabs, category.CatagoryName, shelf);
  }
}

UiImage& AddLoadingPage(Object& site) {
  Object& page = AddRect(site, "loadingPage");
  AddPicture(page, "couch", Centered({200, 200}, {0, 90}));
  AddLabel(page, "Connecting...", Centered({500, 50}, {0, -50}), style::Title(40));
  return AddBar(page, "dots", Centered({300, 30}, {0, -110}), style::kNavigate);
}

}  // namespace

void AddFurnitureSite(const City& city, const DataNode& table, Catalogue& catalogue) {
  auto& furniture = city.hub.Add<FurnitureManager>();
  for (const DataNode& row : table.Items()) furniture.Items.push_back(ReadCategory(row, catalogue));

  const auto close = [] {
    Level().PlayClick();
    Refs().FurniturePannel->SetActive(false);
    FurnitureManager::Instance()->ExitFromSite();
  };
  const Sheet screen =
      AddScreen(city.panels, "FurniturePannel", "Furniture Online", "couch", close);
  city.refs.FurniturePannel = screen.root;
  AddWallet(city, screen);

  Object& site = AddPanel(screen.body, "site", Fill());
  site.Add<OpenFurnitureHomePage>().dots = AddLoadingPage(site);
  // The dialogs hang on the root, not the body, so that they cover the header too.
  AddHomePage(site, furniture, AddCheckout(screen.root));
  AddNotices(screen.root, furniture);
}

}  // namespace morvane
