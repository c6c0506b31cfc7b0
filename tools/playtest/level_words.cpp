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
  return ParseComparison(words, [] { return RunningLevel().totalMoney; });
}

void StageMoney(Session&, Words& words) {
  RunningLevel().totalMoney = words.TakeWhole();
  Level().UpdateMoney();
}

}  // namespace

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
  vocabulary.stagings["money"] = StageMoney;
}

}  // namespace morvane::playtest
