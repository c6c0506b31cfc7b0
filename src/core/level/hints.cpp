/*
 * Decides whether a numbered hint may be shown now, and with which words. ShowInstruction filters
 * the number by the state of the game, then ShowHintRow takes the first table row whose condition
 * holds; that row can pass on to another number, stay silent or fill the banner. The state in
 * hints_ keeps the last number shown and whether it still counts as showing. Outside the two
 * tutorials a delayed call hides the banner after ten seconds.
 */
#include <fmt/core.h>

#include <algorithm>

#include "core/hint_table.h"
#include "core/level_manager.h"
#include "core/referance_manager.h"
#include "core/slot_index.h"
#include "loot/devices.h"
#include "loot/steal_manager.h"
#include "platform/storage/preferences.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "story/thief_kidnap_cut_scene.h"
#include "story/tutorials/totorial_control.h"

namespace morvane {
namespace {

constexpr float kHintSeconds = 10;
constexpr std::string_view kHideCall = "hileInstrucetionpanel";

// Hints below 100 are everyday ones, those from 100 guide the tutorials, and those from 200 the
// kidnap chapter.
constexpr int kFirstTutorialHint = 100;
constexpr int kFirstStoryHint = 200;

constexpr int kUnlockHint = 5;
constexpr int kMapOpenedHint = 63;
constexpr int kTapMapHint = 64;
constexpr int kMissingToolsHint = 94;
constexpr int kBuyBankToolsHint = 95;
constexpr int kReminderHint = 99;

bool IsKidnapChapterOn() {
  const ThiefKidnapCutScene& chapter = *Refs().thiefKidnapCutScene;
  return chapter.isThiefKidnapCutSceneRunning || chapter.IsFamilyHeld() ||
         chapter.CutSceneCompletePanel->IsActive();
}

// Each name gets a space before and a comma after it, so missing tools called Drill and Rope give
// " Drill, Rope,". The result is empty when nothing is missing, which is what HasBankTools tests.
std::string MissingBankTools() {
  std::string names;
  for (const int device : Level().requidDevices) {
    if (!OwnsDevice(device)) names += " " + Refs().gareItms.at(device)->Name() + ",";
  }
  return names;
}

bool Holds(HintCondition condition) {
  constexpr float kNearlyFull = 0.7f;
  constexpr int kEnoughForTools = 5000;
  const LevelManager& level = Level();
  switch (condition) {
    case HintCondition::Always:
      return true;
    case HintCondition::BagNearlyFull:
      return Refs().inventoryButton->Parent()->Get<UiImage>().fillAmount >= kNearlyFull;
    case HintCondition::ShortOfMoney:
      return level.totalMoney < kEnoughForTools;
    case HintCondition::NearPawnShop:
      return level.isPlayerNearPawnShop;
    case HintCondition::HouseBought:
      return level.IshouseBaught;
    case HintCondition::RobbingBank:
      return level.isBankRobberyStart;
    case HintCondition::PlaceEmpty:
      // Below 1 rather than equal to 0, so a negative count is empty too.
      return level.houseRemaningItems < 1;
    case HintCondition::HasBankTools:
      return MissingBankTools().empty();
    case HintCondition::HasCrowbar:
      return OwnsDevice(devices::kCrowbar);
    case HintCondition::TrunkEmpty:
      return Loot().itemsCarTrunk[kFirstCar].IsEmpty() && Loot().isShownItemPlaceEmpty;

    case HintCondition::LateInFirstHeist:
      return Tutorial().step > TotorialControl::kSellLaptop;
  }
  return false;
}

std::string Worded(const HintRow& row) {
  // The text comes from the table at run time, so fmt cannot check it while compiling. A row may
  // use any of the three names or none, but an unknown name makes fmt throw.
  return fmt::format(fmt::runtime(row.text), fmt::arg("time", Level().houseReStockedTime),
                     fmt::arg("items", Level().houseRemaningItems),
                     fmt::arg("tools", MissingBankTools()));
}

/// A tutorial's hint stays until the next one.
bool IsGuided(const LevelState& level) {
  return level.isTotorialAisRuuning || level.isTotorialBisRuuning;
}

}  // namespace

// The order matters: an ignored hint leaves the current banner alone, while one dropped by the
// later checks has already hidden it. During tutorial A, the unlock hint is the one everyday hint
// let through.
void LevelManager::ShowInstruction(int i) {
  if (IsHintIgnored(i)) return;
  hileInstrucetionpanel();
  if (IsGameOver || isPlayerInBlackMarkeet) return;
  if (isTotorialAisRuuning && i < kFirstTutorialHint && i != kUnlockHint) return;

  // Without this the hide call of an earlier hint would cut the new one short: one shown 8 seconds
  // ago would take it down after 2.
  CancelCalls(kHideCall);
  const std::string diedAtBank = CurrentSlot() + "lastDeathByBank";
  if (Preferences::Get().Int(diedAtBank) != 1) return ShowHintRow(i);
  // Cleared before the routine starts, because that routine calls ShowInstruction again and would
  // otherwise find the flag still set and show the bank hint over and over.
  Preferences::Get().Set(diedAtBank, 0);
  StartRoutine(SendNormalInstruction(i));
  ShowHintRow(kBuyBankToolsHint);
}

void LevelManager::hileInstrucetionpanel() {
  // In a tutorial the banner stays up and just the flag below is cleared, so the next hint is not
  // held back.
  if (!IsGuided(*this)) Refs().InstructionPannel->SetActive(false);
  hints_.isInsutructionShowing = false;
}

bool LevelManager::IsHintIgnored(int number) const {
  if (isUiTutorialRunning || !isPlayerAlive) return true;
  // The two sides must agree: during the kidnap chapter hint 150 is ignored, and outside it hint
  // 200 is.
  if (IsKidnapChapterOn() != (number >= kFirstStoryHint)) return true;
  if (number == kMapOpenedHint && !Refs().mapPanel->IsActive()) return true;
  const int current = hints_.currentInstruction;
  const bool pointsAtMap = current == kMapOpenedHint || current == kTapMapHint;
  // While hint 63 or 64 is showing, everyday hints wait, but those from 100 on may replace it.
  return hints_.isInsutructionShowing && pointsAtMap && number < kFirstTutorialHint;
}

void LevelManager::ShowHintRow(int number) {
  const std::vector<HintRow>& rows = HintTable::Get().Rows(number);
  // Table order decides, so a row with Always hides the rows after it.
  const auto row = std::ranges::find_if(rows, Holds, &HintRow::when);
  if (row == rows.end()) return;
  // The new number passes all the filters again. Rows that point at each other would recurse
  // without end.
  if (row->instead) return ShowInstruction(*row->instead);
  if (row->text.empty()) return;

  hints_ = {.currentInstruction = number, .isInsutructionShowing = true};
  Object& banner = *Refs().InstructionPannel;
  UiText& label = banner.Child(0).Get<UiText>();
  label.sprites = Refs().TMSpriteAssets.at(row->sheet);
  label.text = Worded(*row);
  banner.Child(1).SetActive(row->showsMarker);
  banner.SetActive(true);
  if (!IsGuided(*this)) CallLater(kHideCall, kHintSeconds, [this] { hileInstrucetionpanel(); });
}

void LevelManager::showLocalInc() {
  // Hiding a hint keeps its number, so the last one can be shown again; 0 means there is none yet.
  if (hints_.currentInstruction != 0) ShowInstruction(hints_.currentInstruction);
}

void LevelManager::RepeatInstruction() {
  constexpr int kNeedsNoReminder = 10000;
  if (hints_.isInsutructionShowing || IsGuided(*this) || isplayerInHouse) return;
  if (totalMoney < kNeedsNoReminder) ShowInstruction(kReminderHint);
}

void LevelManager::CheckForBankToolInstruction() {
  if (Preferences::Get().Int(CurrentSlot() + "isDeathByBank") == 1)
    ShowInstruction(kMissingToolsHint);
}

Routine LevelManager::SendNormalInstruction(int i) {
  // As long as the bank tools hint stays up, so the postponed hint follows it and is checked
  // against the state of that moment.
  co_await Seconds(kHintSeconds);
  ShowInstruction(i);
}

}  // namespace morvane
