/*
 * Makes one canvas for the arrows, advice cards, skip button and dialogs of two tutorials, and
 * stores what it makes in fields of the tutorial components on the hub. Controls that already
 * exist are found by name on the HUD and the panels, so both must be built first; a missing name
 * stops the building with a FatalError. A pointer's aims run from the step nearest the goal back
 * to the earliest one, and their conditions read the game's state when they are called, not while
 * the screens are built. Some parts hang on the car controls or the panels canvas instead.
 */
#include "scenes/screens/tutorial_screens.h"

#include "core/effects/tweeners.h"
#include "core/money.h"
#include "loot/black_market.h"
#include "loot/steal_manager.h"
#include "platform/input/input.h"
#include "platform/kits/first_person/weapons.h"
#include "platform/kits/minimap/map_item.h"
#include "platform/kits/touch/joystick.h"
#include "platform/kits/vehicle/vehicle_controller.h"
#include "platform/log.h"
#include "platform/render/line_renderer.h"
#include "scenes/city/city.h"
#include "scenes/screens/pointer.h"
#include "scenes/screens/prompt.h"
#include "story/tutorials/totorial_control.h"
#include "story/tutorials/totorial_control_b.h"
#include "story/tutorials/tutorial_effects.h"
#include "story/tutorials/ui_tutorial_controler.h"
#include "vehicles/navigation_manager.h"

namespace morvane {
namespace {

using namespace anchor;
using Aims = std::vector<Pointer::Aim>;

/// Above the panels, and below the hint banner and the alerts.
constexpr int kCanvasOrder = 15;

/// Words its label for the way that the player plays.
class ByInput : public Component {
 public:
  // The label's own text is replaced as soon as a frame has run, which is why callers make it
  // empty.
  ByInput(std::string touch, std::string keyboard)
      : touch_(std::move(touch)), keyboard_(std::move(keyboard)) {}

  // Asks again after each frame, so the words follow a player who moves from touch to keyboard.
  // The component must sit on the object that carries the UiText.
  void OnAfterFrame() override {
    Owner().Get<UiText>().text = Input::Get().UsesKeyboard() ? keyboard_ : touch_;
  }

 private:
  std::string touch_;
  std::string keyboard_;
};

/// An arrow that tells him which way to turn: on foot while his goal is out of sight, and at the
/// wheel while a tutorial's route lies behind him.
class Compass : public Component {
 public:
  // `side` is -1, 0 or 1 and drives everything: at 1 the arrow is opaque, 300 to the right of the
  // middle and turned by 90 degrees; at -1 it is mirrored; at 0 its alpha is 0 and it cannot be
  // seen.
  void OnAfterFrame() override {
    constexpr float kFromMiddle = 300;
    // The pause is tested first, then the car, so CurrentDrivenCar is read only while the player
    // is in one.
    const float side = Level().isPaused ? 0 : Level().isPlayerInCar ? TurnInCar() : TurnOnFoot();
    Owner().Get<UiRect>().alpha = std::abs(side);
    Owner().SetLocalPosition({side * kFromMiddle, 0, 0});
    Owner().SetLocalEuler({0, 0, side * 90});
  }

 private:
  /// -1 for left, 1 for right, and 0 for a goal within `leeway` degrees of straight on.
  static float SideOf(const Object& traveller, Vec3 goal, float leeway) {
    // In the traveller's own frame z is ahead and x to the right, so the angle is 0 straight on,
    // positive to the right and near 180 behind. A goal at (1, 0, 1) lies at 45 degrees: with a
    // leeway of 38 that gives 1, with 110 it gives 0.
    const Vec3 way = traveller.PointToLocal(goal);
    const float degrees = glm::degrees(std::atan2(way.x, way.z));
    return std::abs(degrees) < leeway ? 0 : glm::sign(degrees);
  }

