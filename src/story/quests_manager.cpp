/*
 * Runs a quest board on top of a saved catalogue. The board holds copies, so a status changed
 * there reaches the catalogue, and the saved game, only through UpdateQuestListData. Game events
 * enter through the Check methods, which complete matching board entries; a claim goes through Pay
 * and Retire, and AddNewQuest then refills the free places. Entry i of the board and child i of
 * the row container must always describe the same quest, so entries and rows are added and removed
 * together, and sorting is followed by refilling the rows.
 */
#include "story/quests_manager.h"

#include <fmt/core.h>

#include <algorithm>
#include <optional>

#include "core/level_manager.h"
#include "core/money.h"
#include "core/referance_manager.h"
#include "loot/devices.h"
#include "loot/steal_manager.h"
#include "platform/kits/minimap/minimap.h"
#include "platform/scene/clock.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/ui_text.h"
#include "services/ads.h"
#include "services/events.h"

namespace morvane {
namespace {

constexpr int kMostOpenQuests = 10;
/// By then a saved game has been loaded.
constexpr float kFirstBuildDelay = 1;
constexpr float kRefillDelay = 1;
// Inactive keeps such a quest from being offered, and claimed keeps it from being paid when the
// board is next built.
constexpr QuestStatus kClosed{.isActive = false, .isCompleted = true, .isClaimed = true};

bool IsCompleted(const Quest& quest) {
  return quest.questStatus.isCompleted;
}

bool IsClaimable(const Quest& quest) {
  return IsCompleted(quest) && !quest.questStatus.isClaimed;
}

/// A test for the quests of one type and goal.
auto Asks(QuestType type, int goal) {
  return [=](const Quest& quest) {
    return quest.questType == type && quest.requiredItems == static_cast<float>(goal);
  };
}

/// Nothing for a quest that counts nothing.
std::optional<float> Progress(const Quest& quest) {
  if (quest.questType == QuestType::SellItems) return Level().TotalSoldItems();
  if (quest.questType != QuestType::StealItems) return std::nullopt;
  return Refs().totalSteelItems.at(quest.counterIndex) +
         Refs().totalSoldItemsFromHouse.at(quest.counterIndex);
}

void Save() {
  Loot().SaveData(/*isAutosave=*/true);
}

}  // namespace

void QuestsManager::OnStart() {
  CallLater("SetData", kFirstBuildDelay, [this] { SetData(); });
}

// Must run before SetData, because the board copies statuses and later writes its copies back over
// the catalogue. Only the status is taken, so texts, goals and rewards stay those of the
// catalogue. A quest that the save lacks keeps its own status, and a saved id that the catalogue
// lacks is ignored.
void QuestsManager::Restore(const std::vector<Quest>& saved) {
  for (Quest& quest : questInfo) {
    const auto found = std::ranges::find(saved, quest.id, &Quest::id);
    if (found != saved.end()) quest.questStatus = found->questStatus;
  }
}

void QuestsManager::CheckStealableQuest(int place) {
  for (Quest& quest : questList) {
    const bool counts = quest.questType == QuestType::StealItems && quest.counterIndex == place;
    // The dereference relies on `counts`: a StealItems quest always has a progress value.
    if (counts && quest.questStatus.isActive) quest.currentItems = *Progress(quest);
  }
  CompleteWhere([place](const Quest& quest) {
    return quest.questType == QuestType::StealItems && quest.counterIndex == place &&
           !IsCompleted(quest) && Progress(quest) >= quest.requiredItems;
  });
}

void QuestsManager::CheckSellableQuest() {
  CompleteWhere([](const Quest& quest) {
    return quest.questType == QuestType::SellItems && !IsCompleted(quest) &&
           Progress(quest) >= quest.requiredItems;
  });
}

void QuestsManager::CheckSpecificTaskQuest(int task) {
  CompleteWhere(Asks(QuestType::SpecificTask, task));
}

void QuestsManager::CheckToolPurchaseQuest(int device) {
  const auto asksForIt = Asks(QuestType::PurchaseTool, device);
  // A quest on the board is completed and can be claimed; one found only in the catalogue is
  // closed below without a reward.
  if (std::ranges::any_of(questList, asksForIt)) return CompleteWhere(asksForIt);
  if (std::ranges::none_of(questInfo, asksForIt)) return;
  // A tool that is bought before its quest is offered earns nothing.
  for (Quest& quest : questInfo) {
    if (asksForIt(quest)) quest.questStatus = kClosed;
  }
  Save();
}

void QuestsManager::CheckBagPurchaseQuest(int bag) {
  const auto asksForIt = Asks(QuestType::PurchaseBag, bag);
  if (const auto offered = std::ranges::find_if(questList, asksForIt); offered != questList.end()) {
    if (!offered->questStatus.isActive) return;
    // For a bag quest `currentItems` holds the bag's capacity, not a count. This entry stays on
    // the board to be claimed, while the call below retires those for smaller bags.
    offered->questStatus.isCompleted = true;
    return UpdateBagCapacityQuest(offered->currentItems);
  }
  const auto listed = std::ranges::find_if(questInfo, asksForIt);
  if (listed == questInfo.end()) return;
  const float capacity = listed->currentItems;
  for (Quest& quest : questInfo) {
    const bool isBag = quest.questType == QuestType::PurchaseBag;
    // Buying a bag that is not on offer also closes the quests for bags of equal or smaller
    // capacity: with capacity 40, those of 20 and 40 close and one of 60 stays open.
    if (isBag && quest.currentItems <= capacity) quest.questStatus = kClosed;
  }
  UpdateBagCapacityQuest(capacity);
}

// Tests only active entries, and writes the board back and saves even when none of them matched.
void QuestsManager::CompleteWhere(const QuestTest& isMet) {
  for (Quest& quest : questList) {
    if (!quest.questStatus.isActive || !isMet(quest)) continue;
    quest.questStatus.isCompleted = true;
    // Only counting quests are set to their goal. The others keep `currentItems`, which may mean
    // something else, as it does for bags.
    if (Progress(quest)) quest.currentItems = quest.requiredItems;
    LightMarkers(true);
    events::Send(quest.fbEventString);
    events::QuestCompleted(quest.id);
  }
  UpdateQuestListData(/*save=*/true);
}

// The quests for smaller bags have lost their point.
void QuestsManager::UpdateBagCapacityQuest(float capacity) {
  // Goes backwards because Retire erases the entry: with bags at 1 and 3, removing 3 first leaves
  // 1 where it was. The index is signed so that the loop can end below zero.
  for (int index = static_cast<int>(questList.size()) - 1; index >= 0; --index) {
    const Quest& quest = questList[index];
    if (quest.questType == QuestType::PurchaseBag && quest.currentItems < capacity) Retire(index);
  }
  UpdateQuestListData(/*save=*/false);
  AddNewQuest();
}

void QuestsManager::UpdateQuestListData(bool save) {
  // Relies on every board entry having its id in the catalogue, since the result of the search is
  // dereferenced unchecked. AddToBoard gets its quests from there.
  for (const Quest& entry : questList) {
    *std::ranges::find(questInfo, entry.id, &Quest::id) = entry;
  }
  if (save) Save();
}

void QuestsManager::OpenQuestPanel() {
  LevelManager& level = Level();
  ads::HideBanner();
  ads::HideRectangle();
  level.hileInstrucetionpanel();
  level.CallTogglePause(true);
  level.PlayClick();
  level.StopCar2();

  // Sorting moves the entries but not the rows, so every row has to be filled again afterwards.
  SortBoard();
  if (std::ranges::any_of(questList, IsCompleted)) events::RVSeen("QuestReward", "Cash");
  for (int index = 0; index < std::ssize(questList); ++index) FillRow(index);
  level.ToggleUi(false);
  questPanel->SetActive(true);
  questUiSR->SetVerticalPosition(1);
  events::Send("GP_Quest_Entered");
}

void QuestsManager::CloseQuestPanel() {
  LevelManager& level = Level();
  level.PlayClick();
  level.CallTogglePause(false);
  ads::RequestInterstitial("QuestClose");
  LightMarkers(std::ranges::any_of(questList, IsClaimable));
  Refs().moneyTextAnimation2->SetActive(false);
  questPanel->SetActive(false);
  level.ToggleUi(true);
  events::Send("GP_Quest_Exit");
}

void QuestsManager::ClaimQuestReward(int id) {
  interactableLay->SetActive(true);
  Pay(id, /*isDoubled=*/false);
}

void QuestsManager::Claim2xQuestReward(int id) {
  interactableLay->SetActive(true);
  Level().PlayClick();
  Clock::Get().SetScale(1);
  // The second callback only lifts the cover. No refill has been scheduled at that point, so
  // AddNewQuest would not come to lift it.
  ads::RequestRewardedVideo(
      *this, [this, id] { Pay(id, /*isDoubled=*/true); },
      [this] { interactableLay->SetActive(false); });
}

void QuestsManager::Pay(int id, bool isDoubled) {
  // Scheduled before the search, so that the cover is lifted even when the id is no longer on the
  // board.
  CallLater("AddNewQuest", kRefillDelay, [this] { AddNewQuest(); });
  const auto quest = std::ranges::find(questList, id, &Quest::id);
  if (quest == questList.end()) return;
  // The fraction is dropped after doubling: a reward of 12.5 gives 12, or 25 when doubled.
  Level().callCorotineOfMoneyAnimation(static_cast<int>(quest->rewardAmount * (isDoubled ? 2 : 1)));
  if (quest->questType == QuestType::StealItems) {
    events::Send(fmt::format("Quest{}{}_Claimed", id, isDoubled ? "_RV" : ""));
    events::QuestClaimed(id);
  }
  // Comes last, because it erases the entry that `quest` points to.
  Retire(static_cast<int>(quest - questList.begin()));
}

void QuestsManager::Retire(int index) {
  // Replaces the whole status, since a row can be claimable by its count alone, before
  // `isCompleted` has been set. The write-back must precede the erase, or the catalogue would
  // still hold the quest as open and offer it again.
  questList.at(index).questStatus = kClosed;
  UpdateQuestListData(/*save=*/false);
  --_unActiveCount;
  questList.erase(questList.begin() + index);
  // It leaves the list at once, so that the rows and the entries stay in step.
  Object& row = questUiContent->Child(index);
  row.SetActive(false);
  row.SetParent(nullptr);
  row.Destroy();
}

// The pause stays: the shop, the black market or the map lifts it when it closes.
void QuestsManager::SeeDirectionBtnClicked(QuestType type, const std::string& mapInfo) {
  LevelManager& level = Level();
  level.ToggleUi(true);
  if (type == QuestType::PurchaseBag) {
    level.OnOpenNewOfferbtnClick1();
  } else if (type == QuestType::PurchaseTool) {
    level.PlayerEnterInBlackMarket(devices::kLockPicks);
  } else {
    level.PlayClick();
    Refs().mniMap->Get<Minimap>().SetFullScreen(true);
    level.MapIconClicked(mapInfo);
  }
  questPanel->SetActive(false);
}

void QuestsManager::SetData() {
  // Finished quests move to the front and both groups keep their order. Those still unclaimed go
  // on the board first, without adding to `_unActiveCount`.
  std::ranges::stable_partition(questInfo, IsCompleted);
  for (const Quest& quest : questInfo) {
    if (IsClaimable(quest)) AddToBoard(quest);
  }
  OfferOpenQuests();
  FillRowsAndMarkers();
}

void QuestsManager::AddNewQuest() {
  std::ranges::stable_partition(questInfo, IsCompleted);
  OfferOpenQuests();
  SortBoard();
  FillRowsAndMarkers();
  questUiSR->SetVerticalPosition(1);
  Save();
  interactableLay->SetActive(false);
}

void QuestsManager::OfferOpenQuests() {
  for (const Quest& quest : questInfo) {
    if (_unActiveCount >= kMostOpenQuests) return;
    // The whole status has to match: active, not completed and not claimed. The next test is
    // needed because a quest already on the board is still open in the catalogue.
    if (quest.questStatus != QuestStatus{.isActive = true}) continue;
    if (std::ranges::count(questList, quest.id, &Quest::id) > 0) continue;
    AddToBoard(quest);
    ++_unActiveCount;
  }
}

void QuestsManager::AddToBoard(const Quest& quest) {
  questList.push_back(quest);
  const QuestUI& row = questUiPrefab.Make(&*questUiContent).Get<QuestUI>();
  // Looks the entry up at the time of the click, because sorting and retiring change which quest a
  // row shows. It returns a copy, which lives until the handler's call is over, so the `mapInfo`
  // passed by reference stays valid.
  const auto entry = [this, &row] { return questList.at(row.Owner().SiblingIndex()); };
  row.claimButton->clicked.Add(*this, [=, this] {
    Level().PlayClick();
    ClaimQuestReward(entry().id);
  });
  row.claim2XButton->clicked.Add(*this, [=, this] { Claim2xQuestReward(entry().id); });
  row.seeDirectionButton->clicked.Add(
      *this, [=, this] { SeeDirectionBtnClicked(entry().questType, entry().mapInfo); });
}

void QuestsManager::SortBoard() {
  std::ranges::stable_sort(questList, {}, [](const Quest& quest) {
    const QuestStatus& status = quest.questStatus;
    // False sorts before true. A completed, unclaimed quest gives (false, false, true) and comes
    // before an open one with (false, true, true). Equal keys keep their order.
    return std::tuple(status.isClaimed, !status.isCompleted, status.isActive);
  });
}

QuestUI& QuestsManager::Row(int index) const {
  return questUiContent->Child(index).Get<QuestUI>();
}

bool QuestsManager::FillRow(int index) {
  Quest& quest = questList.at(index);
  QuestUI& row = Row(index);
  row.questID = quest.id;
  row.locationBg->picture = Picture::Named(quest.locationImage);
  row.questDescriptionText->text = quest.description;
  row.questRewardText->text = Coins(quest.rewardAmount);

  const std::optional<float> progress = Progress(quest);
  row.itemBar->SetActive(progress.has_value());
  if (progress) {
    quest.currentItems = *progress;
    // Caps what is shown: 7 items towards a goal of 5 give a full bar and "5/5". The goal of a
    // counting quest must be above zero, as it is the divisor.
    const float shown = std::min(*progress, quest.requiredItems);
    row.itemBarFiller->fillAmount = shown / quest.requiredItems;
    row.itemCountText->text = fmt::format("{}/{}", shown, quest.requiredItems);
  }

  // A goal may have been reached before its quest was offered, in a place that is empty by now.
  const bool isMet = IsCompleted(quest) || progress >= quest.requiredItems;
  // `isMet` serves as the index: false picks plate 0, the open look, and true plate 1. It decides
  // the look and the buttons, but the quest's status is not changed here.
  row.questBg->plate = questBg.at(isMet);
  row.descriptionBg->plate = questDescriptionBg.at(isMet);
  row.claimButton->Owner().SetActive(isMet);
  row.claim2XButton->Owner().SetActive(isMet);
  row.seeDirectionButton->Owner().SetActive(!isMet);
  return isMet;
}

void QuestsManager::FillRowsAndMarkers() {
  // Cleared once before the loop, so that a later unmet row cannot put out what an earlier one
  // lit.
  LightMarkers(false);
  for (int index = 0; index < std::ssize(questList); ++index) {
    if (FillRow(index)) LightMarkers(true);
  }
}

void QuestsManager::LightMarkers(bool isLit) const {
  for (const Handle<Object> marker : exclamationSign) {
    if (marker) marker->SetActive(isLit);
  }
}

}  // namespace morvane
