/*
 * Builds the main menu under one root panel: the thief scene, the top row, the challenge card,
 * four shortcuts and the Play button. Most clicks go straight to HomeScreen methods, while "Saved
 * games" opens the slot panel passed in. What HomeScreen must change later, such as the money
 * plate, the challenge button and the pointing hand, is stored in its fields during the build. The
 * root starts inactive.
 */
#include "core/audio_manager.h"
#include "core/effects/tweeners.h"
#include "core/home_screen.h"
#include "scenes/home/home_parts.h"
#include "scenes/screens/kit.h"

namespace morvane {
namespace {

using namespace anchor;

/// The buttons beside Play, by their place: -2 and -1 to its left, 1 and 2 to its right.
Object& AddShortcut(Object& menu, int place, std::string label, std::string_view icon,
                    Action onClick, const style::Role& role = style::kNavigate) {
  // Places -2, -1, 1 and 2 give x = -515, -315, 315 and 515. Play reaches 193 from the middle and
  // a shortcut is 186 wide, so 29 stays free beside Play and 14 between shortcuts. Place 0 would
  // land on Play itself.
  const float x = glm::sign(place) * 115.0f + place * 200;
  Object& button = AddButton(menu, label, At(kBottom, {x, 22}, {186, 106}),
                             {.role = role, .onClick = std::move(onClick)})
                       .Owner();
  AddPicture(button, icon, CenteredOn(kTop, {0, -16}, {84, 84}));
  // The label is also the button's name, so it may be moved from only here, at its last use.
  AddLabel(button, std::move(label), AlongBottom(14, 30, 10), style::Title(23));
  return button;
}

/// A streak of light that crosses a button's face.
void AddGleam(Object& button) {
  // The face is inset from the button and clips its children. It reaches 386 / 2 - 14 = 179 from
  // the middle, so the gleam, starting at -300, is out of sight until it moves in, and it never
  // spills over the menu.
  Object& face = AddRect(button, "face", Fill({14, 6, 14, 18}));
  face.Get<UiRect>().clipsChildren = true;
  Object& gleam =
      AddPlate(face, "gleam", Centered({48, 200}, {-300, 0}), {.face = {Rgb(0xFFFFFF, 0.25f)}})
          .Owner();
  gleam.SetLocalEuler({0, 0, -20});
  gleam.Add<elfEffect>();
}

void AddPlayButton(Object& menu, HomeScreen& home) {
  Button& play = AddButton(menu, "Play", At(kBottom, {0, 18}, {386, 144}),
                           {.role = style::kGo,
                            .radius = 36,
                            .onClick = Call(home, &HomeScreen::OnPlayGameButtonClick)});
  play.keys = {Key::Enter, Key::Space};
  Object& object = play.Owner();
  // A reference to the button's own plate, so the changes show on it directly. Ringed replaces the
  // whole plate, which is why the lip is set afterwards.
  Plate& plate = *object.Get<UiImage>().plate;
  plate = style::Ringed(plate, style::kGold);
  plate.lip = 11;
  object.Add<PlayButtonTween>();
  AddGleam(object);
  AddPicture(object, "arrow_right", Centered({68, 68}, {-94, 6}));
  AddLabel(object, "Play", Centered({220, 110}, {38, 10}), style::Title(88));
  home.playBtntutPanel = AddPointingHand(object, "playBtntutPanel", {0.86f, 0.55f});
}

void AddChallengeButton(Object& menu, HomeScreen& home) {
  Object& card =
      AddPlate(menu, "challengeButton", At(kBottom, {-476, 168}, {264, 330}), style::kPanel)
          .Owner();
  Object& showcase = AddShowcase(card, AlongTop(18, 196, 16));
  Object& trophy = AddPicture(showcase, "trophy", CenteredOn(kTop, {0, -72}, {116, 116})).Owner();
  auto& breath = trophy.Add<ScaleEffect>();
  breath.scaleMaxValue = 1.1f;
  breath.interval = 0.0015f;
  AddPicture(showcase, "man", At(kBottom, {-66, 4}, {90, 90}));
  AddPicture(showcase, "woman", At(kBottom, {66, 4}, {90, 90}));
  AddPicture(showcase, "girl", At(kBottom, {0, 3}, {78, 78}));
  AddLabel(card, "Family\nchallenge", AlongBottom(20, 86), style::Title(33));
  AddBadge(card, "new");

  // The card is a plain plate with pictures; adding the Button to the card itself makes the whole
  // poster one target.
  home.challengeButton = card.Add<Button>();
  home.challengeButton->sink = 4;
  home.challengeButton->clicked.Add(Call(home, &HomeScreen::OnChallengeButtonClick));
}

void AddTopRow(Object& menu, HomeScreen& home) {
  // The top row steps by 84, a 68 wide button and a gap of 16: Info at 24, Share at 108. The
  // rating prompt puts its own button at 192, so a change of size or step must be made there too.
  constexpr Vec2 kSize{68, 68};
  AddButton(menu, "Info", At(kTopLeft, {24, -20}, kSize),
            {.icon = "info",
             .caption = "Info",
             .onClick = Call(home, &HomeScreen::OnInformationButtonClick)});
  AddButton(
      menu, "Share", At(kTopLeft, {108, -20}, kSize),
      {.icon = "share", .caption = "Share", .onClick = Call(home, &HomeScreen::OnShareBtnClick)});
  home.Credits = AddMoneyPlate(menu, "Credits", At(kTopRight, {-24, -28}, {190, 48}));
  AddPicture(menu, "logo", CenteredOn({0.5f, 0.84f}, {}, {740, 200}));
}

}  // namespace

void AddMainMenu(Object& canvas, HomeScreen& home, Object& slotPanel) {
  Object& menu = AddRect(canvas, "mainMenuPanel");
  // The menu is filled while inactive, and shows once mainMenuPanel is switched on.
  menu.SetActive(false);
  home.mainMenuPanel = menu;

  // HomeScreen's own object serves as director because it lies outside the menu and so stays
  // active while the menu is hidden.
  AddThiefScene(menu, home.Owner());
  AddTopRow(menu, home);
  AddChallengeButton(AddRect(menu, "load"), home);
  // This shortcut bypasses HomeScreen, so the lambda plays the click itself before it shows the
  // panel.
  AddShortcut(menu, -2, "Saved games", "floppy", [show = Show(slotPanel)] {
    PlayClickSound();
    show();
  });
  AddShortcut(menu, -1, "Replay tutorial", "graduate",
              Call(home, &HomeScreen::OnReplayTutorialButtonClick));
  Object& freeCash =
      AddShortcut(menu, 1, "Free cash", "cash", Call(home, &HomeScreen::OnRewardedVideoButtonClick),
                  style::kVideo);
  AddPicture(freeCash, "clapper", At(kTopRight, {-10, -10}, {42, 42}));
  AddShortcut(menu, 2, "More games", "gamepad", Call(home, &HomeScreen::MoreGamesBtnClick));
  AddPlayButton(menu, home);
}

}  // namespace morvane
