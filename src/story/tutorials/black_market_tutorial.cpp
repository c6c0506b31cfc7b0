#include <array>

#include "core/level_manager.h"
#include "loot/devices.h"
#include "loot/steal_manager.h"
#include "services/notification_scheduler.h"
#include "story/tutorials/totorial_control.h"

namespace morvane {

void TotorialControl::StartBlackMarketTutorial() {
  Level().isTutorialBMisRunning = true;
  // One who has the crowbar already cannot be shown how to buy it.
  BMTutStep = OwnsDevice(devices::kCrowbar) ? kUseCrowbar : kMarketNotStarted;
  // The reward that led here must not be lost by one who quits halfway; the last step saves the
  // rest.
  if (BMTutStep == kMarketNotStarted) Loot().SaveData(/*isAutosave=*/true);
  DecideTutorialAction();
  if (Level().isPlayerInBlackMarkeet) Report(kEnterMarket);
}

void TotorialControl::Report(MarketStep deed) {
  if (Level().isTutorialBMisRunning && Tutorial().BMTutStep == deed) {
    Tutorial().DecideTutorialAction();
  }
}

void TotorialControl::DecideTutorialAction() {
  Level().hileInstrucetionpanel();
  if (BMTutStep == kMarketDone) return;
  BMTutStep = static_cast<MarketStep>(BMTutStep + 1);

  const std::array pointers{blackMarketBtnPressed,     crowbarBtnPressed,
                            purcahsedBtnPressed,       confirmationBtnPressed,
                            blackMarketBackBtnPressed, weaponSelectBtnPressed,
                            crowbarSelectBtnPressed,   crowbarUseBtnPressed};
  for (int index = 0; index < std::ssize(pointers); ++index) {
    pointers[index]->SetActive(kEnterMarket + index == BMTutStep);
  }
  if (BMTutStep == kMarketDone) FinishBlackMarketTutorial();
}

void TotorialControl::FinishBlackMarketTutorial() {
  constexpr int kRobPlacesHint = 1;
  constexpr float kLevelCheckDelay = 2;
  GiveBackPauseAndMap();
  Level().isTutorialBMisRunning = false;
  if (Level().WeaponButtonIspressed) Level().Hide();
  Loot().SaveData(/*isAutosave=*/true);
  Level().ShowInstruction(kRobPlacesHint);
  CallLater("CallCheckLevelUpgrade", kLevelCheckDelay, [] { Level().CheckLevelUpgrade(); });
  NotificationScheduler::IfPresent(&NotificationScheduler::StartSchedule);
}

}  // namespace morvane
