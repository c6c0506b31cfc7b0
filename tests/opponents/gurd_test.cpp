/*
 * Puts the player three units in front of a guard and changes only what he holds and whether the
 * game is paused. Being seen is not enough to make him suspect; the crowbar is.
 */
#include "opponents/gurd.h"

#include <fmt/core.h>

#include "opponents/player_access.h"
#include "support/city_test.h"

namespace morvane {
namespace {

using GuardTest = CityTest;

TEST_F(GuardTest, IgnoresEmptyHandsShootsAtACrowbarButNeverWhilePlayIsPaused) {
  EnterCity();
  const Gurd& guard = *World::Get().Find<Gurd>();
  const Vec3 before = guard.Owner().PointToWorld(kForward * 3.0f);
  Play(fmt::format("stage at {},{},{}", before.x, before.y, before.z));
  ASSERT_TRUE(session.WaitUntil([&] { return guard.isPlayerInView; }, 1));
  EXPECT_FALSE(guard.isPlayerDoingSuspeciousActivity);

  Level().isPlayerHaveCrowbar = true;
  session.Wait(0.5f);
  EXPECT_EQ(guard.currentState, CharactorStates::Attacking);
  // The guard is already attacking, so only the pause can keep the hit points at 100.
  Play("tap pauseBtn\nwait 5");
  EXPECT_EQ(PlayerHitPoints(), 100);
  Play("tap resumeBtn\nuntil shown gameOverPannel within 5");
}

}  // namespace
}  // namespace morvane
