/*
 * Requests rewarded videos and pays out what they promise. ShowRewardedAd hands the ad service a
 * callback, which leads to GrantVideoReward and, for cash, on to GrantCashVideo. The panel that
 * made the offer is closed there, as part of the reward.
 */
#include "core/level_manager.h"
#include "core/referance_manager.h"
#include "loot/black_market.h"
#include "loot/steal_manager.h"
#include "platform/scene/clock.h"
#include "services/ads.h"

namespace morvane {
namespace {

/// What a video pays a player who is short of money.

}  // namespace

void LevelManager::ShowRewardedAd(VideoRewardType rewardType, CashVideo value) {
  PlayClick();
  Clock::Get().SetScale(1);
  // Captures the reward by value, because the callback can run after this function has returned.
  ads::RequestRewardedVideo(*this, [=, this] { GrantVideoReward(rewardType, value); });
}

void LevelManager::GrantVideoReward(VideoRewardType rewardType, CashVideo value) {
  const ReferanceManager& refs = Refs();
  switch (rewardType) {
    case VideoRewardType::Cash:
      return GrantCashVideo(value);
    // The same save as the paid one in FineYesBtnClick, but without the fee.
    case VideoRewardType::Save:
      refs.AutosavePanel->SetActive(true);
      Loot().SaveData(/*isAutosave=*/true);
      return refs.saveFinePannel->SetActive(false);
    case VideoRewardType::Bribe:
      return ReleaseForBribe();
  }
}

void LevelManager::GrantCashVideo(CashVideo value) {
  const ReferanceManager& refs = Refs();
  switch (value) {
    case CashVideo::None:
      return;
    case CashVideo::BlackMarket:
      refs.BMM->insufficientMoney->SetActive(false);
      return callCorotineOfMoneyAnimation(kVideoCash);
    case CashVideo::House:
      refs.HouseInfo->SetActive(false);
      return callCorotineOfMoneyAnimation(kVideoCash);
    case CashVideo::ShortOfMoney:
      refs.InsufitientMoneyGlobal->SetActive(false);
      return callCorotineOfMoneyAnimation(kVideoCash);
    case CashVideo::Repair:
      return RepairCars();
    case CashVideo::LevelUp:
      refs.levelUpgradePanel->SetActive(false);
      // The level has already risen, so at level 3 this pays twice _levelsReward[2]. The amount is
      // fixed now, before a further level-up can change Currentlevel.
      return callCorotineOfMoneyAnimation(2 * _levelsReward.at(Currentlevel() - 1));
  }
}

}  // namespace morvane
