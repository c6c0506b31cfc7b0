/*
 * Fills the HUD and stores its parts in the city's references, through which other code can update
 * them. AddHud needs the player and the player's controls to be in those references already, and
 * it makes the row for the menu buttons before it adds any. Labels for money, level and experience
 * are appended to lists, so that one value can be shown in several places, such as the wallet of a
 * whole screen. The hint banner also runs each frame, to follow what is open.
 */
#include "scenes/screens/hud.h"

#include "platform/storage/data_file.h"
#include "platform/ui/ui.h"
#include "scenes/city/city.h"
#include "scenes/city/city_map.h"
#include "scenes/screens/common_parts.h"
#include "scenes/screens/level_panels.h"
#include "scenes/screens/map_screen.h"
#include "scenes/screens/motion.h"

namespace morvane {
namespace {

using namespace anchor;

/// Wraps the banner round its text, and keeps it clear of the tool bar. Over the full-screen map,
/// which hides the tool bar, it sits lower. It lies over the tutorials' pointers, which it
/// explains, but under any panel that is open, whose buttons it would otherwise hide.
class HintBanner : public Component {
 public:
  HintBanner(Object& underPanels, Object& overPointers)
      : underPanels_(underPanels), overPointers_(overPointers) {}

  void OnAfterFrame() override {
    Object& home = IsPanelOpen() ? *underPanels_ : *overPointers_;
    // Moves only when the home changes, so a settled banner isn't given a new parent each frame.
    if (Owner().Parent() != &home) Owner().SetParent(&home, Keep::LocalPose);
    Place();
  }

 private:
  /// Over the HUD's canvas, which holds the full-screen map.
  static bool IsPanelOpen() {
    bool isOpen = false;
    Ui::Get().openPanels.ForEach([&isOpen](const FreesPointer& panel) {
      isOpen |= panel.Owner().Root().Get<Canvas>().Order() > 0;
    });
    return isOpen;
  }

  void Place() {
    constexpr Vec2 kPadding{104, 26};
    constexpr float kAboveToolBar = 104;
    constexpr float kOverMap = 10;
    constexpr float kTextWidth = 610;
    constexpr float kTextWidthBetweenPedals = 490;
    // The width comes first, because the text wraps to it and so decides the extent. An extent of
    // 400 by 66 gives a banner of 504 by 92.
    Owner().Child(0).Get<UiRect>().size.x =
        Level().isPlayerInCar ? kTextWidthBetweenPedals : kTextWidth;
    Owner().Get<UiRect>().size = Owner().Child(0).Get<UiText>().Extent() + kPadding;
    // Unlike IsPanelOpen, this counts every open panel and the pause. A panel on a canvas of order
    // 0 therefore lowers the banner from 104 to 10 but leaves it over the pointers.
    const bool isPanelOpen = Level().isPaused || Ui::Get().openPanels.Size() > 0;
    Owner().SetLocalPosition({0, isPanelOpen ? kOverMap : kAboveToolBar, 0});
  }

