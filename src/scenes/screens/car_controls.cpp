/*
 * Builds what the player sees and presses while driving: arrows, speed display, radio, reset,
 * assists and the way out, plus the popup for a wrecked car. Most of it hangs under one object,
 * CarControles, which starts hidden, so a single switch shows or hides it together. The assists
 * dialog and the repair popup are added to the city's panels instead and do not depend on that
 * switch. Arrow presses are collected in one shared input, from which the cars read.
 */
#include "scenes/screens/car_controls.h"

#include "core/money.h"
#include "platform/audio/audio_source.h"
#include "scenes/city/city.h"
#include "scenes/screens/prompt.h"
#include "scenes/screens/touch_controls.h"
#include "vehicles/dashboard.h"
#include "vehicles/player_car.h"

namespace morvane {
namespace {

using namespace anchor;
using Arrows = InputControleForVoskVehacle;

void AddArrows(const City& city, Object& controls) {
  auto& input = city.hub.Add<Arrows>();
  // Reports both press and release, so that the input can tell which arrows are held at any
  // moment.
  const auto bind = [&](Button& button, int arrow) {
    button.pressed.Add(input, Call(input, &Arrows::OnPress, arrow));
    button.released.Add(input, Call(input, &Arrows::onPressOut, arrow));
  };
  const CarArrows arrows = AddCarArrows(controls);
  bind(arrows.gas, Arrows::kUp);
  bind(arrows.brake, Arrows::kDown);
  bind(arrows.left, Arrows::kLeft);
  bind(arrows.right, Arrows::kRight);
  // Covers just the cars that are in refs.cars by now, so they must be listed before the controls
  // are built. They all get the same input, and a car asks it for the arrows whenever it calls
  // readArrows.
  for (const Handle<Object> car : city.refs.cars) {
    car->Get<VehicleInput>().readArrows = [held = Handle(input)] { return held->Held(); };
  }
}

void AddSpeedDisplay(Object& controls) {
  Object& plate =
      AddPlate(controls, "speedDisplay", At(kBottom, {0, 12}, {280, 86}), style::kWell).Owner();
  // Sits on the plate and is handed the texts and the bar that it has to update.
  auto& telemetry = plate.Add<CarTelemetry>();
  telemetry.speedText = AddLabel(plate, "0", At(kTopLeft, {14, -2}, {100, 56}),
                                 style::Title(52).Aligned(anchor::kRight));
  AddLabel(plate, "km/h", At(kTopLeft, {124, -24}, {70, 30}),
           style::CardTitle(26).Colored(style::kOnPanel));
  const Layout corner = At(kTopRight, {-14, -9}, {48, 44});
  Object& gear = AddPlate(plate, "gear", corner, style::Tile(style::kActive.face, 12)).Owner();
  telemetry.gearText = AddLabel(gear, "1", Fill(), style::CardTitle(32).Aligned(kCenter));

  const Plate track{.face = {style::kUtility.lip}, .radius = Plate::kRound};
  Object& bar = AddPlate(plate, "speedBar", AlongBottom(12, 14, 16), track).Owner();
  telemetry.rpmBarFiller =
      AddPlate(bar, "rpmBarFiller", Fill(), {.face = style::kGo.face, .radius = Plate::kRound});
  // Empty to begin with, so that the bar does not show full revs before the first reading.
  telemetry.rpmBarFiller->fillAmount = 0;
}

/// In a second row below the menu buttons, counted from the right.
Button& AddCarButton(Object& controls, std::string name, float place, ButtonSpec spec) {
  constexpr Vec2 kSize{72, 72};
  // Place 0 is at the margin, and each further place moves left by the button's 72 plus a gap. The
  // radio takes 0, the assists 1 and the reset button 2, so a new button needs a free number.
  const Vec2 offset{-style::kMargin - place * (kSize.x + style::kGap), -132};
  return AddButton(controls, std::move(name), At(kTopRight, offset, kSize), std::move(spec));
}

void AddRadio(const City& city, Object& controls) {
  constexpr float kVolume = 0.45f;
  ReferanceManager& refs = city.refs;
  for (const char* tune : {"radio_tiptoe", "radio_hot_goods", "radio_our_own"}) {
    refs.carMusicClips.push_back(LoadSound(tune));
  }
  // Starts with the first tune of the list above, so the sound and the list agree from the outset.
  refs.carMusic = city.AddSound("carMusic", "radio_tiptoe");
  refs.carMusic->volume = kVolume;
  refs.musicOffBtn = Picture::Named("radio");
  refs.musicOnBtn = Picture::Named("radio_off");
  const Button& button =
      AddCarButton(controls, "carMusicBtn", 0,
                   {.icon = "radio_off",
                    .caption = "Radio",
                    .keys = {Key::T},
                    .onClick = Call(city.level, &LevelManager::OnOffCarMusicBtnClick)});
  // The icon is the button's first child. It is kept so that the picture can be changed when the
  // radio is switched.
  refs.carMusicBtn = button.Owner().Child(0).Get<UiImage>();
}

CarDrivingValues::Row AddAssistRow(Object& body, std::string name, std::string title, float place) {
  // Rows start at 56, 144, 232 and 320. Each is 80 high, which leaves 8 between them.
  Object& row = AddRect(body, name + "Row", AlongTop(56 + place * 88, 80, 44));
  AddLabel(row, std::move(title), AlongTop(0, 32), style::Title(26).Aligned(kLeft));
  // Lies in the same strip as the title, which keeps to the left while the value keeps to the
  // right.
  UiText& value = AddLabel(row, "", AlongTop(0, 32),
                           style::Title(26).Colored(style::kGold).Aligned(anchor::kRight));
  return {AddSlider(row, std::move(name), AlongBottom(0, 48, 16)), value};
}

Object& AddAssistPanel(const City& city) {
  const Sheet dialog = AddDialog(city.panels, "assistPanel", "Driving assists", {620, 490});
  // V also opens this dialog from the assists button, so the one key serves both ways.
  AddCloseButton(dialog, "assistCloseBtn", Hide(dialog.root)).keys.push_back(Key::V);
  auto& values = dialog.root.Add<CarDrivingValues>();
  values.TC = AddAssistRow(dialog.body, "TC", "Traction control", 0);
  values.BA = AddAssistRow(dialog.body, "BA", "Brake assist", 1);
  values.SL = AddAssistRow(dialog.body, "SL", "Steering limit", 2);
  values.SA = AddAssistRow(dialog.body, "SA", "Grip balance", 3);
  // An axle with no grip at all could not be driven.
  values.SA.slider->min = 0.25f;
  // The other three sliders keep the range that AddSlider gives them.
  values.SA.slider->max = 0.75f;
  values.balanceText = AddLabel(dialog.body, "", AlongBottom(36, 36), style::kBody);
  return dialog.root;
}

// Has no choice that merely closes it: the player either pays or watches a video.
void AddRepairPopup(const City& city) {
  LevelManager& level = city.level;
  Prompt prompt(city.panels, "RepairPopup", "Wrecked!", "wrench",
                "Your car has taken too many knocks. Repair it to drive on.");
  prompt.AddChoice("repairPayBtn", {.label = Coins(LevelManager::kRepairPrice),
                                    .role = style::kGo,
                                    .keys = {Key::Enter},
                                    .onClick = Call(level, &LevelManager::payFineToRepairCar)});
  prompt.AddVideoChoice("repairVideoBtn", "Free",
                        Call(level, &LevelManager::RewardWithVideo, CashVideo::Repair));
  city.refs.RepairPopup = prompt.Root();
}

}  // namespace

void AddCarControls(const City& city) {
  LevelManager& level = city.level;
  Object& controls = AddRect(city.hud, "CarControles");
  // Hidden until the controls are switched on through refs.CarControles.
  controls.SetActive(false);
  city.refs.CarControles = controls;
  AddArrows(city, controls);
  AddSpeedDisplay(controls);
  AddRadio(city, controls);

  Button& reset = AddCarButton(controls, "carResetBtn", 2,
                               {.icon = "reset", .caption = "Hold", .keys = {Key::R}});
  // Listens to press and release instead of a click because the button has to be held, so the
  // level must learn when the finger lifts.
  reset.pressed.Add(level, Call(level, &LevelManager::PressedCarButtonDown));
  reset.released.Add(level, Call(level, &LevelManager::PressedCarButtonUp));
  // The dialog is built while this button's arguments are put together, and its root is what the
  // click shows.
  AddCarButton(controls, "assistBtn", 1,
               {.icon = "sliders",
                .caption = "Assists",
                .keys = {Key::V},
                .onClick = Show(AddAssistPanel(city))});
  // Kept in refs on its own, so it can be shown or hidden apart from the other controls.
  city.refs.CarOutButton = AddActionButton(controls, "CarOutButton", {-76, 366}, 96,
                                           {.icon = "exit",
                                            .caption = "Exit",
                                            .role = style::kGo,
                                            .keys = {Key::E},
                                            .onClick = Call(level, &LevelManager::GetOutFromMyCar)})
                               .Owner();
  AddRepairPopup(city);
}

}  // namespace morvane
