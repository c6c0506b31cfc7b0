/*
 * Builds the screens that deal with loot: inventory, item viewer, storage box, progress, bag and
 * seat prompts, the scan and the house purchase. The builders lay out panels and row templates and
 * store them in the reference manager or in HouseItemScan, which fill and switch them during play.
 * Small components keep what must stay current, such as the wallet, the marked row and the
 * progress amounts, by reading the state after each frame. AddInventory must run before AddViewer,
 * which attaches a component to the inventory's list. Rows are addressed by child index, so the
 * order in which their parts are added matters.
 */
#include "scenes/screens/loot_screens.h"

#include "core/money.h"
#include "loot/house_item_scan.h"
#include "loot/steal_manager.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "scenes/city/city.h"
#include "scenes/screens/prompt.h"

namespace morvane {
namespace {

using namespace anchor;

// Shared by the viewer, the bag card and the inventory list's offset, so that the three stay in
// line when it changes.
constexpr float kViewerWidth = 400;
// Rows are 88 high with 8 between them, so with the margin of 10 they start at 10, 106, 202 and so
// on.
constexpr Grid::Cells kRows{.size = {0, 88}, .gap = {0, 8}, .margin = 10};
constexpr Plate kIconTile = style::Tile({Rgb(0xD8F0FF), Rgb(0x9CD0FA)}, 14);

/// A strip of that width, as high as its parent, `fromRight` from its right edge.
Layout Column(float fromRight, float width) {
  // Both anchors lie on the parent's right edge, one at the bottom and one at the top, so the
  // height follows the parent and the 0 adds nothing to it. Column(0, 400) touches the right edge;
  // Column(400 + kGap, 520) stands to its left with kGap between them.
  return {kBottomRight, kTopRight, anchor::kRight, {-fromRight, 0}, {width, 0}};
}

/// The children that all rows begin with: the icon, the name and the quantity.
void StartRow(Object& row, float nameWidth) {
  // The parts become children 0, 1 and 2, and what a row adds of its own starts at 3.
  // MarksViewedRow reads the name as child 1, so a part put in front of it would break the
  // marking.
  MakeRect(row, Centered({}));
  row.Add<UiImage>(style::kCard);
  AddPlate(row, "icon", At(kLeft, {10, 3}, {68, 68}), kIconTile);
  AddLabel(row, "", At(kLeft, {88, 17}, {nameWidth, 32}), style::CardTitle(27));
  AddLabel(row, "", At(kLeft, {88, -13}, {80, 28}), style::CardTitle(24).Colored(style::kOnCard));
}

// Adds the button as child 3 and the value as child 4; inside the value, the coin is child 0 and
// the amount child 1. The icon is made a button as well, and neither button has a handler here,
// since this is a template that is bound row by row.
void BuildInventoryRow(Object& row) {
  StartRow(row, 250);
  row.Child(0).Add<Button>();
  AddButton(row, "rowBtn", At(anchor::kRight, {-12, 3}, {112, 60}),
            {.label = "sell", .role = style::kGo});
  Object& value = AddRect(row, "value", At(anchor::kRight, {-130, -13}, {124, 30}));
  AddPicture(value, "coin", At(kLeft, {}, {28, 28}));
  AddLabel(value, "", Fill({.left = 34}), style::CardTitle(27));
}

// The same row serves the bag's list and the box's, with the button as child 3.
void BuildStorageRow(Object& row) {
  StartRow(row, 260);
  AddButton(row, "moveBtn", At(anchor::kRight, {-12, 3}, {68, 62}),
            {.icon = "arrow_right", .role = style::kNavigate});
}

/// Shows the wallet as it is, while the HUD waits for the end of the visit.
class LiveWallet : public Component {
 public:
  void OnAfterFrame() override { Owner().Get<UiText>().text = FormatMoney(Level().totalMoney); }
};

/// Marks the row of the kind that the viewer shows: the one that bears the viewer's name.
class MarksViewedRow : public Component {
 public:
  explicit MarksViewedRow(UiText& viewerName) : viewerName_(viewerName) {}

