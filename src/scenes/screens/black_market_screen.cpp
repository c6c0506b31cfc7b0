/*
 * Builds the black market's screen, its prompts and the panels that point a player to a missing
 * tool. The parts depend on the order in AddBlackMarketScreen: the manager must be in refs.BMM
 * first, the catalogue fills its items, the side panel creates the buy button that the prompts
 * attach to, and the pages for locks copy names and pictures from the catalogue. Devices are
 * identified by number throughout, which is also their index in blackMarketItems and gareItms.
 */
#include "scenes/screens/black_market_screen.h"

#include "core/money.h"
#include "loot/black_market.h"
#include "platform/audio/audio_source.h"
#include "platform/storage/data_file.h"
#include "scenes/city/city.h"
#include "scenes/screens/hud.h"
#include "scenes/screens/prompt.h"

namespace morvane {
namespace {

using namespace anchor;

// Used twice: as the side panel's width and, with a margin added, as the space the catalogue
// leaves free on its right.
constexpr float kSideWidth = 430;

/// The second line of a device's card: its price, or that it is owned.
class PriceLine : public Component {
 public:
  explicit PriceLine(int device) : device_(device) {}

  // Reads the manager's state anew after each frame, so a purchase shows on the card without
  // anyone having to notify it.
  void OnAfterFrame() override {
    const BlackMarkeetManager& market = *Refs().BMM;
    std::string& text = Owner().Get<UiText>().text;
    text = market.IsForSale(device_) ? Coins(market.blackMarketItems.at(device_).itemPrice)
                                     : "<sprite=2> <color=#17853A>Owned</color>";
    // Acid bottles are counted, so their number follows whichever text the line already shows.
    // Nothing is added while the count is 0.
    if (device_ == devices::kAcidBottle && market.asidBottlesCount > 0) {
      text += "   <sprite=2> " + std::to_string(market.asidBottlesCount);
    }
  }

