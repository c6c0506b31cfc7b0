/*
 * Builds the police part of the city's UI once and stores each root in city.refs, through which
 * other code can switch it on and off. The alert and the warning light are deactivated here, while
 * the bribe prompt already starts hidden. The bribe's buttons call straight into the LevelManager.
 */
#include "scenes/screens/police_screens.h"

#include "core/effects/blinkers.h"
#include "core/money.h"
#include "opponents/handle_police_light.h"
#include "scenes/city/city.h"
#include "scenes/screens/prompt.h"

namespace morvane {
namespace {

using namespace anchor;

void AddPoliceAlert(const City& city) {
  ReferanceManager& refs = city.refs;
  UiImage& bar = AddPlate(*refs.minimapParent, "policeLight", At(kTop, {0, -70}, {250, 62}), {});
  Object& alert = bar.Owner();
  // First among the minimap's children, ahead of those added before it.
  alert.SetSiblingIndex(0);
  AddPicture(alert, "marker_police", CenteredOn(kLeft, {14, 2}, {76, 76}));
  refs.policeTimerText = AddLabel(alert, "", Fill({52, 0, 10, 6}), style::Title(32));
  refs.policeLightBar = bar;

  auto& light = alert.Add<HandlePoliceLight>();
  light.policeRedSprite = style::ButtonPlate(style::kStop);
  light.policeBlueSprite = style::ButtonPlate(style::kNavigate);
  alert.Add<PopIn>();
  alert.SetActive(false);
  refs.policeLight = alert;
}

void AddWarningLight(const City& city) {
  constexpr float kGlow = 0.55f;
  Object& light = AddRect(city.hud, "camLigt");
  light.SetSiblingIndex(0);
  // The fixed strength is set on the outer rect and the blinker goes on the picture inside it, so
  // they work on different objects.
  light.Get<UiRect>().alpha = kGlow;
  UiImage& glow = AddPicture(light, "pain", Fill());
  // Gives up the picture's own proportions so that it fills a screen of whatever shape.
  glow.keepsAspect = false;
  glow.Owner().Add<Bilck>();
  light.SetActive(false);
  city.refs.camLigt = light;
}

void AddBribePanel(const City& city) {
  LevelManager& level = city.level;
  Prompt prompt(city.panels, "policeBribePannel", "Busted!", "handcuffs",
                "The police have caught you. For a small gift they will look the other way.");
  // Choices stand from left to right in the order they are added here, and their keys N, Enter and
  // V must stay distinct.
  prompt.AddChoice("refuseBribeBtn", {.label = "Refuse",
                                      .role = style::kStop,
                                      .keys = {Key::N},
                                      .onClick = Call(level, &LevelManager::RefuseBribe)});
  // The label is formed from LevelManager's constant, so it follows a change of the price.
  prompt.AddChoice("bribeBtn", {.label = Coins(LevelManager::kBribe),
                                .role = style::kGo,
                                .keys = {Key::Enter},
                                .onClick = Call(level, &LevelManager::BribePoliceWithCash)});
  prompt.AddVideoChoice("bribeVideoBtn", "Free", Call(level, &LevelManager::BribePoliceWithRV));
  city.refs.policeBribePannel = prompt.Root();
}

}  // namespace

void AddPoliceScreens(const City& city) {
  AddPoliceAlert(city);
  AddWarningLight(city);
  AddBribePanel(city);
}

}  // namespace morvane