  // Every row's plate is set afresh after each frame, so rows that come and go need no
  // bookkeeping, and all fall back to the plain card once the viewer is hidden. The match is by
  // the displayed name, so rows whose names read the same are marked together.
  void OnAfterFrame() override {
    const bool isViewing = viewerName_->Owner().IsActiveInWorld();
    for (int row = 0; row < Owner().ChildCount(); ++row) {
      Object& rowObject = Owner().Child(row);
      const bool isViewed =
          isViewing && rowObject.Child(kRowName).Get<UiText>().text == viewerName_->text;
      rowObject.Get<UiImage>().plate = isViewed ? style::kSelectedCard : style::kCard;
    }
  }

 private:
  static constexpr int kRowName = 1;
  Handle<UiText> viewerName_;
};

/// The viewer lies beside the list, which stays in reach. On its own it dims what is behind it.
class ViewerBackdrop : public Component {
 public:
  // Decided once per opening: the inventory must be active before the viewer is shown, or the
  // viewer counts as alone, dims the city and blocks touches to all that lies behind it.
  void OnEnable() override {
    const bool isAlone = !Refs().inventoryPanel->IsActive();
    Owner().Get<UiRect>().blocksTouches = isAlone;
    Owner().Get<UiImage>().SetEnabled(isAlone);
    // The camera draws only while the viewer is shown, which spares its render target the rest of
    // the time.
    camera->SetEnabled(true);
  }
  void OnDisable() override {
    // The camera belongs to another object, which may be gone before this one is disabled, for
    // example when the scene is taken down.
    if (camera) camera->SetEnabled(false);
  }

