#include <fmt/core.h>

#include "core/effects/highlights.h"
#include "core/effects/spring.h"
#include "core/effects/tweeners.h"
#include "core/game_manager.h"
#include "core/level_manager.h"
#include "core/referance_manager.h"
#include "core/slot_index.h"
#include "loot/steal_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/kits/first_person/look.h"
#include "platform/kits/minimap/map_item.h"
#include "platform/kits/touch/joystick.h"
#include "platform/storage/preferences.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "services/ads.h"
#include "services/events.h"
#include "story/tutorials/totorial_control.h"
#include "story/tutorials/ui_tutorial_controler.h"
#include "vehicles/car_bag.h"

namespace morvane {
namespace {

constexpr int kRobPlacesHint = 1;
constexpr int kBuyCrowbarHint = 205;
/// Names the slot whose first heist has begun and whose reward is not saved yet, after the
/// fingerprint of its save file as the reward was being paid, or "-" before.
constexpr std::string_view kUnfinishedHeistKey = "FirstHeistUnfinishedIn";
constexpr std::string_view kNotPaying = "-";

void NoteUnfinished(std::string_view fingerprint) {
  Preferences::Get().Set(kUnfinishedHeistKey, fmt::format("{} {}", fingerprint, CurrentSlot()));
}

/// The fingerprint and the slot of the note; nothing when there is none.
std::pair<std::string, std::string> Unfinished() {
  const std::string note = Preferences::Get().Text(kUnfinishedHeistKey);
  const std::size_t blank = note.find(' ');
  if (blank == std::string::npos) return {};
  return {note.substr(0, blank), note.substr(blank + 1)};
}

/// The current slot's first heist was left, and its reward has not reached the save: a save that
/// stopped while paying it did not replace the file.
bool IsUnsettled() {
  const auto [fingerprint, slot] = Unfinished();
  if (slot != CurrentSlot()) return false;
  return fingerprint == kNotPaying || IsSameSlotState(fingerprint, SlotFingerprint(slot));
}

/// The values of the preference "TutorialSkipped".
enum Outcome { kCompleted = 1, kSkipped };

void ShowAll(const TotorialControl::Objects& objects, bool areShown) {
  for (const Handle<Object> object : objects) {
    if (object) object->SetActive(areShown);
  }
}

void TagAll(const TotorialControl::Objects& objects, std::string_view tag) {
  for (const Handle<Object> object : objects) {
    if (object) object->SetTag(tag);
  }
}

void MarkAsSeen() {
  Preferences::Get().Set("isTotorialViewed", 1);
  Preferences::Get().Set("UiTotorial", 1);
}

}  // namespace

void TotorialControl::Begin() {
  constexpr float kCityClearsAfter = 0.5f;
  const ReferanceManager& refs = Refs();
  events::Send("Tutorial_01_Started");
  step = kTryDoor;
  isTotorialRunning = Level().isTotorialAisRuuning = true;
  savedMoney = Level().totalMoney;
  NoteUnfinished(kNotPaying);

  refs.FPSplayer->SetPosition(PlayerPosition);
  refs.FPSplayer->FindInChildren<Look>()->SetAngles({PlayerRotation.y, -PlayerRotation.x});
  refs.newCarok->SetPosition(carPosition);
  bagTodrop->Get<CarBag>().PickUpItem();

  refs.pauseBtn->SetActive(false);
  AllowMap(false);
  ShowDistractions(false);
  itemsToHide.back()->SetActive(true);
  TagAll(otherLoot, kUntagged);
  TagAll({firstStealAbleItemToHighLight, secondStealAbleItemToHighLight}, kUntagged);
  CallLater("HideAllIcons", kCityClearsAfter, [this] { HideAllIcons(); });

  ShowAll({*roadSigns->Parent(), footPath, lineBlocker, blockCollider, skipBtn}, true);
  AnimateOutline::AddTo(*HouseDoor);
  music->Play();
  uiTutorialScript->StartTutorial();
  ShowTotorialConfirmation();
}

void TotorialControl::ShowTotorialConfirmation() {
  TotorialConfirmationPanel->SetActive(true);
}

void TotorialControl::HideAllIcons() {
  Level().ToggleMapIcons(false);
  Level().ShowStreetLife(false);
  ShowAll({PoliceCar1, PoliceCar2}, false);
  if (PlayerCar->Icon() && !Level().isPlayerInCar) PlayerCar->Icon()->color = kWhite;
}

void TotorialControl::ShowCityLife() {
  CancelCalls("HideAllIcons");
  Level().ToggleMapIcons(true);
  Level().ShowStreetLife(!Level().isplayerInHouse);
  ShowAll({PoliceCar1, PoliceCar2}, true);
  ShowAll({particleAtGarage}, true);
}

void TotorialControl::ShowDistractions(bool areShown) {
  ShowAll({cartBtn, secondBag, storeageBox, toolSelectionBtn, pawnShopCollider, carGetInbutton},
          areShown);
  ShowAll(infoBtn_savebtns, areShown);
  ShowAll(itemsToHide, areShown);
}

void TotorialControl::AllowLootButtons(bool areAllowed) {
  for (const Handle<Button> button : {ImidiateDrop, OpenInventory, BackBtnFromSellPanel}) {
    button->interactable = areAllowed;
  }
}

void TotorialControl::AllowMap(bool isAllowed) {
  const Object& minimap = *Refs().toggleSizeInner;
  minimap.Get<Button>().SetEnabled(isAllowed);
  minimap.FindDescendant("keyCap")->SetActive(isAllowed);
}

void TotorialControl::AllowMapExit(bool isAllowed) {
  Refs().toggleSizeOuter->Get<Button>().interactable = isAllowed;
}

void TotorialControl::GiveBackPauseAndMap() {
  Refs().pauseBtn->SetActive(true);
  AllowMap(true);
}

void TotorialControl::EndFirstHeist() {
  isTotorialRunning = Level().isTotorialAisRuuning = false;
  music->Stop();
  if (uiTutorialScript) uiTutorialScript->TutorialComplete();
  Refs().joyStic->axes = Joystick::Axes::Both;
  Level().hileInstrucetionpanel();

  const Objects targets{HouseDoor, frontDoorTohighLight, carTrunkToHighLight,
                        firstStealAbleItemToHighLight, secondStealAbleItemToHighLight};
  for (const Handle<Object> target : targets) {
    if (target) AnimateOutline::RemoveFrom(*target);
  }
  TagAll(targets, kUsableTag);
  TagAll(otherLoot, kUsableTag);
  ShowDistractions(true);
  AllowLootButtons(true);
  AllowMapExit(true);
  HifeInfobtn->SetActive(true);
  CarExitButton->Owner().SetActive(Level().isPlayerInCar);
  CarExitButton->Owner().Get<ScaleBtnEffect>().SetEnabled(false);
  ClearGuides();
}

void TotorialControl::ClearGuides() {
  ShowAll({*roadSigns->Parent(), arrowInCarTrunk, particleAtTrunk, particleAtFrontDoor, uiClick,
           uiClickOnBigView, salePointer, UiHideTotorialMapPanel, lineBlocker, blockCollider,
           skipBtn, TotorialConfirmationPanel},
          false);
  const Handle<Object> tv = secondStealAbleItemToHighLight;
  if (tv && tv->ChildCount() > 0) tv->Child(0).SetActive(false);
}

void TotorialControl::Dismiss() {
  if (uiTutorialScript) uiTutorialScript->Remove();
  // The first theft saves the game, which then goes on without the tutorial: one who quit after it
  // comes back to what the skip would have left him.
  if (GameManager::Instance().isGameLoadByChalangeInApp) return;
  if (IsUnsettled()) return PayForSkip();
  if (Unfinished().second == CurrentSlot()) Preferences::Get().Remove(kUnfinishedHeistKey);
}

void TotorialControl::PayReward() {
  // Until the save holds the reward, the note says that it is owed; once the file has changed,
  // that it is paid, even if the preferences never heard of the save.
  NoteUnfinished(SlotFingerprint(CurrentSlot()));
  Level().AddCash(kReward);
  if (Loot().SaveData(/*isAutosave=*/true)) Preferences::Get().Remove(kUnfinishedHeistKey);
}

void TotorialControl::Abandon() {
  EndFirstHeist();
  ShowCityLife();
  GiveBackPauseAndMap();
  MarkAsSeen();
}

void TotorialControl::OnSkipBtnclick() {
  Abandon();
  Preferences::Get().Remove(kUnfinishedHeistKey);
  Level().ShowInstruction(kRobPlacesHint);
}

void TotorialControl::OnTotorialSkipOnGame() {
  events::Send("Tutorial_01_Skipped");
  Abandon();
  PayForSkip();
}

void TotorialControl::PayForSkip() {
  // He gets a moment to see the city come back. The reward is saved at once, since one who quits
  // in that moment does not come back to the tutorial.
  constexpr float kMarketAfter = 2.6f;
  Preferences::Get().Set("TutorialSkipped", kSkipped);
  MarkAsSeen();
  PayReward();
  CallLater("MarketAfterSkip", kMarketAfter, [this] { StartBlackMarketTutorial(); });
}

void TotorialControl::CompleteTotorial() {
  events::Send("Tutorial_01_Completed");
  Preferences::Get().Set("TutorialSkipped", kCompleted);
  ShowCityLife();
  // The first theft has saved the tutorial as seen, so one who quits at the panel never comes back
  // to it: the reward is paid and saved as it opens, and its button only closes it.
  PayReward();
  PlayTutorialCompletePanel();
}

void TotorialControl::PlayTutorialCompletePanel() {
  StartRoutine(OpenCompletionPanel());
}

Routine TotorialControl::OpenCompletionPanel() {
  // A key that was meant for something else must not close it unread.
  constexpr float kButtonWakesAfter = 0.6f;
  co_await NextFrame();
  Level().hileInstrucetionpanel();
  Level().ToggleUi(false);
  ads::RequestInterstitial("TutorialComplete");
  Refs().btnClickSound->PlayOneShot(LoadSound("fanfare"));
  continueButton->interactable = false;
  totorialComplePanel->SetActive(true);
  for (const Handle<UiText> text : {completionHeadline, completionAdvice}) {
    text->Owner().SetLocalScale({0, 0, 1});
    SpringToScale(text->Owner(), 1);
  }
  co_await Seconds(kButtonWakesAfter);
  continueButton->interactable = true;
}

void TotorialControl::OnTotorilaCompleteButtonClick() {
  LevelManager& level = Level();
  totorialComplePanel->SetActive(false);
  level.ToggleUi(true);
  MarkAsSeen();
  level.ShowInstruction(kBuyCrowbarHint);
  StartBlackMarketTutorial();
  ads::StartTimerAds();
}

}  // namespace morvane