  Handle<Object> underPanels_;
  Handle<Object> overPointers_;
};

void AddStatus(const City& city, Object& parent) {
  constexpr float kLeftEdge = 246;
  ReferanceManager& refs = city.refs;
  Object& status = AddRect(parent, "status");

  UiImage& bar = AddBar(status, "xpBarFiller", At(kTopLeft, {kLeftEdge + 18, -27}, {186, 32}),
                        style::kNavigate);
  // AddBar returns the filler. The number and the star go on the track, so that they don't depend
  // on how far the bar is filled.
  Object& track = *bar.Owner().Parent();
  refs.xpBarFiller.push_back(bar);
  refs.xpNumTxt.push_back(AddLabel(track, "", Fill({14, 0, 4, 0}), style::kCaption));
  Object& star = AddPicture(track, "star", CenteredOn(kLeft, {-12, 2}, {58, 58})).Owner();
  refs.levelNumTxt.push_back(AddLabel(star, "", Fill({8, 8, 8, 2}), style::Title(26)));

  refs.creditsTxt.push_back(
      AddMoneyPlate(status, "creditsTxt", At(kTopLeft, {kLeftEdge, -80}, {204, 46})));
}

void AddBagButton(const City& city) {
  constexpr Plate kRing{.face = style::kActive.face, .radius = Plate::kRound};
  Plate track = style::Tile({style::kWellColor}, Plate::kRound);
  track.shadow = 4;
  Object& bag =
      AddPlate(*city.refs.playerControles, "bag", At(kTopRight, {-16, -140}, {104, 104}), track)
          .Owner();

  // The track is 104 wide, the gauge 98 and the button 76, so 11 units of ring show round the
  // button.
  UiImage& gauge = AddPlate(bag, "bagGauge", Fill(3), kRing);
  gauge.fillMode = UiImage::FillMode::Clockwise;
  gauge.fillAmount = 0;
  Object& button = AddButton(gauge.Owner(), "inventoryButton", Fill(11),
                             {.icon = "backpack", .radius = Plate::kRound})
                       .Owner();
  // Set after AddButton, which would otherwise put a key cap on the bottom edge; the cap goes to
  // the left instead.
  button.Get<Button>().keys = {Key::I};
  AddKeyCap(button, Key::I, kLeft, {-16, -24});
  city.refs.inventoryButton = button;
}

void AddHintBanner(const City& city) {
  for (const DataNode& names : DataNode::Load("hints.json")["sheets"].Items()) {
    // Sheets and their sprites keep the order of the file.
    SpriteSheet& sheet = city.refs.TMSpriteAssets.emplace_back();
    for (const DataNode& name : names.Items())
      sheet.push_back(Picture::Named(name.As<std::string>()));
  }
  // The pivot at the bottom makes the banner grow upwards with its text.
  Object& banner = AddPlate(city.notices, "InstructionPannel", At(kBottom, {}, {}).PivotAt(kBottom),
                            style::kCard)
                       .Owner();
  // Must be the first child: HintBanner measures Child(0).
  AddLabel(banner, "", Centered({610, 92}, {20, 2}), style::kBody.Colored(style::kInk));
  AddBadge(banner, "!");
  AddPicture(banner, "bulb", CenteredOn(kLeft, {14, 4}, {62, 62}));
  banner.Add<HintBanner>(city.hints, city.notices);
  banner.Add<PopIn>();
  banner.SetActive(false);
  city.refs.InstructionPannel = banner;
}

}  // namespace

void AddHud(City& city) {
  ReferanceManager& refs = city.refs;
  Object& top = AddRect(city.hud, "minimapParent");
  refs.minimapParent = top;
  AddStatus(city, top);
  refs.menuButtons = AddRect(top, "menuButtons");

  const MapScreen screen = AddMapScreen(top, "mniMap",
                                        {.picture = Picture::FromAsset(std::string(kCityMapAsset)),
                                         .area = {kCityMapArea.min, kCityMapArea.max},
                                         .surround = kCityMapBackground});
  // Near enough that the pins of neighbours stand apart.
  constexpr float kOpeningZoom = 2.4f;
  screen.map.margin = 42;
  screen.map.SetUsualZoom(kOpeningZoom);
  screen.map.target = refs.FPSplayer;
  refs.mniMap = screen.map.Owner();
  refs.mapPanel = screen.fullScreen;
  refs.toggleSizeInner = screen.open.Owner();
  refs.toggleSizeOuter = screen.close.Owner();
  city.minimap = screen.map;

  refs.pauseBtn = AddMenuButton(city, "pauseBtn", MenuSlot::Pause,
                                {.icon = "pause",
                                 .keys = {Key::Escape},
                                 .onClick = Call(city.level, &LevelManager::PauseBtnClick)})
                      .Owner();
  AddMenuButton(city, "saveBtn", MenuSlot::Save,
                {.icon = "floppy",
                 .caption = "Save",
                 .keys = {Key::K},
                 .onClick = SaveFrom(SaveButton::Hud)});

  AddBagButton(city);
  AddHintBanner(city);
  AddButton(
      top, "hintBtn", At(kTopLeft, {style::kMargin, -300}, {60, 60}),
      {.icon = "bulb", .keys = {Key::L}, .onClick = Call(city.level, &LevelManager::showLocalInc)});
  refs.moneyTextAnimation2 = AddMoneyCount(city.alerts, "moneyTextAnimation2");
}

void AddWallet(const City& city, const Sheet& screen) {
  // Finds the header by name, so the screen must come from AddScreen; a dialog has none. The close
  // button takes 20 + 68 = 88 from the right, and the wallet starts at 110.
  city.refs.creditsTxt.push_back(AddMoneyPlate(*screen.root.FindDescendant("header"), "wallet",
                                               At(kTopRight, {-110, -18}, {204, 48})));
}

Button& AddMenuButton(const City& city, std::string name, MenuSlot slot, ButtonSpec spec) {
  constexpr Vec2 kSize{72, 72};
  // The slot's value is its place from the right: Pause, 0, sits at the margin, and Save, 1, is
  // moved left by one button and one gap.
  const float fromRight = style::kMargin + static_cast<float>(slot) * (kSize.x + style::kGap);
  return AddButton(*city.refs.menuButtons, std::move(name),
                   At(kTopRight, {-fromRight, -style::kGap}, kSize), std::move(spec));
}

}  // namespace morvane
