// The wallet and the tools.

#include "core/level_manager.h"
#include "core/referance_manager.h"
#include "loot/black_market.h"
#include "playtest/commands.h"

namespace morvane::playtest {
namespace {

// The words below reach the level through this first, so that a script run too early gets a
// Failure to report.
LevelManager& RunningLevel() {
  if (!LevelManager::Instance()) throw Failure("the city is not loaded");
  return Level();
}

Check ParseMoneyCheck(Words& words) {
  // The wallet is read each time the check runs, not when the line is parsed.
  return ParseComparison(words, [] { return RunningLevel().totalMoney; });
}

void StageMoney(Session&, Words& words) {
  RunningLevel().totalMoney = words.TakeWhole();
  Level().UpdateMoney();
}

void StageDevice(Session&, Words& words) {
  BlackMarkeetManager& market = *RunningLevel().referanceManager->BMM;
  const int device = words.TakeWhole();
  // The number indexes DeviceBoughted directly, so it must be tested first.
  if (device < 0 || device >= devices::kCount) throw Failure("there is no such device");
  market.DeviceBoughted[device] = true;
  // Bottles are counted as well as owned: staging this device twice leaves the flag as it was but
  // adds two bottles.
  if (device == devices::kAcidBottle) ++market.asidBottlesCount;
  market.UpdateUI();
}

Check ParseOwnsCheck(Words& words) {
  const int device = words.TakeWhole();
  return [device] { return RunningLevel().referanceManager->BMM->DeviceBoughted.at(device); };
}

}  // namespace

// Takes the relation and a whole amount now, and calls value anew at each run of the check. After
// `>= 500`, a value of 500 holds and 499 does not.
Check ParseComparison(Words& words, std::function<int()> value) {
  const std::string relation = words.Take();
  const int amount = words.TakeWhole();
  if (relation == "=") return [=] { return value() == amount; };
  if (relation == "<") return [=] { return value() < amount; };
  if (relation == ">=") return [=] { return value() >= amount; };
  throw Failure("expected =, < or >=");
}

void AddLevelWords(Vocabulary& vocabulary) {
  vocabulary.checks["money"] = ParseMoneyCheck;
  vocabulary.checks["device"] = ParseOwnsCheck;
  vocabulary.stagings["device"] = StageDevice;
  vocabulary.stagings["money"] = StageMoney;
}

}  // namespace morvane::playtest
