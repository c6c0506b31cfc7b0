/*
 * Plays the whole city and checks how its residents react to a player who turns up in their
 * houses. The tests enter the city first, look residents up by object path, and steer the player
 * with text commands given to Play. Reactions unfold over many frames, so progress is mostly
 * polled through session.WaitUntil with a time limit. ResidentReaction runs one test body for each
 * row of kReactions; the other tests each follow a single story.
 */
#include <fmt/core.h>

#include "loot/devices.h"
#include "opponents/charactor.h"
#include "opponents/enemy_ai.h"
#include "opponents/player_access.h"
#include "platform/kits/first_person/first_person_player.h"
#include "platform/render/camera.h"
#include "platform/scene/clock.h"
#include "platform/storage/preferences.h"
#include "support/city_test.h"

namespace morvane {
namespace {

using State = EnemyAi::State;

// Inactive::Include also finds residents who are switched off, which the test of the killed ones
// needs when it asks whether such an object is active. An unknown path throws, so a misspelt name
// ends the test at once.
template <class Kind>
Kind& Inhabitant(std::string_view path) {
  for (Kind* someone : World::Get().All<Kind>(Inactive::Include)) {
    if (someone->Owner().Path() == path) return *someone;
  }
  throw std::runtime_error(fmt::format("nobody is {}", path));
}

class ResidentTest : public CityTest {
 protected:
  void StandAt(Vec3 feet) { Play(fmt::format("stage at {},{},{}", feet.x, feet.y, feet.z)); }

  // Only the place is set here, 1.9 units along the resident's own forward direction. Where the
  // player looks is left alone, so tests that depend on it add a look command.
  void StandBefore(const Component& someone) {
    constexpr float kTwoPaces = 1.9f;
    StandAt(someone.Owner().Position() + someone.Owner().Forward() * kTwoPaces);
  }