  Handle<Camera> camera;
};

// The list and the bag card split the body, and the card takes the very column that the viewer
// uses. The title is built empty, and its label is found by name in the header so that it can be
// set later.
void AddInventory(const City& city) {
  ReferanceManager& refs = city.refs;
  // The first call is the one that the viewer's own cross makes, so the viewer is dealt with
  // before the inventory screen itself.
  const auto close = [] {
    Loot().onBackBtnClick();
    Level().InventoryBackBtnClick();
  };
  const Sheet sheet = AddScreen(city.panels, "inventoryPanel", "", "money_bag", close);
  Object& header = *sheet.root.FindDescendant("header");
  refs.inventoryTitle = header.FindDescendant("label")->Get<UiText>();
  AddMoneyPlate(header, "wallet", At(kTopRight, {-110, -18}, {204, 48})).Owner().Add<LiveWallet>();

  refs.inventoryPanel = sheet.root;
  refs.inventoryButtonParent =
      AddList(sheet.body, "inventoryButtonParent", Column(kViewerWidth + style::kGap, 520), kRows);
  refs.inventoryButtonLayout = Template("inventoryRow", BuildInventoryRow);

  Object& card = AddPlate(sheet.body, "bagCard", Column(0, kViewerWidth), style::kPanel).Owner();
  Object& showcase = AddShowcase(card, AlongTop(18, 380, 18));
  refs.inventoryBagImg = AddImage(showcase, "inventoryBagImg", Fill(60));
  refs.inventoryPannelBagCapacityText = AddLabel(card, "", AlongTop(416, 50, 18), style::Title(38));
  AddLabel(card, "Choose something from the list.", AlongTop(476, 60, 18), style::kBody);
}

/// The viewer's model turns far below the city, before a camera of its own that looks down on it
/// from above its front.
Picture CreateTurntable(ReferanceManager& refs) {
  // The eye is 1.1 up and 1.72 in front, about 2.04 from the spot. At 28 degrees and with a square
  // target it takes in about 1 unit there, which is the room that a model has. The far clip of 5
  // keeps the city, 400 above, out of the picture.
  constexpr Vec3 kSpot{0, -400, 0};
  constexpr Vec3 kEye{0, 1.1f, 1.72f};
  constexpr int kPixels = 512;
  Object& stage = World::Get().Create("viewerStage");
  stage.SetPosition(kSpot);
  refs.InfoObjectParent = stage.AddChild("InfoObjectParent");
  refs.InfoObjectParent->AddChild("viewerModel").Add<MeshRenderer>();

  Object& eye = stage.AddChild("infoPanelCamera");
  // The eye must be in place before LookAt, which turns it from where it stands. The stage was
  // moved first for the same reason: kSpot is a world position, kEye one relative to the stage.
  eye.SetLocalPosition(kEye);
  eye.LookAt(kSpot);
  auto& camera = eye.Add<Camera>();
  // Off until ViewerBackdrop switches it on.
  camera.SetEnabled(false);
  camera.clear = CameraClear::Color;
  // A clear background lets the showcase show through around the model.
  camera.backgroundColor = kClear;
  camera.fieldOfView = 28;
  camera.farClip = 5;
  camera.target = Texture::CreateTarget(kPixels, kPixels);
  refs.infoPanelCamera = camera;
  return Picture(camera.target);
}

// For labels that start empty and are to be found by a name of their own.
UiText& AddNamedLabel(Object& parent, std::string name, const Layout& layout,
                      const TextStyle& style) {
  UiText& label = AddLabel(parent, "", layout, style);
  label.Owner().SetName(std::move(name));
  return label;
}

/// The price, and beneath it, plainly apart, what the player has: neither reads as the other.
void AddPriceLines(Object& card, ReferanceManager& refs) {
  constexpr float kCaptionWidth = 130;
  // Puts the caption at 30 to 160 from the left and returns the layout for its value, which starts
  // where the caption ends and runs to 360 in the card's 400. The lines are 34 high, at 190 and
  // 226 from the bottom, so the upper one ends at 260, just under the showcase's edge at 266.
  const auto addLine = [&](std::string caption, float fromBottom) {
    const TextStyle captions = style::kBody.Colored(style::kOnPanel).Aligned(kLeft);
    AddLabel(card, std::move(caption), At(kBottomLeft, {30, fromBottom}, {kCaptionWidth, 34}),
             captions);
    return At(kBottomLeft, {30 + kCaptionWidth, fromBottom}, {200, 34});
  };
  AddNamedLabel(card, "price", addLine("Price", 226),
                style::Title(30).Colored(style::kGold).Aligned(kLeft));
  Object& wallet = AddRect(card, "wallet", addLine("You have", 190));
  AddPicture(wallet, "coin", At(kLeft, {2, 0}, {26, 26}));
  refs.infoPannelCashText = AddNamedLabel(wallet, "infoPannelCashText", Fill({.left = 34}),
                                          style::Title(24).Aligned(kLeft));
}

void AddViewer(const City& city) {
  ReferanceManager& refs = city.refs;
  const Picture model = CreateTurntable(refs);
  Object& root = AddPlate(city.panels, "InfoPanel", Fill(), {.face = {style::kDimmed}}).Owner();
  // Hidden before ViewerBackdrop is added, since that uses its camera as soon as it is enabled,
  // and the camera is handed over only after the component exists.
  root.SetActive(false);
  root.Add<ViewerBackdrop>().camera = refs.infoPanelCamera;
  refs.InfoPanel = root;

  Object& card =
      AddPanel(AddRect(root, "body", Fill({20, 108, 20, 20})), "viewer", Column(0, kViewerWidth));
  card.Get<UiImage>().plate = style::Ringed(style::kPanel, style::kGold);
  Object& showcase = AddShowcase(card, Fill({16, 16, 16, 266}));
  AddImage(showcase, "model", Fill({0, 50, 0, 0}), model);
  UiText& name = AddNamedLabel(showcase, "name", AlongTop(10, 48, 82), style::Title(34));
  // The list comes from AddInventory. The component goes on the content object because it walks
  // its own children, the rows.
  refs.inventoryButtonParent->Add<MarksViewedRow>(name);
  Object& count =
      AddPlate(showcase, "count", At(kTopLeft, {10, -10}, {66, 48}), style::kWell).Owner();
  AddNamedLabel(count, "quantity", Fill(4), style::Title(30).Colored(style::kGold));
  AddCloseButton(showcase, "viewerCloseBtn", At(kTopRight, {-10, -8}, {56, 56}),
                 Call(*refs.stealManager, &StealManager::onBackBtnClick));

  AddImage(AddPlate(showcase, "tile", At(kBottomLeft, {10, 10}, {56, 56}), kIconTile).Owner(),
           "icon", Fill(4));
  AddPriceLines(card, refs);

  // The two sell buttons are stacked from the bottom: 22 to 94, then 112 to 184, below the price
  // lines that start at 190. Neither gets a handler here.
  refs.sellButtonPawn =
      AddButton(card, "sellButtonPawn", AlongBottom(112, 72, 18),
                {.label = "SELL", .role = style::kGo, .keys = {Key::Enter, Key::X}});
  refs.sell2xButton = AddButton(card, "sell2xButton", AlongBottom(22, 72, 18),
                                {.label = "SELL", .role = style::kVideo});
  Object& video = refs.sell2xButton->Owner();
  // Child 0 is the label, as a button with a label and no icon begins with it. Its left inset of
  // 64 makes room for the clapper, which takes 16 to 60.
  video.Child(0).Get<UiRect>().SetLayout(Fill({64, 3, 12, 9}));
  AddPicture(video, "clapper", At(kLeft, {16, 3}, {44, 44}));
  AddBadge(video, "+50%").SetLocalPosition({-34, 8, 0});
}

// What the caller has to store for one side: the grid that receives the rows, and the filling that
// shows how full that side is.
struct StorageSide {
  Object& list;
  Object& bar;
};

// `left` is a fraction of the body's width: 0 gives the left half and 0.5 the right. Each side is
// kGap narrower than its half and centred in it, so half a gap remains at either edge and a whole
// one between the two.
StorageSide AddStorageSide(Object& body, std::string name, std::string title, float left) {
  Object& side =
      AddPlate(body, "side", {{left, 0}, {left + 0.5f, 1}, kCenter, {}, {-style::kGap, 0}},
               style::kPanel)
          .Owner();
  AddLabel(side, std::move(title), AlongTop(12, 48), style::Title(36));
  // The track is 92 shorter than the side and its middle lies 22 lower, which leaves 46 + 22 = 68
  // above and 46 - 22 = 24 below, the same insets as the list beside it. It ends at 58 from the
  // left, and the list starts at 70.
  Object& track =
      AddPlate(side, "track", {kBottomLeft, kTopLeft, kLeft, {18, -22}, {40, -92}}, style::kWell)
          .Owner();
  // The filling's pivot is at the bottom, so that scaling its height makes it rise from there.
  return {
      AddList(side, std::move(name), Fill({70, 68, 18, 24}), kRows),
      AddPlate(track, "fill", Fill(6).PivotAt(kBottom), {.face = {kWhite}, .radius = 8}).Owner()};
}

void AddStorage(const City& city) {
  ReferanceManager& refs = city.refs;
  const Sheet sheet = AddScreen(city.panels, "StoragePannel", "Storage box", "storage_box",
                                Call(*refs.stealManager, &StealManager::OnStorageBackBtnclick));
  const StorageSide bag = AddStorageSide(sheet.body, "StoragebagbtnParent", "Bag", 0);
  const StorageSide box = AddStorageSide(sheet.body, "StorageBoxbtnParent", "Box", 0.5f);
  refs.StoragePannel = sheet.root;
  refs.StoragebagbtnParent = bag.list;
  refs.storageBagFill = bag.bar;
  refs.StorageBoxbtnParent = box.list;
  refs.storageBoxFill = box.bar;
  refs.StorageBtnLayout = Template("storageRow", BuildStorageRow);

  const Prompt empty(city.panels, "EmptyDiaLog", "Empty", "storage_box",
                     "There is nothing in your bag or in the box.");
  empty.AddWayBack("emptyOkBtn", "OK");
  refs.EmptyDiaLog = empty.Root();
}

/// Says what an empty list would leave unsaid, and how far the money is from the goal.
class ProgressNotes : public Component {
 public:
  ProgressNotes(UiText& emptyNote, UiText& amounts) : emptyNote_(emptyNote), amounts_(amounts) {}

