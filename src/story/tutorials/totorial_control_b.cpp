/*
 * Runs the crowbar errand: an offer at the pawn shop, a drive to the black market, the purchase
 * and the way out. While isTotorialBisRuuning is false, OnFrame only reviews whether the offer
 * button should show; once SetOff raises it, OnFrame watches the steps instead. The market is
 * narrowed to the crowbar for as long as the purchase is awaited. Coming out with the crowbar
 * leads to Finish and, after a delay, to the completion panel and reward shared with
 * TotorialControl. Coming out without it just restores the city, and the errand can be offered
 * again.
 */
#include "story/tutorials/totorial_control_b.h"

#include "core/effects/spring.h"
#include "core/effects/tweeners.h"
#include "core/game_manager.h"
#include "core/level_manager.h"
#include "core/referance_manager.h"
#include "loot/black_market.h"
#include "platform/audio/audio_source.h"
#include "platform/kits/minimap/map_item.h"
#include "platform/kits/minimap/minimap.h"
#include "platform/kits/vehicle/vehicle_controller.h"
#include "platform/storage/preferences.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "story/thief_kidnap_cut_scene.h"
#include "story/tutorials/totorial_control.h"
#include "story/tutorials/tutorial_zones.h"
#include "vehicles/navigation_manager.h"
#include "vehicles/player_car.h"
#include "vehicles/route_graph.h"