 private:
  int device_;
};

// Only the event may be left out, and it is then empty. The one icon serves both the item and its
// map picture.
BlackMarketItem ReadItem(const DataNode& row) {
  row.AllowOnly({"device", "name", "price", "icon", "scroll", "event", "description"});
  const Picture icon = Picture::Named(row["icon"].As<std::string>());
  return {.name = row["name"].As<std::string>(),
          .index = row["device"].As<int>(),
          .itemIcon = icon,
          .itemMapIcon = icon,
          .itemDiscription = row["description"].As<std::string>(),
          .itemPrice = row["price"].As<int>(),
          .purchaseEvent = row.Or<std::string>("event", ""),
          .scrollPosition = row["scroll"].As<float>()};
}

// Writes the card's highlighter into the item, so the item must be stored after this call, not
// before.
Object& AddCard(Object& list, BlackMarketItem& item) {
  Object& card = AddPlate(list, item.name, Fill(), style::kCard).Owner();
  item.itemsHighLighter = AddPlate(card, "highlighter", Fill(), style::kSelectedCard).Owner();
  Object& tile =
      AddPlate(card, "tile", At(kLeft, {10, 2}, {86, 84}), style::Tile(style::kUtility.face))
          .Owner();
  AddImage(tile, "icon", Fill(7), item.itemIcon);
  AddLabel(card, item.name, Fill({110, 10, 10, 54}), style::CardTitle(27));
  UiText& price = AddLabel(card, "", Fill({110, 50, 10, 14}), style::CardTitle(27));
  // PriceLine's texts refer to sprites by number, so adding another picture ahead of this one
  // would shift the check mark.
  price.sprites.push_back(Picture::Named("check"));
  // The component sits on the label's own object because it looks for the UiText on its owner.
  price.Owner().Add<PriceLine>(item.index);
  // Keeps the number and not the item, which is a local of the caller's loop and gone by the time
  // of a click.
  card.Add<Button>().clicked.Add([device = item.index] {
    Level().PlayClick();
    Refs().BMM->CurrentDisplayItem(device);
  });
  return card;
}

void AddCatalogue(Object& body, BlackMarkeetManager& market, ReferanceManager& refs) {
  Object& panel = AddPanel(body, "catalogue", Fill({.right = kSideWidth + style::kMargin}));
  Object& list = AddList(panel, "devices", Fill({14, 14, 14, 20}),
                         {.size = {0, 104}, .gap = {18, 16}, .columns = 2, .margin = 14});
  market.bmScrollRect = list.Parent()->Get<ScrollView>();

  const DataNode table = DataNode::Load("devices.json");
  // Sized up front so that rows may come in any order: each item goes to the slot of its number,
  // while the cards keep the order of the file.
  market.blackMarketItems.resize(devices::kCount);
  refs.gareItms.resize(devices::kCount);
  for (const DataNode& row : table.Items()) {
    BlackMarketItem item = ReadItem(row);
    // A slot in gareItms that already holds a card reveals a device listed twice. The range is
    // tested first, so the slot is read only for a valid number.
    if (item.index < 0 || item.index >= devices::kCount || refs.gareItms[item.index]) {
      row["device"].Fail("is no device's number, or is listed twice");
    }
    refs.gareItms[item.index] = AddCard(list, item);
    market.blackMarketItems[item.index] = item;
  }
  // With strange and repeated numbers refused above, as many cards as devices means that each slot
  // is filled.
  if (list.ChildCount() != devices::kCount) table.Fail("a device is missing");
}

void AddSide(Object& body, BlackMarkeetManager& market) {
  Object& side =
      AddPanel(body, "side", {kBottomRight, kTopRight, anchor::kRight, {}, {kSideWidth, 0}});
  Object& showcase = AddShowcase(side, Fill({18, 20, 18, 336}));
  market.sideItemIcon = AddImage(showcase, "sideItemIcon", Fill(24));
  market.sideItemName = AddLabel(side, "", AlongBottom(270, 56, 18), style::Title(42));
  Object& well = AddPlate(side, "description", AlongBottom(162, 102, 18), style::kWell).Owner();
  market.sideItemDescription = AddLabel(well, "", Fill({16, 4, 16, 4}), style::kBody);
  AddPicture(side, "coin", At(kBottom, {-62, 104}, {48, 48}));
  market.itemPriceTxt = AddLabel(side, "", At(kBottom, {72, 102}, {200, 54}),
                                 style::Title(44).Colored(style::kGold).Aligned(kLeft));

  // The buy button and the purchased plate share this place, so only one of them should show at a
  // time.
  const Layout foot = AlongBottom(20, 76, 18);
  market.itemBuyBtn =
      AddButton(side, "itemBuyBtn", foot,
                {.label = "Buy",
                 .role = style::kGo,
                 .textSize = 42,
                 .keys = {Key::Enter},
                 .onClick = Call(market, &BlackMarkeetManager::BuyBtnClickFromDiscription)})
          .Owner();
  market.itemPruchasedBtn = AddPlate(side, "itemPruchasedBtn", foot, style::kWell).Owner();
  AddLabel(*market.itemPruchasedBtn, "<sprite=2> Purchased", Fill(8), style::Title(36))
      .sprites.push_back(Picture::Named("check"));
}

// Needs AddSide to have run, since it adds a second listener to the buy button made there.
void AddPrompts(Object& screen, BlackMarkeetManager& market) {
  Prompt confirm(screen, "confirmationPanel", "Buy it?", "mask", "");
  confirm.AddChoice("deviceNoBtn",
                    {.label = "No",
                     .keys = {Key::Escape},
                     .onClick = Call(market, &BlackMarkeetManager::BuyDeviceNotConfirmed)});
  confirm.AddChoice("deviceYesBtn",
                    {.label = "Yes",
                     .role = style::kGo,
                     .keys = {Key::Enter},
                     .onClick = Call(market, &BlackMarkeetManager::BuyDeviceConfirmed)});
  market.confirmationPanel = confirm.Root();
  // Fills in the question from the item on display at the time of the click, so one prompt serves
  // all devices. The prompt is captured by value because the local one ends with this function.
  market.itemBuyBtn->Get<Button>().clicked.Add(market, [confirm, &market] {
    const BlackMarketItem& item = market.blackMarketItems.at(market.currentDisplayItem);
    confirm.Picture().picture = item.itemIcon;
    confirm.Message().text = item.name + " for <sprite=0> " + FormatMoney(item.itemPrice) + "?";
  });

  Prompt tooDear(screen, "insufficientMoney", "Not enough", "coin",
                 "You can't afford that yet. Sell some loot at the pawn shop.");
  tooDear.AddChoice("insufficientOkBtn",
                    {.label = "OK",
                     .keys = {Key::Escape},
                     .onClick = Call(market, &BlackMarkeetManager::CloseInsufficientMoneyPanel)});
  // The label takes its sum from LevelManager's constant, so it follows when that constant
  // changes.
  tooDear.AddVideoChoice("marketVideoBtn", "+" + FormatMoney(LevelManager::kVideoCash),
                         [] { Level().RewardWithVideo(CashVideo::BlackMarket); });
  market.insufficientMoney = tooDear.Root();
}

/// Children: the name, the picture.
Object& AddToolTile(Object& row) {
  Object& tile = AddPlate(row, "tool", Fill(), style::kCard).Owner();
  // The name has to be added before the picture: AddRequiredPage reaches them as children 0 and 1.
  AddLabel(tile, "", AlongBottom(12, 28, 6), style::CardTitle(19).Aligned(kCenter));
  AddImage(tile, "icon", Fill({12, 12, 12, 42}));
  return tile;
}

/// A row that keeps its tiles in the middle, however many are shown.
Object& AddToolRow(Object& parent, float fromTop) {
  Object& row = AddRect(parent, "tools", At(kTop, {0, -fromTop}, {0, 140}));
  row.Add<Grid>(Grid::Cells{.size = {140, 140}, .gap = {10, 0}, .columns = 0});
  return row;
}

void AddToolAlertPanel(const City& city) {
  // Four tiles of 140 with gaps of 10 take up 590 of the dialog's 660. A fifth would need 740.
  constexpr int kMostMissing = 4;
  const Sheet dialog = AddDialog(city.panels, "ToolAlertPannel", "Tools needed", {660, 460});
  auto& parts = dialog.root.Add<ToolParentHolderScript>();
  parts.nameofHouse = AddLabel(dialog.body, "", AlongTop(54, 50, 30), style::Title(40));
  AddLabel(dialog.body, "You won't get in without:", AlongTop(106, 34, 30), style::kBody);
  Object& row = AddToolRow(dialog.body, 164);
  // The tiles start without name or picture. ToolParentHolderScript gets them in this order, along
  // with the label for the house.
  for (int tile = 0; tile < kMostMissing; ++tile) parts.toolList.push_back(AddToolTile(row));
  parts.okayButton = AddButton(dialog.body, "toolAlertOkBtn", At(kBottomLeft, {30, 34}, {250, 76}),
                               {.label = "Okay", .keys = {Key::Escape}});
  parts.blackMarketButton =
      AddButton(dialog.body, "toolAlertMarketBtn", At(kBottomRight, {-30, 34}, {334, 76}),
                {.label = "Black Market", .icon = "mask", .role = style::kGo, .keys = {Key::B}});
  city.refs.ToolAlertPannel = dialog.root;
}

constexpr Vec2 kPageSize{620, 440};

/// One page of the panel that a lock shows to a player without its device.
Object& AddRequiredPage(Object& root, std::string name, std::string message,
                        const std::vector<int>& needed, const BlackMarkeetManager& market) {
  // The needed list must not be empty, because the button falls back on its first device. The
  // catalogue must be loaded, because names and pictures are copied from it here.
  Object& page = AddPanel(root, std::move(name), Centered(kPageSize));
  Object& row = AddToolRow(page, 64);
  for (const int device : needed) {
    const Object& tile = AddToolTile(row);
    tile.Child(0).Get<UiText>().text = market.blackMarketItems.at(device).name;
    tile.Child(1).Get<UiImage>().picture = market.blackMarketItems.at(device).itemIcon;
  }
  AddLabel(page, std::move(message), AlongTop(214, 100, 40), style::kBody);
  // Copies the list, which the caller passes as a temporary.
  const auto goShopping = [needed] {
    // Ownership is looked up at the click, not when the page is built. If gloves and a wire cutter
    // are needed and the player has the gloves, the market opens at the wire cutter. If nothing is
    // missing any more, it opens at the first device.
    const auto missing = std::ranges::find_if_not(needed, OwnsDevice);
    Level().HideRequirdDevice();
    Level().PlayerEnterInBlackMarket(missing == needed.end() ? needed.front() : *missing);
  };
  AddButton(page, "requiredMarketBtn", At(kBottom, {0, 34}, {334, 76}),
            {.label = "Black Market",
             .icon = "mask",
             .role = style::kGo,
             .keys = {Key::B},
             .onClick = goShopping});
  // Pages lie on top of each other in the middle of the same root, so each starts hidden and has
  // to be switched on by itself.
  page.SetActive(false);
  return page;
}

void AddRequiredDevicePanel(const City& city) {
  using namespace devices;
  ReferanceManager& refs = city.refs;
  Object& root =
      AddPlate(city.panels, "gareRequidPannel", Fill(), {.face = {style::kDimmed}}).Owner();
  // The dimmed plate fills the screen and catches touches, so that controls behind it can't be
  // used while a page is open.
  root.Get<UiRect>().blocksTouches = true;
  root.SetActive(false);
  refs.gareRequidPannel = root;

  // Gives back a handle, so that each page can be kept in its own field of refs and shown when its
  // lock asks for it.
  const auto add = [&](const char* name, const char* message, const std::vector<int>& needed) {
    return Handle<Object>(AddRequiredPage(root, name, message, needed, *refs.BMM));
  };
  refs.ScrewDriverRequidPannel =
      add("ScrewDriverRequidPannel", "You need a screw driver to open this box.", {kScrewDriver});
  refs.WireCutterRequidPannel =
      add("WireCutterRequidPannel", "You need a wire cutter for these wires.", {kWireCutter});
  refs.glovesWireCutterRequidPannel =
      add("glovesWireCutterRequidPannel",
          "These wires are live: you need gloves and a wire cutter.", {kGloves, kWireCutter});
  refs.HackingDeviceRequidPannel = add(
      "HackingDeviceRequidPannel", "You need a hacking device for this lock.", {kHackingDevice});
  refs.vaultBrekerRequirdPanel =
      add("vaultBrekerRequirdPanel", "Only a vault breaker opens this door.", {kVaultBreaker});
  refs.cardRequirdPanel = add("cardRequirdPanel", "Members only: you need a door key.", {kDoorKey});
  refs.relayDeviceRequidPannel = add(
      "relayDeviceRequidPannel", "You need a relay hack to catch this key's signal.", {kRelayHack});

  // The last two children are shared by all pages.
  Object& title = AddPlate(root, "title", Centered({420, 76}, {0, kPageSize.y / 2}),
                           style::ButtonPlate(style::kActive, 26))
                      .Owner();
  AddLabel(title, "Tool needed", Fill({20, 0, 20, 10}), style::Title(40));
  // The page reaches 310 to the right and 220 up from the centre, which puts this button's centre
  // at (292, 206), just inside the corner.
  AddCloseButton(root, "requiredCloseBtn", Centered({68, 68}, kPageSize / 2.0f - Vec2(18, 14)),
                 Call(city.level, &LevelManager::HideRequirdDevice));
}

}  // namespace

void AddBlackMarketScreen(const City& city) {
  ReferanceManager& refs = city.refs;
  auto& market = city.hub.AddChild("BMM").Add<BlackMarkeetManager>();
  market.SetStartOrder(start_order::kAfterLoad);
  market.gpWeaponsParent = refs.toolParentObj;
  // Has to be set before AddRequiredDevicePanel, which reads the market through refs.
  refs.BMM = market;
  city.level.requidDevices = city.places.Get("bank").devices;

  const Sheet screen = AddScreen(city.panels, "BlackMarkeetPannel", "Black Market", "mask",
                                 Call(city.level, &LevelManager::PlayerOutFromBlackMarket));
  refs.BlackMarkeetPannel = screen.root;
  AddWallet(city, screen);
  // Comes before the panel for locks, whose pages look up their devices with at() and would fail
  // on an empty list.
  AddCatalogue(screen.body, market, refs);
  AddSide(screen.body, market);
  AddPrompts(screen.root, market);
  refs.BMButton =
      AddMenuButton(city, "marketBtn", MenuSlot::Market,
                    {.icon = "mask",
                     .caption = "Market",
                     .keys = {Key::B},
                     .onClick = Call(city.level, &LevelManager::PlayerEnterInBlackMarket,
                                     devices::kLockPicks)})
          .Owner();
  AddToolAlertPanel(city);
  AddRequiredDevicePanel(city);
}

}  // namespace morvane