  // Runs on the panel's root, so it goes on while the note itself is hidden and can bring it back
  // when the list becomes empty.
  void OnAfterFrame() override {
    emptyNote_->Owner().SetActive(Refs().progressContent->ChildCount() == 0);
    amounts_->text = FormatMoney(Level().totalMoney) + " / " + FormatMoney(Loot().totalCashWeHave);
  }

 private:
  Handle<UiText> emptyNote_;
  Handle<UiText> amounts_;
};

void AddProgress(const City& city) {
  ReferanceManager& refs = city.refs;
  const Sheet sheet = AddDialog(city.panels, "progressPanel", "Your progress", {900, 620});
  Grid::Cells cells = kRows;
  // Two columns, with the same gap of 8 across as between the rows. kRows itself stays as it is
  // for the other lists.
  cells.columns = 2;
  cells.gap.x = cells.gap.y;
  refs.progressPanel = sheet.root;
  refs.progressContent = AddList(sheet.body, "progressContent", Fill({24, 56, 24, 130}), cells);
  refs.progressItemLayout = Template("progressRow", [](Object& row) { StartRow(row, 290); });

  UiImage& bar =
      AddBar(sheet.body, "progressBarFill", At(kBottomLeft, {76, 50}, {540, 40}), style::kActive);
  // With the pivot on the left, a change of the filling's horizontal scale leaves its left end in
  // place. The track clips it, so nothing sticks out past the track's ends.
  bar.Owner().Get<UiRect>().SetLayout(Fill(3).PivotAt(kLeft));
  Object& track = *bar.Owner().Parent();
  track.Get<UiRect>().clipsChildren = true;
  refs.progressBarFill = bar.Owner();
  UiText& amounts = AddLabel(track, "", Fill({0, 0, 0, 2}), style::Title(24));
  // The note hangs two levels above the content. As a child of the content it would count in
  // ChildCount, so the list would never seem empty, and it would take up a grid cell.
  UiText& emptyNote =
      AddLabel(*refs.progressContent->Parent()->Parent(),
               "Nothing stolen yet. What you carry in your bags, the box, your hands and the car "
               "trunks is listed here.",
               Centered({600, 120}), style::kBody.Colored(style::kOnPanel));
  sheet.root.Add<ProgressNotes>(emptyNote, amounts);
  AddLabel(sheet.body, "Sell the loot listed here to save up for the house.",
           At(kBottomLeft, {86, 94}, {520, 30}), style::kBody);
  // The coin and the house overlap the ends of the track, which runs from 76 to 616: the coin
  // covers 30 to 86 and the house 602 to 670.
  AddPicture(sheet.body, "coin", At(kBottomLeft, {30, 42}, {56, 56}));
  AddPicture(sheet.body, "house", At(kBottomLeft, {602, 38}, {68, 68}));
  AddButton(sheet.body, "progressOkBtn", At(kBottomRight, {-28, 34}, {170, 72}),
            {.label = "OK",
             .role = style::kGo,
             .keys = {Key::Enter, Key::Escape},
             .onClick = Call(city.level, &LevelManager::ProgressPannelOkBtnClick)});
}

void AddBagFullPrompt(const City& city) {
  const Action close = Call(*city.refs.stealManager, &StealManager::OffBagCapacityAlertPannel);
  // Closes the alert before it opens the offer, and holds its own copy of `close`, as the local
  // one is gone by then.
  const auto goShopping = [close] {
    close();
    Level().OnOpenNewOfferbtnClick1();
  };
  const Prompt prompt(city.panels, "bagFullPannel", "Bag full", "backpack",
                      "That does not fit. Sell your loot at the pawn shop, or get a bigger bag.");
  prompt.AddChoice("bagFullOkBtn",
                   {.label = "OK", .keys = {Key::Escape, Key::Enter}, .onClick = close});
  prompt.AddChoice("biggerBagBtn",
                   {.label = "Bigger bag", .role = style::kGo, .onClick = goShopping});
  city.refs.bagFullPannel = prompt.Root();
}

/// Asks what to do at a seat. Every answer closes it.
class SeatPrompt {
 public:
  SeatPrompt(const City& city, const std::string& name, std::string_view picture, std::string text)
      : prompt_(city.panels, name, "On the seat", picture, std::move(text)) {
    // Leaving without an answer still calls DecideContolesShow, so that the level can settle which
    // controls to show.
    AddCloseButton(prompt_.Dialog(), name + "Close", Closing([] { Level().DecideContolesShow(); }));
  }

