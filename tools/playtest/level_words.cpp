// The wallet.

#include "core/level_manager.h"
#include "playtest/commands.h"

namespace morvane::playtest {
namespace {

LevelManager& RunningLevel() {
  if (!LevelManager::Instance()) throw Failure("the city is not loaded");
  return Level();
}

Check ParseMoneyCheck(Words& words) {
  const std::string relation = words.Take();
  const int amount = words.TakeWhole();
  if (relation == "=") return [=] { return RunningLevel().totalMoney == amount; };
  if (relation == "<") return [=] { return RunningLevel().totalMoney < amount; };
  if (relation == ">=") return [=] { return RunningLevel().totalMoney >= amount; };
  throw Failure("expected =, < or >=");
}

void StageMoney(Session&, Words& words) {
  RunningLevel().totalMoney = words.TakeWhole();
  Level().UpdateMoney();
}

}  // namespace

void AddLevelWords(Vocabulary& vocabulary) {
  vocabulary.checks["money"] = ParseMoneyCheck;
  vocabulary.stagings["money"] = StageMoney;
}

}  // namespace morvane::playtest