  // Heeds the first tutorial's goal, and the errand's only when that one is empty. Without a goal,
  // or while the walking controls are off, there is no arrow.
  static float TurnOnFoot() {
    constexpr float kInSight = 38;
    Handle<Object> goal = Tutorial().Goal();
    if (!goal) goal = TotorialControlB::Instance()->Goal();
    if (!goal || !Refs().playerControles->IsActiveInWorld()) return 0;
    return SideOf(*Refs().FPSplayer, goal->Position(), kInSight);
  }

  // Only a route that lies well behind brings up the arrow: a bend at 90 degrees stays under the
  // 110 of leeway and shows nothing.
  static float TurnInCar() {
    constexpr float kNotBehind = 110;
    // The line's first point is the car, and its second may be just beside it.
    constexpr std::size_t kAhead = 2;
    const std::vector<Vec3>& route = NavigationManager::Instance()->line->points;
    const bool isGuided = Level().isTotorialAisRuuning || Level().isTotorialBisRuuning;
    // Index 2 needs at least three points; a shorter route gives 0 before anything is indexed, and
    // so does driving with neither tutorial running.
    if (!isGuided || route.size() <= kAhead) return 0;
    return SideOf(Level().CurrentDrivenCar->Owner(), route[kAhead], kNotBehind);
  }
};

bool Always() {
  return true;
}

Object& AddInsisting(Object& parent, std::string name, Aims aims,
                     Pointer::Condition insists = Always) {
  Pointer& pointer = AddPointer(parent, std::move(name), std::move(aims));
  pointer.insists = std::move(insists);
  return pointer.Owner();
}

// The control is looked up while the scene is built, so a misspelt name fails at once and not when
// the tutorial reaches that step. Controls that come and go during play need a function instead,
// like `firstRow` below.
Pointer::Aim AimAt(const City& city, const char* control, std::string caption,
                   Pointer::Condition when = {}) {
  return {.control = Pointer::On(FindOnScreen(city, control)),
          .caption = std::move(caption),
          .when = std::move(when)};
}

/// Stands in for the hint banner, which is silent meanwhile.
Object& AddAdvice(Object& parent, std::string name, std::string touch, std::string keyboard) {
  Object& card = AddPlate(parent, std::move(name), At(kBottom, {0, style::kMargin}, {600, 96}),
                          style::kSelectedCard)
                     .Owner();
  TextStyle text = style::CardTitle(28).Aligned(kCenter);
  text.wraps = true;
  AddLabel(card, "", Fill({20, 6, 20, 12}), text)
      .Owner()
      .Add<ByInput>(std::move(touch), std::move(keyboard));
  card.Add<PopIn>();
  card.SetActive(false);
  return card;
}

// Each pointer knows one step more than the one before: walk, then use and walk, then pick, use
// and walk. The earlier steps stay in the list, so that a player who steps back from the door can
// still be guided.
void AddControlHints(const City& city, Object& canvas) {
  auto& tutorial = city.hub.Get<UiTutorialControler>();
  Object& hints = AddRect(canvas, "controlHints");
  const Pointer::Aim walk{.control = Pointer::On(city.refs.joyStic->Owner()),
                          .caption = "Push the stick up to walk to the door",
                          .keyboardCaption = "Hold <color=#A51C3C>[W]</color> to walk to the door"};
  const Pointer::Aim use = AimAt(city, "PickUpBtn", "Try the door");
  const Pointer::Aim pick = AimAt(city, "startLockBtn", "Pick the lock");
  tutorial.MoveTutorial = AddPointer(hints, "MoveTutorial", {walk}).Owner();
  tutorial.PickTutorial = AddPointer(hints, "PickTutorial", {use, walk}).Owner();
  tutorial.doorInteractionTutorial =
      AddPointer(hints, "doorInteractionTutorial", {pick, use, walk}).Owner();

  Object& pan = AddAdvice(hints, "panTutorial", "Drag across the screen to look around",
                          "Move the mouse to look around");
  AddPicture(pan, "pointing_hand", CenteredOn(kTop, {-140, 170}, {96, 96}))
      .Owner()
      .Add<LeftArrowEffect>(280, 0.9f);
  pan.Add<DisableLookAroundParent>();
  tutorial.panTutorial = pan;
  tutorial.laptopInstruction =
      AddAdvice(hints, "laptopInstruction",
                "Go in and pick up the laptop.\nDrag to look at it, then tap the hand.",
                "Go in and pick up the laptop.\nAim with the mouse, then press "
                "<color=#A51C3C>[E]</color>.");
}

void AddHeistPointers(const City& city, Object& canvas, TotorialControl& tutorial) {
  tutorial.uiClick =
      AddInsisting(canvas, "uiClick", {AimAt(city, "toggleSizeInner", "Open the map")});
  Object& onMap = AddRect(canvas, "uiClickOnBigView");
  // Hides the three pointers made below as well, since they are its children.
  onMap.SetActive(false);
  tutorial.uiClickOnBigView = onMap;
  // Copies the handle, so `pawnShop` must be set before this runs. The icon's button is asked for
  // at each call, and null is passed on when there is none.
  const auto pawnShopIcon = [icon = tutorial.pawnShop] { return icon->IconButton().OrNull(); };
  tutorial.clickIconPawn = AddInsisting(onMap, "clickIconPawn", {{pawnShopIcon, "The pawn shop"}});
  tutorial.clickIconPawnB =
      AddInsisting(onMap, "clickIconPawnB", {AimAt(city, "setRemoveMarkerButton", "Show the way")});
  tutorial.clickIconPawnC =
      AddInsisting(onMap, "clickIconPawnC", {AimAt(city, "toggleSizeOuter", "Back to the car")});

  // Looks for the row at each call, since the inventory's contents change during play. With no row
  // there, it gives null.
  const auto firstRow = []() -> Control* {
    const Object* button = Refs().inventoryButtonParent->FindDescendant("rowBtn");
    return button ? button->Find<Control>() : nullptr;
  };
  // Read from the bottom up, the aims are the sale in order: get out, put the loot on the desk,
  // show it, ask for an offer, take it.
  tutorial.salePointer = AddPointer(canvas, "salePointer",
                                    {AimAt(city, "sellButtonPawn", "Take the offer"),
                                     {firstRow, "Ask for an offer"},
                                     AimAt(city, "BagItemsPawn", "Show him your loot"),
                                     AimAt(city, "ShowableItemsDropPawn", "Put it on the desk"),
                                     AimAt(city, "CarOutButton", "Stop and get out")})
                             .Owner();

  // Lies over the car controls and, while active, takes the touches meant for them.
  Object& mask = AddRect(*city.refs.CarControles, "UiHideTotorialMapPanel");
  mask.Get<UiRect>().blocksTouches = true;
  mask.SetActive(false);
  tutorial.UiHideTotorialMapPanel = mask;
}

/// From anywhere in the black market to owning the crowbar, for one who can pay for it.
Aims WayToCrowbar(const City& city) {
  // Asked anew at each call: once the crowbar is no longer for sale, or costs more than he has,
  // the three aims drop out together.
  const auto isWanted = [] {
    return Refs().BMM->IsForSale(devices::kCrowbar) && Refs().BMM->CanAfford(devices::kCrowbar);
  };
  // Paying and buying are pointed at only while the crowbar is the item on display; with another
  // one shown, the way leads back to choosing the crowbar, and not to buying the wrong thing.
  const auto isChosen = [isWanted] {
    return isWanted() && Refs().BMM->currentDisplayItem == devices::kCrowbar;
  };
  return {AimAt(city, "deviceYesBtn", "Pay for it", isChosen),
          AimAt(city, "itemBuyBtn", "Buy the crowbar", isChosen),
          AimAt(city, "Crowbar", "Choose the crowbar", isWanted)};
}

Aims WayToCrowbarInHand(const City& city) {
  // True between buying the crowbar and taking it in hand, so these aims keep quiet for one who
  // has none yet.
  const auto isNotHeld = [] {
    return OwnsDevice(devices::kCrowbar) && !Level().isPlayerHaveCrowbar;
  };
  return {AimAt(city, "crowbarSlot", "Take the crowbar", isNotHeld),
          AimAt(city, "toolBtn", "Open your tools", isNotHeld)};
}

void AddMarketPointers(const City& city, Object& canvas, TotorialControl& tutorial) {
  // One who skipped the heist has his pause button back, and is free to ignore the HUD's pointers.
  const auto isLed = [] { return !Refs().pauseBtn->IsActive(); };
  const auto isInMarket = [] { return Level().isPlayerInBlackMarkeet; };
  const Pointer::Aim enter = {Pointer::On(*city.refs.BMButton), "Visit the black market"};
  Aims buy = WayToCrowbar(city);
  buy.push_back(enter);

  tutorial.blackMarketBtnPressed = AddInsisting(canvas, "blackMarketBtnPressed", {enter}, isLed);
  // Three stages share the whole list, so a player who backs out of the confirmation or displays
  // another item is led on from where he is.
  tutorial.crowbarBtnPressed = AddInsisting(canvas, "crowbarBtnPressed", buy, isInMarket);
  tutorial.purcahsedBtnPressed = AddInsisting(canvas, "purcahsedBtnPressed", buy, isInMarket);
  tutorial.confirmationBtnPressed = AddInsisting(canvas, "confirmationBtnPressed", buy, isInMarket);
  tutorial.blackMarketBackBtnPressed = AddInsisting(
      canvas, "blackMarketBackBtnPressed", {AimAt(city, "BlackMarkeetPannelClose", "Leave")});
  tutorial.weaponSelectBtnPressed = AddInsisting(
      canvas, "weaponSelectBtnPressed", {AimAt(city, "toolBtn", "Open your tools")}, isLed);
  tutorial.crowbarSelectBtnPressed =
      AddInsisting(canvas, "crowbarSelectBtnPressed", WayToCrowbarInHand(city), isLed);
  tutorial.crowbarUseBtnPressed = AddInsisting(canvas, "crowbarUseBtnPressed",
                                               {AimAt(city, "fIREbTN", "Give it a swing")}, isLed);

  // The last pointer takes the press itself, so the fire button knows nothing of the tutorial.
  Object& ring = tutorial.crowbarUseBtnPressed->Get<Pointer>().ring->Owner();
  ring.SetName("crowbarUseBtn");
  auto& swing = ring.Add<Button>();
  swing.keys = city.refs.fIREbTN->Get<Button>().keys;
  // One press has to do both: fire the weapon, as the button beneath would have, and let the
  // tutorial act on it.
  swing.clicked.Add(Call(*city.refs.playerWeapon, &WeaponHolder::Fire));
  swing.clicked.Add(Call(tutorial, &TotorialControl::DecideTutorialAction));
}

void AddCompass(Object& canvas) {
  Object& compass = AddRect(canvas, "compass", Centered({110, 110}));
  compass.Add<Compass>();
  // The effects go on a child, because Compass overwrites the position and angle of its own object
  // after each frame.
  Object& arrow = AddPicture(compass, "arrow_down", Fill()).Owner();
  arrow.Add<LeftArrowEffect>(-24, 0.4f).isUpDown = true;
  arrow.Add<ArrowEffect>();
}

void AddControlCard(Object& row, std::string_view picture, const char* touch,
                    const char* keyboard) {
  Object& card = AddPlate(row, "control", Fill(), style::kCard).Owner();
  AddPicture(card, picture, At(kTop, {0, -14}, {64, 64}));
  AddLabel(card, "", Fill({8, 82, 8, 12}), style::kBody.Colored(style::kInk))
      .Owner()
      .Add<ByInput>(touch, keyboard);
}

void AddConfirmation(const City& city, Object& canvas, TotorialControl& tutorial) {
  // Numbers passed to SendEvent: 38 when he takes the lesson, 39 when he skips it.
  constexpr int kStartedEvent = 38;
  constexpr int kSkippedEvent = 39;
  const Sheet sheet = AddDialog(canvas, "TotorialConfirmationPanel", "Your first job", {720, 490});
  tutorial.TotorialConfirmationPanel = sheet.root;
  TextStyle text = style::kBody;
  text.size = 26;
  AddLabel(sheet.body,
           "The Jeffersons are out. Break in, take their laptop and their TV, and sell both at the "
           "pawn shop.",
           AlongTop(58, 100, 44), text);

  Object& row = AddRect(sheet.body, "controls", At(kTop, {0, -176}, {0, 160}));
  row.Add<Grid>(Grid::Cells{.size = {204, 160}, .gap = {style::kGap, 0}, .columns = 0});
  AddControlCard(row, "run", "Walk with the stick", "Walk with\nW A S D");
  AddControlCard(row, "scan", "Drag to look around", "Look with the mouse");
  AddControlCard(row, "hand", "Tap the green button to use", "Use things\nwith E");
  // The controls start hidden; the component below holds the row and is what the learn button
  // calls.
  row.SetActive(false);
  auto& controls = sheet.root.Add<ControllerTotorial>();
  controls.UIObjects = {row};
  controls.TotorialObj = city.hub;

  AddButton(sheet.body, "skipLessonBtn", At(kBottomLeft, {40, 36}, {230, 76}),
            {.label = "Skip",
             .keys = {Key::K},
             .onClick = Call(tutorial, &TotorialControl::OnSkipBtnclick)})
      .clicked.Add(Call(city.level, &LevelManager::SendEvent, kSkippedEvent));
  AddButton(sheet.body, "learnBtn", At(kBottomRight, {-40, 36}, {390, 76}),
            {.label = "Show me how",
             .role = style::kGo,
             .keys = {Key::Enter},
             .onClick = Call(controls, &ControllerTotorial::DisableCanvas)})
      .clicked.Add(Call(city.level, &LevelManager::SendEvent, kStartedEvent));
  // Closing only hides the panel: it sends neither event and calls nothing on the tutorial.
  AddCloseButton(sheet, "confirmationCloseBtn", Hide(sheet.root));
}

void AddCompletion(Object& canvas, TotorialControl& tutorial) {
  const Sheet sheet = AddDialog(canvas, "totorialComplePanel", "Well done!", {660, 520});
  tutorial.totorialComplePanel = sheet.root;
  Object& showcase = AddShowcase(sheet.body, AlongTop(60, 180, 40));
  AddPicture(showcase, "money_bag", Centered({140, 140}, {-150, 0})).Owner().Add<ButtonEffect>();
  AddLabel(showcase, "+" + FormatMoney(TotorialControl::kReward), Centered({320, 90}, {90, 0}),
           style::Title(76).Colored(style::kGold));
  tutorial.completionHeadline = AddLabel(sheet.body, "You have pulled off your first job.",
                                         AlongTop(256, 50, 24), style::Title(34));
  tutorial.completionAdvice =
      AddLabel(sheet.body, "Better tools open richer places. The black market sells them.",
               AlongTop(308, 70, 60), style::kBody);
  tutorial.continueButton =
      AddButton(sheet.body, "tutorialContinueBtn", At(kBottom, {0, 38}, {300, 76}),
                {.label = "Continue",
                 .role = style::kGo,
                 .keys = {Key::Enter},
                 .onClick = Call(tutorial, &TotorialControl::OnTotorilaCompleteButtonClick)});
  tutorial.continueButton->Owner().Add<ScaleBtnEffect>();
}

void AddErrandOffer(const City& city, TotorialControlB& errand) {
  // A child of the car controls, so it can be seen only while they are.
  Object& offer = AddRect(*city.refs.CarControles, "TotorialBtn", At(kLeft, {24, 30}, {104, 104}));
  offer.SetActive(false);
  errand.TotorialBtn = offer;
  Object& text =
      AddPlate(offer, "TotorialBtnTxt", At(kLeft, {84, 0}, {250, 60}), style::kSelectedCard)
          .Owner();
  AddLabel(text, "Get a crowbar", Fill({28, 0, 8, 6}), style::CardTitle(28).Aligned(kCenter));
  errand.TotorialBtnTxt = text;
  AddButton(offer, "errandBtn", Fill(),
            {.icon = "crowbar",
             .role = style::kGo,
             .radius = Plate::kRound,
             .keys = {Key::C},
             .onClick = Call(errand, &TotorialControlB::TotorialBtnClick)})
      .Owner()
      .Add<ScaleBtnEffect>();

  const Prompt prompt(city.panels, "tutorialBScreen", "An errand", "crowbar",
                      "A crowbar opens the shops. Drive to the black market and buy one?");
  prompt.AddChoice("skipErrandBtn", {.label = "Skip",
                                     .keys = {Key::Escape},
                                     .onClick = Call(errand, &TotorialControlB::OnSkipBtnclick)});
  prompt.AddChoice("takeErrandBtn", {.label = "Show me",
                                     .role = style::kGo,
                                     .keys = {Key::Enter},
                                     .onClick = Call(errand, &TotorialControlB::OnLearnBtnclick)});
  city.refs.tutorialBScreen = prompt.Root();
}

void AddErrandPointer(const City& city, Object& canvas, TotorialControlB& errand) {
  // One list covers the whole errand. The buying aims fall away once the crowbar is off sale;
  // after them come the ways out of the market and the car, and at last taking the crowbar in
  // hand.
  Aims aims = WayToCrowbar(city);
  aims.push_back(AimAt(city, "BlackMarkeetPannelClose", "Leave"));
  aims.push_back(AimAt(city, "CarOutButton", "Stop and get out"));
  for (const Pointer::Aim& aim : WayToCrowbarInHand(city)) aims.push_back(aim);
  errand.Shield =
      AddInsisting(canvas, "Shield", aims, [] { return Level().isPlayerInBlackMarkeet; });
}

}  // namespace

// The HUD is searched first, so a name found on both canvases means the one on the HUD. It throws
// instead of returning null, so callers use the result unchecked.
Object& FindOnScreen(const City& city, const char* name) {
  for (const Object* canvas : {&city.hud, &city.panels}) {
    if (Object* found = canvas->FindDescendant(name)) return *found;
  }
  throw FatalError("no screen has a part named {}", name);
}

void AddTutorialScreens(const City& city) {
  auto& tutorial = city.hub.Get<TotorialControl>();
  auto& errand = city.hub.Get<TotorialControlB>();
  Object& canvas = CreateCanvas("tutorials", kCanvasOrder);
  AddCompass(canvas);
  AddControlHints(city, canvas);
  AddHeistPointers(city, canvas, tutorial);
  AddMarketPointers(city, canvas, tutorial);
  AddErrandPointer(city, canvas, errand);
  AddErrandOffer(city, errand);

  tutorial.skipBtn = AddButton(canvas, "skipBtn", At(kTopLeft, {228, -144}, {92, 52}),
                               {.label = "Skip",
                                .textSize = 22,
                                .keys = {Key::K},
                                .onClick = Call(tutorial, &TotorialControl::OnTotorialSkipOnGame)})
                         .Owner();
  tutorial.skipBtn->SetActive(false);
  // Later children lie above earlier ones, so the dialogs come last and cover the pointers and the
  // skip button.
  AddConfirmation(city, canvas, tutorial);
  AddCompletion(canvas, tutorial);
}

}  // namespace morvane