namespace morvane {
namespace {

constexpr int kBuyToolsHint = 6;
constexpr int kGetOutHint = 114;
constexpr int kSelectCrowbarHint = 115;
constexpr int kBuyCrowbarHint = 116;
constexpr int kDriveToMarketHint = 120;

constexpr int kStartedEvent = 36;
constexpr int kSkippedEvent = 37;
constexpr int kCompletedEvent = 41;

/// The route's own place, which no pin of the map has: tapping the black market's pin offers to
/// set a destination, not to remove this one.
constexpr std::string_view kRoutePlace = "5_50000";

bool HasCrowbar() {
  return OwnsDevice(devices::kCrowbar);
}

/// The family comes first.
bool IsStoryInTheWay() {
  return GameManager::Instance().isGameLoadByChalangeInApp ||
         Refs().thiefKidnapCutScene->IsFamilyHeld();
}

}  // namespace

// The preference decides during the first ten seconds. After that CheckForCrowBar overwrites the
// answer by ownership, so one who skipped in an earlier session and still has no crowbar can get
// the offer again.
void TotorialControlB::OnStart() {
  constexpr float kOwnershipDecidesAfter = 10;
  canPlayTotorial = Preferences::Get().Int("totorialBPart") == 0;
  // Kept because ShowTotorilaBtn moves the text away; starting from its current place would let it
  // drift if the offer returned in mid-slide.
  totorialBtnTxtCurrentPos = TotorialBtnTxt->LocalPosition();
  CallLater("CheckForCrowBar", kOwnershipDecidesAfter, [this] { CheckForCrowBar(); });
}

void TotorialControlB::CheckForCrowBar() {
  canPlayTotorial = !HasCrowbar() || Level().isTotorialBisRuuning;
}

void TotorialControlB::OnFrame() {
  if (!Level().isTotorialBisRuuning) return ReviewOffer();
  if (Level().isPlayerInBlackMarkeet) Refs().InstructionPannel->SetActive(false);
  if (IsStepDone()) StartTotorial();
}

void TotorialControlB::ReviewOffer() {
  const LevelManager& level = Level();
  // This can only withdraw the offer, never bring it back.
  canPlayTotorial &= !HasCrowbar();
  const bool isOffered = canPlayTotorial && !level.isTutorialBMisRunning && !IsStoryInTheWay() &&
                         ReachAtPawnShop->Get<PlayerDetector>().PlayerInCarNadReach &&
                         Refs().BMM->CanAfford(devices::kCrowbar);
  // Comparing with the button's own state makes the rest run on a change alone; otherwise the
  // opening animation would restart every frame.
  if (isOffered == TotorialBtn->IsActive()) return;
  TotorialBtn->SetActive(isOffered);
  if (isOffered) StartRoutine(ShowTotorilaBtn());
}

Routine TotorialControlB::ShowTotorilaBtn() {
  constexpr float kTextSlide = 400;
  TotorialBtn->SetLocalScale({0, 0, 1});
  // The text starts 400 to the left of its resting place: with a resting x of 50 it slides in from
  // -350.
  TotorialBtnTxt->SetLocalPosition(totorialBtnTxtCurrentPos - kRight * kTextSlide);
  co_await Seconds(0.1f);
  SpringToScale(*TotorialBtn, 1);
  co_await Seconds(0.4f);
  MoveTo(*TotorialBtnTxt, {.x = totorialBtnTxtCurrentPos.x,
                           .time = kSpringSeconds,
                           .ease = Ease::OutBack,
                           .isLocal = true});
}

// The car is stopped and its controls are hidden until he answers; both answers bring them back
// through DecideContolesShow.
void TotorialControlB::TotorialBtnClick() {
  Level().StopCar2();
  Refs().CarControles->SetActive(false);
  Refs().tutorialBScreen->SetActive(true);
}

void TotorialControlB::OnLearnBtnclick() {
  Refs().tutorialBScreen->SetActive(false);
  Level().DecideContolesShow();
  StartTotorial();
}

void TotorialControlB::OnSkipBtnclick() {
  LevelManager& level = Level();
  level.SendEvent(kSkippedEvent);
  Preferences::Get().Set("totorialBPart", 1);
  canPlayTotorial = false;
  // If the ten seconds are not over, the pending call would find no crowbar and turn the offer on
  // again.
  CancelCalls("CheckForCrowBar");
  Refs().tutorialBScreen->SetActive(false);
  level.DecideContolesShow();
  level.ShowInstruction(kBuyToolsHint);
  // The story has been waiting for him to be done here.
  level.CallPlayerOutFromPawnShop();
}

Handle<Object> TotorialControlB::Goal() const {
  return step == kGoIn ? dealer : nullptr;
}

bool TotorialControlB::IsStepDone() const {
  const bool isInMarket = Level().isPlayerInBlackMarkeet;
  switch (step) {
    case kCloseMap:
      return !Refs().mniMap->Get<Minimap>().IsFullScreen();
    case kDrive:
      return detect->isPlayerReach;
    // Owning the crowbar also passes this step, even outside the market. The next two steps then
    // pass on the following frames and the errand ends in Finish.
    case kGoIn:
      return isInMarket || HasCrowbar();
    // Leaving without buying ends the wait too; kComeOut decides between success and a plain
    // return.
    case kBuy:
      return HasCrowbar() || !isInMarket;
    case kComeOut:
      return !isInMarket;
    default:
      return false;
  }
}

void TotorialControlB::StartTotorial() {
  switch (step) {
    case kNotStarted:
      return SetOff();
    case kCloseMap:
      step = kDrive;
      return;
    case kDrive:
      return Arrive();
    case kGoIn:
      step = kBuy;
      // A repair on the way may have left him short, and then he must be able to leave.
      return LimitMarketToCrowbar(Refs().BMM->CanAfford(devices::kCrowbar));
    case kBuy:
      step = kComeOut;
      return LimitMarketToCrowbar(false);
    case kComeOut:
      return HasCrowbar() ? Finish() : RestoreCity();
    // IsStepDone answers false here, so nothing moves until the delayed ShowComplete.
    case kDone:
      return;
  }
}

void TotorialControlB::SetOff() {
  constexpr Color kRouteGrey{0.5f, 0.5f, 0.5f, 1};
  constexpr float kLocksCarAfter = 2;
  LevelManager& level = Level();
  step = kCloseMap;
  level.isTotorialBisRuuning = true;
  level.SendEvent(kStartedEvent);
  level.OffMusicByCarExit();
  music->Play();

  // The detours are closed before the route is laid, so that it cannot be led through them.
  CloseDetours(true);
  NavigationManager& navigation = *NavigationManager::Instance();
  navigation.RemoveDestinationPath();
  navigation.EndNode(*blackMarketNode, kRouteGrey, std::string(kRoutePlace));
  navigation.SetDestinationPath();

  for (const Handle<Object> thing : thingsToDeActivateInBM) thing->SetActive(false);
  TotorialBtn->SetActive(false);
  ReachAtPawnShop->SetActive(false);
  roadSigns->SetActive(true);
  carExitBtn->interactable = false;
  Tutorial().particleAtGarage->SetActive(false);
  Tutorial().HideAllIcons();
  // This must follow HideAllIcons, so that the black market's pin is shown after the others were
  // hidden.
  blackMarkeetPoint->Icon()->color = kWhite;
  level.ShowInstruction(kDriveToMarketHint);
  if (level.CurrentDrivenCar) car_ = level.CurrentDrivenCar->Owner().Get<carAssories>();
  // LockCar acts on `car_`, so the car is noted first; without one the call does nothing.
  CallLater("LockCar", kLocksCarAfter, [this] { LockCar(true); });
}

void TotorialControlB::Arrive() {
  step = kGoIn;
  Shield->SetActive(true);
  carExitBtn->interactable = true;
  LockCar(true);
  Level().ShowInstruction(Level().isPlayerInCar ? kGetOutHint : kBuyCrowbarHint);
}

// Disables every button beside the crowbar's entry, hidden ones included, and both ways out. It
// must therefore be lifted as soon as he cannot or need not buy. Passing false enables all of
// them, whatever their state was before.
void TotorialControlB::LimitMarketToCrowbar(bool isLimited) {
  for (Button* entry : crowBar->Owner().Parent()->AllInChildren<Button>(Inactive::Include)) {
    entry->interactable = !isLimited || entry == crowBar.OrNull();
  }
  backBtn->interactable = ExitBtn->interactable = !isLimited;
  for (const Handle<Button> wanted : {croBuyBtn, EnterBtn}) {
    wanted->Owner().Get<ScaleBtnEffect>().SetEnabled(isLimited);
  }
}

void TotorialControlB::Finish() {
  constexpr float kCompletesAfter = 5;
  // The running flag stays up for the five seconds until ShowComplete, which keeps ReviewOffer
  // out, while the car is already free to use.
  step = kDone;
  LockCar(false);
  Level().ShowInstruction(kSelectCrowbarHint);
  Level().SendEvent(kCompletedEvent);
  Preferences::Get().Set("totorialBPart", 1);
  music->Stop();
  StartRoutine(PulseToolButtons());
  // The panel is shared with the first heist, so its texts are replaced before CompleteTotorial
  // opens it.
  Tutorial().completionHeadline->text = "You have unlocked the crowbar.";
  Tutorial().completionAdvice->text = "Use crowbar to break some glass doors and windows.";
  CallLater("ShowComplete", kCompletesAfter, [this] { ShowComplete(); });
}

void TotorialControlB::ShowComplete() {
  RestoreCity();
  canPlayTotorial = false;
  Tutorial().CompleteTotorial();
}

// Serves both endings. Going back to kNotStarted lets OnLearnBtnclick set off once more;
// canPlayTotorial is left alone, so the caller decides whether the offer may return.
void TotorialControlB::RestoreCity() {
  step = kNotStarted;
  LockCar(false);
  Level().isTotorialBisRuuning = false;
  Level().hileInstrucetionpanel();
  music->Stop();
  for (const Handle<Object> thing : thingsToDeActivateInBM) thing->SetActive(true);
  ReachAtPawnShop->SetActive(true);
  roadSigns->SetActive(false);
  Shield->SetActive(false);
  CloseDetours(false);
  Tutorial().ShowCityLife();
}

// It keeps the route on the roads that have the signs.
void TotorialControlB::CloseDetours(bool areClosed) {
  // Positions among the children of NavigationPointsParent: reordering those would close other
  // nodes.
  constexpr int kDetours[] = {7, 149};
  const Object& points = *NavigationManager::Instance()->NavigationPointsParent;
  for (const int index : kDetours) points.Child(index).Get<NodeInfo>().walkable = !areClosed;
}

void TotorialControlB::LockCar(bool isLocked) {
  // A lock still pending from SetOff must not fall after a later unlock, which would leave him
  // shut out of the car.
  CancelCalls("LockCar");
  if (car_) car_->getInCar->SetActive(!isLocked);
}

// The first pass tints the tool button until the bar is opened, the second the crowbar's button
// until it is taken or the bar is closed. With the crowbar in hand, both loops end at once.
Routine TotorialControlB::PulseToolButtons() {
  constexpr float kInterval = 0.5f;
  const LevelManager& level = Level();
  for (const bool isBarOpen : {false, true}) {
    while (level.WeaponButtonIspressed == isBarOpen && !level.isPlayerHaveCrowbar) {
      ApplyValue();
      co_await Seconds(kInterval);
    }
    // ApplyValue colours one button at a time, so the one left behind would keep its tint without
    // this.
    CheckOpecity();
  }
}

void TotorialControlB::ApplyValue() {
  constexpr int kSteps = 10;
  constexpr float kStrongestTint = 0.6f;
  constexpr Color kGreen{0, 1, 0, 1};
  // `num` swings between 0 and 10. At 5 the share of green is 0.6 * 5 / 10 = 0.3, at 10 it is the
  // full 0.6; at one step per half second, a rise from 0 to 10 takes five seconds.
  num = seesaw_.Next(num, 0, kSteps, 1);
  UiImage& button = *(Level().WeaponButtonIspressed ? UicrowbarBtn : UiButtonToolBtn);
  button.color = glm::mix(kWhite, kGreen, kStrongestTint * static_cast<float>(num) / kSteps);
}

void TotorialControlB::CheckOpecity() {
  UicrowbarBtn->color = UiButtonToolBtn->color = kWhite;
}

}  // namespace morvane