  Object& Root() const { return prompt_.Root(); }

  // An answer with a key is taken as the main one and gets the kGo role; one without keys gets
  // kNavigate. In the storage box's prompt, "Put loot in" has Enter and "Carry it" has none.
  void Add(std::string name, std::string label, Action action, std::vector<Key> keys = {}) const {
    prompt_.AddChoice(std::move(name), {.label = std::move(label),
                                        .role = keys.empty() ? style::kNavigate : style::kGo,
                                        .keys = keys,
                                        .onClick = Closing(std::move(action))});
  }

 private:
  // Hides first, so that an action which opens a panel, even this one, is not undone. It captures
  // the hiding and the action but not `this`, since the SeatPrompt is a local that is gone before
  // the first click.
  Action Closing(Action action) const {
    return [hide = Hide(Root()), action] {
      hide();
      action();
    };
  }

  Prompt prompt_;
};

// One prompt for each thing that a seat can hold: a bag, the storage box, or nothing.
void AddSeatPrompts(const City& city) {
  LevelManager& level = city.level;
  const SeatPrompt bag(city, "DropBagPannel", "backpack", "Swap your bag for this one?");
  bag.Add("swapBagBtn", "Swap bags", Call(level, &LevelManager::RepcaleBag), {Key::Enter});
  city.refs.DropBagPannel = bag.Root();

  const SeatPrompt box(city, "pickPannel", "storage_box", "Your storage box is here.");
  box.Add("pickBoxBtn", "Carry it", Call(level, &LevelManager::pickBox, false));
  box.Add("putItemsBtn", "Put loot in", Call(level, &LevelManager::PutItemsInBox), {Key::Enter});
  city.refs.pickPannel = box.Root();

  const SeatPrompt empty(city, "DropPannel", "car", "What do you want to put here?");
  empty.Add("seatBagBtn", "The bag", Call(level, &LevelManager::DropBag));
  empty.Add("seatBoxBtn", "The box", Call(level, &LevelManager::DropBox), {Key::Enter});
  city.refs.DropPannel = empty.Root();
}

// Child 0 is the tile, which holds the icon, and child 1 is the name.
void BuildScanRow(Object& row) {
  MakeRect(row, Centered({}));
  row.Add<UiImage>(style::kCard);
  row.Add<PopIn>();
  AddImage(AddPlate(row, "tile", At(kLeft, {10, 3}, {46, 46}), kIconTile).Owner(), "icon", Fill(2));
  AddLabel(row, "", Fill({68, 0, 12, 6}), style::CardTitle(26));
}

// One page of the scan dialog. The picture sits 50 above the middle and the text 110 below it,
// which leaves 30 between them.
Object& AddScanState(Object& body, std::string name, std::string_view picture, std::string text) {
  Object& state = AddRect(body, std::move(name));
  AddPicture(state, picture, Centered({200, 200}, {0, 50})).Owner().Add<Pulse>(0.12f, 0.6f);
  AddLabel(state, std::move(text), Centered({520, 60}, {0, -110}), style::Title(36));
  return state;
}

}  // namespace

void AddLootScreens(const City& city) {
  AddInventory(city);
  AddViewer(city);
  AddSeatPrompts(city);
  AddStorage(city);
  AddProgress(city);
  AddBagFullPrompt(city);
}

// HouseItemScan is created first, as the handlers need it and the parts are stored in its fields.
// The searching page, the empty result and the list share one body and are stored apart, so that
// each can be switched separately.
void AddScanScreen(const City& city) {
  auto& scan = city.hub.Add<HouseItemScan>();
  Object& button =
      AddButton(*city.refs.playerControles, "scanGamplayBtn", At(kTopRight, {-32, -276}, {72, 72}),
                {.icon = "scan",
                 .caption = "Scan",
                 .role = style::kNavigate,
                 .keys = {Key::C},
                 .onClick = Call(scan, &HouseItemScan::OnScanBtnClicked)})
          .Owner();
  button.Add<PopIn>();
  button.SetActive(false);
  scan.scanGamplayBtn = button;
  scan.scanBtnAdIcon = AddPlate(button, "scanBtnAdIcon", CenteredOn(kTopLeft, {2, -2}, {36, 36}),
                                style::Tile(style::kVideo.face, 10))
                           .Owner();
  AddPicture(*scan.scanBtnAdIcon, "clapper", Fill(5));

  const Sheet sheet = AddDialog(city.panels, "scanPanel", "Worth taking", {620, 580});
  scan.scanPanel = sheet.root;
  scan.scanSearchPanel = AddScanState(sheet.body, "scanSearchPanel", "scan", "Searching...");
  scan.scanItemNotFoundPanel =
      AddScanState(sheet.body, "scanItemNotFoundPanel", "money_bag", "Nothing is left here.");
  scan.scanItemPanel = AddRect(sheet.body, "scanItemPanel", Fill({24, 54, 24, 28}));
  scan.scanContent = AddList(*scan.scanItemPanel, "scanContent", Fill(),
                             {.size = {0, 62}, .gap = {0, 6}, .margin = 10});
  scan.scanItemPrefab = Template("scanRow", BuildScanRow);
  scan.scanPanelCloseBtn =
      AddCloseButton(sheet, "scanPanelCloseBtn", Call(scan, &HouseItemScan::CloseScnnedItemPanel))
          .Owner();
}

// OnBuyHouseMainBtnClick serves both ways: the HUD button passes true to open the offer, and
// closeOffer passes false.
void AddBuyHouseScreen(const City& city) {
  ReferanceManager& refs = city.refs;
  LevelManager& level = city.level;
  refs.HouseBuyBtn =
      AddButton(*refs.minimapParent, "HouseBuyBtn", At(kBottom, {0, 200}, {320, 80}),
                {.label = "Buy house",
                 .icon = "house",
                 .role = style::kGo,
                 .keys = {Key::H},
                 .onClick = Call(level, &LevelManager::OnBuyHouseMainBtnClick, true)})
          .Owner();
  refs.HouseBuyBtn->SetActive(false);

  const Action closeOffer = Call(level, &LevelManager::OnBuyHouseMainBtnClick, false);
  const Prompt offer(city.panels, "houseInfoPanel", "For sale", "house",
                     "A home with a garden on a quiet lane, with room for the whole family.");
  AddCloseButton(offer.Dialog(), "houseCloseBtn", closeOffer);
  offer.AddChoice("housePurchaseBtn", {.label = Coins(LevelManager::kHousePrice),
                                       .role = style::kGo,
                                       .keys = {Key::Enter},
                                       .onClick = Call(level, &LevelManager::BuyBtnPannel)});
  refs.houseInfoPanel = offer.Root();

  const Prompt outcome(city.panels, "HouseInfo", "The house", "house", "");
  Button& okay = outcome.AddWayBack("houseOkBtn", "OK");
  // Added to what the way back does already. After a purchase it closes the offer too; otherwise
  // the offer is left as it is, and the player can try again.
  okay.clicked.Add([closeOffer] {
    if (Level().IshouseBaught) closeOffer();
  });
  outcome.AddVideoChoice("houseVideoBtn", "+" + FormatMoney(LevelManager::kVideoCash),
                         [] { Level().RewardWithVideo(CashVideo::House); });
  refs.HouseInfo = outcome.Root();
}

}  // namespace morvane
