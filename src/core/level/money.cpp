/*
 * Keeps the wallet labels, the experience level and the money animations in step. Income comes in
 * through AddCash, spending subtracts from totalMoney, and UpdateMoney then counts the labels from
 * lastmoney to totalMoney. Each step of that count passes through SetMoneyText, which also checks
 * for a level-up, so the experience labels refresh along with the money. Level and experience live
 * in Preferences and are read anew on each use.
 */
#include "core/money.h"

#include <fmt/core.h>

#include <algorithm>
#include <numeric>

#include "core/level_manager.h"
#include "core/referance_manager.h"
#include "loot/steal_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/storage/preferences.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "services/events.h"

namespace morvane {
namespace {

struct Milestone {
  int money;
  const char* key;
  const char* event;
};

// Highest first, because SendMoneyMilestone stops at the first entry that is reached and not yet
// sent. With 35000 and nothing sent, one call sends the 30k event and the next two send 20k and
// 10k.
constexpr Milestone kMilestones[] = {
    {50000, "IsPlayerMoney50k", "GP_PlayerMoney_50k"},
    {40000, "IsPlayerMoney40k", "GP_PlayerMoney_40k"},
    {30000, "IsPlayerMoney30k", "GP_PlayerMoney_30k"},
    {20000, "IsPlayerMoney20k", "GP_PlayerMoney_20k"},
    {10000, "IsPlayerMoney10k", "GP_PlayerMoney_10k"},
};

void WriteAll(const std::vector<Handle<UiText>>& labels, const std::string& text) {
  for (const Handle<UiText> label : labels) {
    if (label) label->text = text;
  }
}

}  // namespace

// A stored level outside the range is corrected on reading, not in the store. std::clamp needs
// maximumLevels to be at least 1.
int LevelManager::Currentlevel() const {
  return std::clamp(Preferences::Get().Int("currentLevel", 1), 1, maximumLevels);
}

int LevelManager::CurrentXP() const {
  return Preferences::Get().Int("currentXP");
}

// Each band includes its highest price: 10 gives 10, 11 gives 20, 1500 gives 50 and 1501 gives the
// top value of 70.
int LevelManager::GetItemXP(int itemPrice) {
  struct Band {
    int highestPrice;
    int experience;
  };
  constexpr Band kBands[] = {{10, 10}, {50, 20}, {300, 30}, {1500, 50}};
  constexpr int kTopExperience = 70;
  for (const Band& band : kBands) {
    if (itemPrice <= band.highestPrice) return band.experience;
  }
  return kTopExperience;
}

int LevelManager::TotalSoldItems() const {
  const std::vector<int>& sold = Refs().totalSoldItemsFromHouse;
  return std::accumulate(sold.begin(), sold.end(), 0);
}

void LevelManager::AddCash(int amount) {
  totalMoney += amount;
  UpdateMoney();
  isMoneyChange = true;
  Preferences::Get().Set("UnSaved_Data", 1);
  events::ProgressReached();
}

void LevelManager::UpdateMoney() {
  // What is earned in the pawn shop's list shows when the list closes.
  if (Refs().inventoryPanel->IsActive()) return;
  SendMoneyMilestone();
  // A count that is already running is not restarted. It picks up the newer total at its last
  // step, so two counts never write to the same labels at once.
  if (!money_.isMoneyChangeEffectRuning) StartRoutine(moneyChangeEffect(lastmoney, totalMoney));
}

void LevelManager::SendMoneyMilestone() {
  Preferences& preferences = Preferences::Get();
  for (const Milestone& milestone : kMilestones) {
    if (totalMoney < milestone.money || preferences.Int(milestone.key) == 1) continue;
    events::Send(milestone.event);
    preferences.Set(milestone.key, 1);
    return;
  }
}

// Counts the distance and applies the sign to it: from 800 to 300, change is 500 and a step of 200
// shows 600. If totalMoney moves meanwhile, the last step jumps to the new total, and lastmoney
// takes it as the start of the next count.
Routine LevelManager::moneyChangeEffect(int lastAmt, int NewAmt) {
  const int sign = lastAmt < NewAmt ? 1 : -1;
  const int change = std::abs(NewAmt - lastAmt);
  money_.isMoneyChangeEffectRuning = true;
  co_await CountUp(change, [=, this](int counted) {
    // It ends on the wallet as it is by then.
    SetMoneyText(counted == change ? totalMoney : lastAmt + sign * counted);
  });
  money_.isMoneyChangeEffectRuning = false;
  lastmoney = totalMoney;
}

void LevelManager::SetMoneyText(int money) {
  CheckLevelUpgrade();
  WriteAll(Refs().creditsTxt, FormatMoney(money));
}

// Raises the level by at most one per call, then redraws the experience labels and bars. Both
// level tables are indexed by level with at(), so _levelsRP needs an entry for maximumLevels too.
void LevelManager::CheckLevelUpgrade() {
  const ReferanceManager& refs = Refs();
  Preferences& preferences = Preferences::Get();
  const int level = Currentlevel();
  // The panel pays for one level, so the next waits until it has been claimed.
  const bool mayRise = preferences.Int("isTotorialViewed") == 1 && !isTutorialBMisRunning &&
                       level < maximumLevels && !refs.levelUpgradePanel->IsActive();
  if (mayRise && CurrentXP() >= _levelsRP.at(level)) {
    refs.levelCompleteRewardTxt->text = Coins(_levelsReward.at(level));
    preferences.Set("currentLevel", level + 1);
    refs.levelUpgradePanel->SetActive(true);
  }

  // The level is read again here, since it may just have risen. Experience is a running total: 120
  // points against a goal of 300 show "120/300" and fill 0.4 of the bar.
  const int goal = _levelsRP.at(Currentlevel());
  WriteAll(refs.levelNumTxt, std::to_string(Currentlevel()));
  WriteAll(refs.xpNumTxt, fmt::format("{}/{}", CurrentXP(), goal));
  const float share = std::clamp(static_cast<float>(CurrentXP()) / goal, 0.0f, 1.0f);
  for (const Handle<UiImage> bar : refs.xpBarFiller) bar->fillAmount = share;
}

void LevelManager::LevelUpgradeNoThankClicked() {
  PlayClick();
  Refs().levelUpgradePanel->SetActive(false);
  // The level was raised when the panel opened, so the reward belongs to the level before it. The
  // panel is hidden first, which lets the count started by AddCash offer the next level.
  AddCash(_levelsReward.at(Currentlevel() - 1));
}

void LevelManager::callCorotineOfMoneyAnimation(int amountToAdd) {
  StartRoutine(addCreditsAfterAnimation(amountToAdd));
}

void LevelManager::setAnimatiionText(int amount) {
  Refs().moneyTextAnimation2->Child(1).Get<UiText>().text = FormatMoney(amount);
}

// Expects the price to be gone from totalMoney already, as it only animates. The sign is in child
// 0 and the number in child 1.
Routine LevelManager::CountSpending(int price) {
  constexpr float kLeadIn = 0.3f;
  constexpr float kShownFor = 1.2f;
  const ReferanceManager& refs = Refs();
  refs.moneyTextAnimation2->Child(0).Get<UiText>().text = "-";
  refs.moneyTextAnimation2->Child(1).Get<UiText>().text.clear();
  refs.moneyTextAnimation2->SetActive(true);
  co_await RealSeconds(kLeadIn);
  if (IsCounted(price)) refs.moneyCounting->Play();
  co_await CountUp(price, [this](int counted) { setAnimatiionText(counted); });
  refs.moneyCounting->Stop();
  co_await Seconds(kShownFor);
}

// Restores the "+" that addCreditsAfterAnimation relies on, since that routine does not set it
// before its count. The wallet labels start moving only now.
void LevelManager::EndSpending() {
  const ReferanceManager& refs = Refs();
  refs.moneyCounting->Stop();
  refs.moneyTextAnimation2->SetActive(false);
  refs.moneyTextAnimation2->Child(0).Get<UiText>().text = "+";
  UpdateMoney();
}

Routine LevelManager::addCreditsAfterAnimation(int amount) {
  constexpr float kLeadIn = 0.3f;
  constexpr float kShownFor = 1.4f;
  const ReferanceManager& refs = Refs();
  setAnimatiionText(0);
  refs.moneyTextAnimation2->SetActive(true);
  co_await RealSeconds(kLeadIn);

  if (IsCounted(amount)) refs.moneyCounting->Play();
  co_await CountUp(amount, [this](int counted) { setAnimatiionText(counted); });
  refs.moneyCounting->Stop();
  co_await Seconds(kShownFor);

  refs.moneyTextAnimation2->SetActive(false);
  refs.moneyTextAnimation2->Child(0).Get<UiText>().text = "+";
  // The amount joins totalMoney only after the animation, so until then nothing can be bought with
  // it. The save follows so that it holds the reward.
  AddCash(amount);
  Loot().SaveData(/*isAutosave=*/true);
}

}  // namespace morvane