  /// The states that he goes through, until `isOver`.
  std::vector<State> Watch(const EnemyAi& resident, const std::function<bool()>& isOver) {
    std::vector<State> states;
    // The poll does the recording. A state is added only if it differs from the last one, so Idel,
    // Idel, Chase, Idel is kept as Idel, Chase, Idel. It is noted before isOver is asked, so the
    // state that ends the watch is in the list too.
    const auto note = [&] {
      if (states.empty() || states.back() != resident.currentState) {
        states.push_back(resident.currentState);
      }
      return isOver();
    };
    // An ASSERT would not compile in a function that returns a value. After a timeout the caller
    // still gets the states seen so far.
    EXPECT_TRUE(session.WaitUntil(note, 40));
    return states;
  }
};

struct Reaction {
  const char* who;
  /// What he must do, in this order.
  std::vector<State> states;
  // Chooses how the watch ends: for a fighter when the player's hit points reach 0, for the others
  // when Scare is reached.
  bool fights;
};

// GoogleTest finds this overload by itself and prints a failing case by its path instead of as raw
// bytes.
void PrintTo(const Reaction& reaction, std::ostream* out) {
  *out << reaction.who;
}

const Reaction kReactions[] = {
    {"roger/StickMan",
     {State::Surprise, State::GoingForWeapon, State::PickWeapon, State::Attack},
     true},
    {"adam/StickMan",
     {State::Surprise, State::GoingForWeapon, State::PickWeapon, State::Attack},
     true},
    {"miller/HandMan", {State::Surprise, State::AttackWithHands}, true},
    {"shaw/Coward", {State::Surprise, State::Calling, State::GoingForScare, State::Scare}, false},
    {"adam/Coward", {State::Surprise, State::Calling, State::GoingForScare, State::Scare}, false},
    {"miller/CowardWash", {State::Surprise, State::GoingForScare, State::Scare}, false},
    {"copper/CowardHide", {State::Surprise, State::GoingForScare, State::Scare}, false},
};

class ResidentReaction : public ResidentTest, public testing::WithParamInterface<Reaction> {};

TEST_P(ResidentReaction, FollowsHisKindInHisOwnHouse) {
  const Reaction& expected = GetParam();
  EnterCity();
  const auto& resident = Inhabitant<EnemyAi>(expected.who);
  StandAt(resident.idelPosition->Position());
  // Out of his way, but where he has been noticed.
  const auto isStartled = [&] { return resident.currentState == State::Surprise; };
  ASSERT_TRUE(session.WaitUntil(isStartled, 3));
  if (!expected.fights) {
    // He must still see the player as the startle ends; then he carries on without him.
    ASSERT_TRUE(session.WaitUntil([&] { return !isStartled(); }, 10));
    // Any sooner and he would stay in Surprise, as the test of the lost player shows, and the wait
    // for Scare would time out.
    Play(fmt::format("stage at {}", resident.Owner().Root().Name()));
  }

  std::vector<State> seen = Watch(resident, [&] {
    return expected.fights ? PlayerHitPoints() == 0 : resident.currentState == State::Scare;
  });
  // Watch starts after the startle was seen, and a non-fighter has already left it by then, so it
  // is put in front. A fighter's list may now begin with Surprise twice, which does no harm to the
  // search.
  seen.insert(seen.begin(), State::Surprise);
  auto next = seen.begin();
  // The expected states must appear in order but not back to back, because each search starts
  // where the last one stopped. If Surprise, Chase, Attack were seen and Surprise, Attack
  // expected, next would go from index 0 to index 2 and pass.
  for (const State state : expected.states) {
    next = std::find(next, seen.end(), state);
    ASSERT_NE(next, seen.end()) << "never reached state " << static_cast<int>(state);
  }
  // A fighter's case ends here, with the game over panel. The hiding place and the police below
  // concern only those who do not fight.
  if (expected.fights) return Play("until shown gameOverPannel");
  EXPECT_LT(DistanceBetween(resident.Owner(), *resident.scaryPosition), 1);
  EXPECT_TRUE(session.WaitUntil([] { return Level().isPoliceFollowing; }, 93));
}

INSTANTIATE_TEST_SUITE_P(City, ResidentReaction, testing::ValuesIn(kReactions));

TEST_F(ResidentTest, ACowardWhoHasLostThePlayerByTheEndOfHisStartleStaysPut) {
  EnterCity();
  const auto& shaw = Inhabitant<EnemyAi>("shaw/Coward");
  StandAt(shaw.idelPosition->Position());
  ASSERT_TRUE(session.WaitUntil([&] { return shaw.currentState == State::Surprise; }, 3));
  Play("stage at jefferson\nwait 15");
  EXPECT_EQ(shaw.currentState, State::Surprise);
  EXPECT_FALSE(Level().isPoliceFollowing);
}

TEST_F(ResidentTest, APlayerStruckFromBehindTurnsToSeeWhoStruckHim) {
  EnterCity();
  const auto& roger = Inhabitant<EnemyAi>("roger/StickMan");
  StandBefore(roger);
  Play("look roger/entrance");
  // The wait ends at the first poll that finds hit points missing, so the view must already have
  // come round from the entrance to within 40 of the striker.
  ASSERT_TRUE(
      session.WaitUntil([] { return PlayerHitPoints() < FirstPersonPlayer::kFullHitPoints; }, 20));
  const Object& eyes = Refs().playerCamera->Owner();
  const Vec3 way = Flat(roger.Owner().Position() - eyes.Position());
  EXPECT_LT(AngleBetween(Flat(eyes.Forward()), way), 40);
}

TEST_F(ResidentTest, NobodyNoticesAThiefWhoHasOnlyComeInAtTheDoor) {
  EnterCity();
  for (const char* house : {"roger", "shaw", "miller", "adam", "copper"}) {
    Play(fmt::format("stage at {}/entrance\nwait 3", house));
  }
  for (const EnemyAi* resident : World::Get().All<EnemyAi>()) {
    EXPECT_EQ(resident->currentState, State::Idel) << resident->Owner().Path();
  }
}

TEST_F(ResidentTest, AFighterWhoLosesThePlayerGoesBackToRestAndPutsHisStickAway) {
  EnterCity();
  const auto& roger = Inhabitant<EnemyAi>("roger/StickMan");
  const Vec3 seat = roger.Owner().Position();
  StandBefore(roger);
  // Watch serves only as a wait here and below; its list is dropped.
  Watch(roger, [&] { return roger.currentState == State::Chase; });
  Play("stage at jefferson");
  // At the moment WeaponAtGround is active he must already be Idel and back at exactly the noted
  // position, since the comparison has no tolerance.
  Watch(roger, [&] { return roger.WeaponAtGround->IsActive(); });
  EXPECT_EQ(roger.currentState, State::Idel);
  EXPECT_EQ(roger.Owner().Position(), seat);
}

TEST_F(ResidentTest, OneWhoIsKilledStaysAwayForThreeHoursOrUntilHisStampIsUnreadable) {
  // Looks him up afresh on each call, so that no reference has to outlive RestartCity.
  const auto isAtHome = [](const char* who) { return Inhabitant<EnemyAi>(who).Owner().IsActive(); };
  // Goes through a save and a restart, so an absence has to survive in storage. The hours add up
  // over the calls: after 2 roger is still away, and 1 more makes the three that bring him back.
  const auto continueLater = [&](int hours) {
    Play(fmt::format("stage clock {}\nwait 0.5\ntap saveBtn\nwait 3", hours));
    RestartCity();
  };
  EnterCity();
  for (const char* who : {"roger/StickMan", "shaw/Coward"}) {
    Inhabitant<EnemyAi>(who).TakeDamage({}, 10);
  }
  Play("expect text \"You have killed the owner\"\nexpect event GP_HomeOwnerKilled");
  // Only shaw's stamp is replaced. He is therefore home after the first restart, while roger,
  // killed at the same time, is not.
  Preferences::Get().Set("SaveDateTimeForEnemyRespawnCowardshaw", std::string("15.01.2026 13:00"));

  continueLater(2);
  EXPECT_FALSE(isAtHome("roger/StickMan"));
  EXPECT_TRUE(isAtHome("shaw/Coward"));
  continueLater(1);
  EXPECT_TRUE(isAtHome("roger/StickMan"));
}

TEST_F(ResidentTest, TheStunGunLeavesNobodyToReportAndTheSleeperNeverWakes) {
  EnterCity();
  Play(fmt::format("stage device {}", int{devices::kStunGun}));
  Level().SelectWeapon(tools::kStunGun);
  const auto& owner = Inhabitant<EnemyAi>("copper/CowardHide");
  StandBefore(owner);
  Play("look copper/CowardHide\nkey F\nuntil text incapacitated within 1");
  EXPECT_TRUE(owner.isDie);

  Play("walk copper/sleeper\nwait 5\nlook copper/sleeper\nkey F\nwait 1");
  EXPECT_TRUE(Inhabitant<Sleeping>("copper/sleeper").isDie);
  Play("stage at jefferson");
  // Passes only if the whole wait runs out. The other tests give the police at most 95 to come, so
  // 205 is more than twice that.
  EXPECT_FALSE(session.WaitUntil([] { return Level().isPoliceFollowing; }, 205));
}

TEST_F(ResidentTest, TheGrannyWandersLooksAtNoisesAndBeatsAnIntruder) {
  EnterCity();
  auto& granny = Inhabitant<Grany>("geller/granny");
  // The stick decides how she treats an intruder: with it she strikes, without it she calls the
  // police, as the next test shows. Setting it keeps the test independent of how the scene starts.
  granny.stick->SetActive(true);
  const Vec3 start = granny.Owner().Position();
  const auto hasMoved = [&] { return glm::distance(granny.Owner().Position(), start) > 3; };
  EXPECT_TRUE(session.WaitUntil(hasMoved, 200));

  const Vec3 upstairs = granny.wanderPoints.back()->Position();
  Level().CallSoundPlayed(upstairs);
  // True as soon as she is not in LookUp, so the wait relies on CallSoundPlayed having put her
  // into that state before the first poll.
  const auto hasLooked = [&] { return granny.charactorStates != CharactorStates::LookUp; };
  EXPECT_TRUE(session.WaitUntil(hasLooked, 60));
  EXPECT_LT(glm::distance(granny.Owner().Position(), upstairs), 4.5f);

  StandBefore(granny);
  Play("until event GP_KilledByHomeOwner\nuntil shown gameOverPannel");
  EXPECT_TRUE(Refs().Homelight->IsActive());
}

TEST_F(ResidentTest, TheGrannyWithoutHerStickCallsThePoliceInstead) {
  EnterCity();
  auto& granny = Inhabitant<Grany>("geller/granny");
  granny.stick->SetActive(false);
  Play("stage at \"geller/wander 5\"");
  StandBefore(granny);
  Play("wait 6\nstage at jefferson");
  // Full hit points after six spent in front of her show that she did not strike.
  EXPECT_EQ(PlayerHitPoints(), 100);
  EXPECT_TRUE(session.WaitUntil([] { return Level().isPoliceFollowing; }, 95));
}

}  // namespace
}  // namespace morvane
