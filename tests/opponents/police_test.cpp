/*
 * Checks how the police learn of a crime, drive to it, search, arrest, take bribes and give up,
 * and how people on foot and other cars play into that. The first test runs the suspicion rule
 * alone on a table of inputs; the others need the whole city. Many first wait for a state to begin
 * and then for it to end, since the second wait would otherwise pass at once. Limits on the waits
 * are in game seconds, and cars are placed by direct calls to bring about a collision.
 */
#include <fmt/core.h>

#include "core/game_manager.h"
#include "loot/devices.h"
#include "opponents/gurd.h"
#include "opponents/patrol_car.h"
#include "opponents/pedestrians.h"
#include "opponents/player_access.h"
#include "opponents/police_car.h"
#include "opponents/police_man.h"
#include "opponents/sensing_jobs.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/kits/crowd/traffic_driver.h"
#include "platform/kits/first_person/first_person_player.h"
#include "platform/kits/vehicle/vehicle_controller.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/rigidbody.h"
#include "platform/ui/ui_text.h"
#include "support/city_test.h"

namespace morvane {
namespace {

using namespace std::chrono_literals;

class PoliceTest : public CityTest {
 protected:
  void SetUp() override { EnterCity(); }

  /// How long it takes until the cars are sent.
  double SecondsToDispatch() {
    const double start = session.GameSeconds();
    // Clears the flag first, so that a chase already under way is not taken for the new dispatch.
    Level().isPoliceFollowing = false;
    // If no car is sent, the test is marked as failed and the helper still returns the time
    // waited.
    EXPECT_TRUE(session.WaitUntil([] { return Level().isPoliceFollowing; }, 210));
    return session.GameSeconds() - start;
  }

  void StandAt(Vec3 feet) { Play(fmt::format("stage at {},{},{}", feet.x, feet.y, feet.z)); }

  /// Throws the player's car at something from just behind it, closing in at a ram's speed however
  /// fast that drives.
  void Ram(const Object& target, float fromMetres) {
    constexpr float kSpeed = 18;
    Object& car = PlayerOrHisCar();
    const NavAgent* driver = target.Find<NavAgent>();
    // A target without a NavAgent is taken to be standing still.
    const Vec3 itsVelocity = driver ? driver->velocity : Vec3(0);
    car.SetPose(target.Position() - target.Forward() * fromMetres + kUp * 0.1f, target.Rotation());
    // A police car at 20 is hit by a car at 38, a standing one by a car at 18: the gap closes
    // equally fast. From 5.5 behind, the two meet within about 0.3 s, well inside the wait.
    car.Get<Rigidbody>().SetVelocity(itsVelocity + target.Forward() * kSpeed);
    session.Wait(1.2f);
  }

  // High above the street, where the police lose sight of the player.
  static void HideOnRoof() { Refs().FPSplayer->SetPosition({-200, 18.2f, -60}); }

  static PoliceCar& FirstCar() { return Refs().PoliceCar->Get<PoliceCar>(); }
};

TEST(Suspicion, NeedsASightOfTheActAndLastsUntilTheCarHasLostHimAndCheckedItsCrime) {
  using Job = isPlayerDoingSuspecious;
  // Each row gives the inputs and whether he is a suspect afterwards. The distances come in pairs
  // around a limit: 50 from an unchecked crime counts and 51 does not, 10 from a body counts and
  // 11 does not. In the last three rows he already is a suspect, and remains one while he is seen
  // or the crime is unchecked.
  const std::pair<Job, bool> cases[] = {
      {{.isPlayerInVew = true}, false},
      {{.isPickingLock = true}, false},
      {{.isPlayerInVew = true, .isPickingLock = true}, true},
      {{.isPlayerInVew = true, .holdsLargeItem = true}, true},
      {{.isPlayerInVew = true, .isCrimePointChecked = false, .crimePosition = {50, 0, 0}}, true},
      {{.isPlayerInVew = true, .isCrimePointChecked = false, .crimePosition = {51, 0, 0}}, false},
      {{.isPlayerInVew = true, .isBodyInStreet = true, .bodyPosition = {10, 0, 0}}, true},
      {{.isPlayerInVew = true, .isBodyInStreet = true, .bodyPosition = {11, 0, 0}}, false},
      {{.isPlayerInVew = true, .isPlayerDoneSuspecious = true}, true},
      {{.isCrimePointChecked = false, .isPlayerDoneSuspecious = true}, true},
      {{.isPlayerDoneSuspecious = true}, false},
  };
  int row = 0;
  // Takes a copy, because Execute writes its verdict into the job and the table is constant.
  for (auto [job, isSuspect] : cases) {
    job.Execute();
    EXPECT_EQ(job.isPlayerDoneSuspecious, isSuspect) << "row " << row++;
  }
}

TEST_F(PoliceTest, TheCarsDriveTheirLoopsByRoadAndKnockDownWhoeverStandsInTheirWay) {
  for (const PolicePoint* point : World::Get().All<PolicePoint>()) {
    const Object& route = *point->Owner().Parent();
    if (route.Name() == "patrolCarPoints") continue;  // Its post is off the road.
    // Every point of a loop must lead to the next, or the car would be stuck there.
    EXPECT_TRUE(point->LeadsToNextPoint()) << point->Owner().Path();
  }
  const Object& car = *Refs().PoliceCar;
  const Object& route = *FirstCar().carWonderPointParent;
  // A point a third of the way round: reaching it shows that the car drives its loop and does not
  // just set off.
  const Object& farPoint = route.Child(route.ChildCount() / 3);
  // On its round it goes at the pace that its speed rules set when it is after nobody.
  float topSpeed = 0;
  EXPECT_TRUE(session.WaitUntil(
      [&] {
        // The wait also serves as the measurement, so the top speed covers the whole way to the
        // far point.
        topSpeed = std::max(topSpeed, glm::length(car.Get<NavAgent>().velocity));
        return DistanceBetween(car, farPoint) < 5;
      },
      70));
  EXPECT_NEAR(topSpeed, 20, 0.1f);

  // Far enough ahead for the car to arrive at speed, and in its path.
  StandAt(car.Position() + car.Forward() * 35.0f);
  Play("until shown policeBribePannel within 10");
}

TEST_F(PoliceTest, ALaterReportReplacesAnEarlierOneAndASecondCrimeIsAnsweredAtOnce) {
  Play("stage at jefferson/entrance\nstage at hotel");
  const Vec3 crime = Refs().policeCarDestination->Position();
  // Had this report stood, the cars would leave 35 s after the second one. The wait of at least
  // 142 s shows that the later report took its place.
  Level().CallPoliceImidiatly(crime, 40s);
  session.Wait(5);
  Level().CallTheCop(crime);
  EXPECT_THAT(SecondsToDispatch(), testing::AllOf(testing::Ge(142), testing::Le(202.1)));

  // They come, find nobody, wait and leave.
  const auto isThere = [&] { return glm::distance(Refs().PoliceCar->Position(), crime) < 21; };
  EXPECT_TRUE(session.WaitUntil(isThere, 40));
  // Being there is not enough. The crime must be checked off before the next report, which is then
  // the second one.
  EXPECT_TRUE(session.WaitUntil([] { return FirstCar().isCrimeChecked; }, 12));
  Level().CallPoliceImidiatly(crime, 90s);
  // The report asks for 90 s, but the cars are already out and answer within 2.
  EXPECT_NEAR(SecondsToDispatch(), 2, 0.1);
}

TEST_F(PoliceTest, TheOfficerFindsAThiefWhoStaysInAnyPlaceAndCanDoSoAgainAfterABribe) {
  // A bribe costs 500 in ABribeAfterAKnockDownRestoresEverything. At that price the nine arrests
  // below take 4500.
  Play("stage money 5000");
  for (const char* spot : {"jefferson/entrance", "roger/hiding place", "shaw/hiding place",
                           "miller/hiding place 2", "adam/hiding place", "copper/sleeper",
                           "coffee_shop/entrance", "dvd_shop/entrance", "jewellery/entrance"}) {
    Play(fmt::format("stage at \"{}\"", spot));
    Level().CallPoliceImidiatly(PlayerFeet(), 1s);
    // The thief's figure for the arrest scene becomes active at the moment of the arrest.
    const auto isArrested = [] { return Refs().TheifForPoliceMan->IsActive(); };
    ASSERT_TRUE(session.WaitUntil(isArrested, 90)) << spot;
    // The two stand apart, and nobody inside the thief.
    const Object& thief = *Refs().TheifForPoliceMan;
    // The camera may be inactive at this point, so the search has to include inactive objects.
    const Object& officer = *thief.FindInChildren<policemanCam>(Inactive::Include)->PoliceMan;
    EXPECT_GT(glm::length(Flat(officer.Position() - thief.Position())), 1.2f) << spot;
    for (const Mortal* person : World::Get().All<Mortal>()) {
      // The dead may lie anywhere; only the living must keep clear of the thief.
      if (person->isDie) continue;
      EXPECT_GT(glm::length(Flat(person->Owner().Position() - thief.Position())), 0.7f)
          << spot << " " << person->Owner().Path();
    }
    // The bribe sets the player free again, without which the next spot could not be tried.
    Play("until shown policeBribePannel within 6\nwait 0.5\ntap bribeBtn");
  }
}

TEST_F(PoliceTest, AThiefWhoGetsOutOfSightIsForgotten) {
  Play("stage at shaw/entrance\nstage at shaw");
  Level().CallPoliceImidiatly(PlayerFeet(), 5s);
  // He must be a suspect first, or being forgotten would prove nothing.
  ASSERT_TRUE(session.WaitUntil([] { return Level().isPlayerDoneSuspecious; }, 60));
  HideOnRoof();
  EXPECT_TRUE(session.WaitUntil([] { return !Level().isPoliceFollowing; }, 55));
  // Losing sight of him ends the chase, but the suspicion goes only when the car has also checked
  // the place of the crime.
  EXPECT_TRUE(session.WaitUntil([] { return FirstCar().isCrimeChecked; }, 70));
  EXPECT_FALSE(Level().isPlayerDoneSuspecious);
}

TEST_F(PoliceTest, TheSupermarketsAlarmCountsDownAndIsRestartedOnlyByAnotherLength) {
  Play("stage at supermarket");
  Level().isPlayerSuspectForSuperMarkeet = true;
  Level().SendPoliceCallForMarkeet(PlayerFeet(), 100);
  session.Wait(2.5f);
  // The same length must not restart the count: 2.5 s into 100 leave 97.5, shown as 98. The 40
  // below is another length and starts afresh.
  Level().SendPoliceCallForMarkeet(PlayerFeet(), 100);
  Play("expect text \"Police will arrive in 98 sec.\"");
  EXPECT_TRUE(Refs().AlarmSuperMarkeet->Owner().IsActive());

  Level().SendPoliceCallForMarkeet(PlayerFeet(), 40);
  Play("expect text \"Police will arrive in 40 sec.\"\nstage at jefferson");
  // The cars leave 23 s into the 40, so about 17 s of alarm remain, which the next wait of 18 s
  // covers.
  EXPECT_NEAR(SecondsToDispatch(), 23, 1);
  EXPECT_TRUE(session.WaitUntil([] { return !Level().isalarmRunning; }, 18));
  EXPECT_FALSE(Refs().AlarmSuperMarkeet->Owner().IsActive());
}

TEST_F(PoliceTest, AnArrestOrADeathClosesTheListThatHeWasReading) {
  const auto scan = [&] {
    GameManager::Instance().scanCount = 0;  // Each is the free one.
    Play("key C\nuntil shown scanPanelCloseBtn");
  };
  Play("stage money 5000\nstage at jefferson/entrance\nwait 2");
  scan();
  // The arrest comes while the list is open, and has to close it by itself.
  Level().CallPoliceImidiatly(PlayerFeet(), 1s);
  ASSERT_TRUE(session.WaitUntil([] { return Refs().TheifForPoliceMan->IsActive(); }, 90));
  Play(R"(expect not shown scanPanel
          until shown policeBribePannel within 6
          wait 0.5
          tap bribeBtn
          until shown scanGamplayBtn within 2)");

  scan();
  // Takes all his hit points at once, so that he dies with the list open.
  Refs().FPSplayer->Get<FirstPersonPlayer>().ApplyDamage(FirstPersonPlayer::kFullHitPoints);
  Play("until shown gameOverPannel\nexpect not shown scanPanel");
}

TEST_F(PoliceTest, ABribeAfterAKnockDownRestoresEverything) {
  Play("stage money 500");
  // Gives the car time to get going, so that the player who is then put beside it is knocked down.
  session.Wait(2);
  const Object& car = *Refs().PoliceCar;
  Refs().FPSplayer->SetPosition(car.Position() + car.Right() + kUp);
  Play("until shown policeBribePannel within 5\nwait 0.5");
  EXPECT_FALSE(Level().isPlayerAlive);
  EXPECT_TRUE(Refs().carMusic->mute);
  // The arrest mutes the music but not the clicks, as the buttons of the bribe panel still need
  // them.
  EXPECT_FALSE(Refs().btnClickSound->mute);
  // Kept to show later that the car has driven on and is not left standing where it stopped.
  const Vec3 stopped = car.Position();

  // The money is exactly one bribe and must come out at zero.
  Play("tap bribeBtn\nexpect money = 0\nwait 8\nexpect shown playerControles");
  EXPECT_TRUE(Level().isPlayerAlive);
  EXPECT_FALSE(Level().isPlayerDoneSuspecious);
  EXPECT_GT(glm::distance(car.Position(), stopped), 30);
}

TEST_F(PoliceTest, TheFourthRamEndsTheGameAndNoBribeIsOfferedOverIt) {
  Play("stage car 0\nwait 2");
  for (int ram = 1; ram <= 4; ++ram) {
    // Checked before each ram, so the game has to be still running when the fourth one starts.
    EXPECT_FALSE(Level().IsGameOver) << ram;
    Ram(*Refs().PoliceCar, 5.5f);
    EXPECT_TRUE(Level().isPlayerDoneSuspecious);
  }
  // The long wait would reveal a bribe panel that opens late, over the end of the game.
  Play("until shown gameOverPannel within 2\nwait 25\nexpect not shown policeBribePannel");
}

TEST_F(PoliceTest, AStandingCarThatACarOnItsRoundRunsIntoHasNotRammedIt) {
  Play("stage car 0\nwait 2");
  Object& car = PlayerOrHisCar();
  Object& police = *Refs().PoliceCar;
  // If he were a suspect already, the expectations below would say nothing about the collision.
  ASSERT_FALSE(Level().isPlayerDoneSuspecious);
  // Puts the player's car in the path of the police car and facing the same way, at rest, so that
  // the police car does the hitting.
  car.SetPose(police.Position() + police.Forward() * 4.0f + kUp * 0.1f, police.Rotation());
  car.Get<Rigidbody>().SetVelocity(Vec3(0));
  session.Wait(3);
  EXPECT_FALSE(Level().isPlayerDoneSuspecious);
  EXPECT_FALSE(Level().IsGameOver);

  // The same two cars with the roles swapped: now it does count, so the rule tells who ran into
  // whom.
  Ram(police, 5.5f);
  EXPECT_TRUE(Level().isPlayerDoneSuspecious);
}

TEST_F(PoliceTest, ThePatrolCarLetsAnInnocentGoButNotASuspect) {
  // Wondring_Police is the car with a fixed post. WondringPolice, without the underscore, is
  // another type and drives a loop.
  const Object& car = World::Get().Find<Wondring_Police>()->Owner();
  const auto touchIt = [&] {
    Refs().FPSplayer->SetPosition(car.Position() - car.Forward() * 2.45f + kUp);
    // Losing the controls shows that the car has noticed the touch and stopped him.
    Play("until not shown playerControles within 1");
  };
  touchIt();
  Play("until shown playerControles within 5");
  // Takes him out of reach before he becomes a suspect, so that the car can finish its round.
  HideOnRoof();

  // An alarm sends it once round its block.
  const Vec3 post = car.Position();
  Level().isPlayerDoneSuspecious = true;
  // It has to be seen far from its post first; otherwise the return would be true before it had
  // left.
  EXPECT_TRUE(session.WaitUntil([&] { return glm::distance(car.Position(), post) > 80; }, 30));
  EXPECT_TRUE(session.WaitUntil([&] { return glm::distance(car.Position(), post) < 0.5f; }, 90));
  session.Wait(2);
  touchIt();
  // Set again, so that the touch is judged as a suspect's whatever the round has done to the flag.
  Level().isPlayerDoneSuspecious = true;
  Play("until shown gameOverPannel within 8");
}

TEST_F(PoliceTest, AStrollerWhoWatchesALockBeingPickedReportsItOnce) {
  const Object& stroller = World::Get().Find<pedestrians>()->Owner();
  StandAt(stroller.Position() + stroller.Forward() * 6.0f);
  // The flag alone stands for the picking; no lock is involved.
  Level().isplayerOppningLock = true;
  int reports = 0;
  const UiText& hint = Refs().InstructionPannel->Child(0).Get<UiText>();
  for (int frame = 0; frame < 6 * 60; ++frame) {
    session.Step();
    if (!Refs().InstructionPannel->IsActive()) continue;
    reports += hint.text.find("red-handedly") != std::string::npos;
    // Closes the hint after each sighting, so that one report is not counted again in the next
    // frame and a higher count means a second report.
    Level().hileInstrucetionpanel();
  }
  EXPECT_EQ(reports, 1);
}

TEST_F(PoliceTest, AStrollerWhoIsAlreadyWatchingRunsWhenTheCrowbarComesOut) {
  const auto& stroller = *World::Get().Find<pedestrians>();
  const NavAgent& legs = stroller.Owner().Get<NavAgent>();
  Play("stage device 6");
  StandAt(stroller.Owner().Position() + stroller.Owner().Forward() * 6.0f);
  session.Wait(2.5f);
  // Watching alone leaves him at walking speed, although the player already owns the crowbar.
  EXPECT_EQ(legs.speed, stroller.speed);
  Play("include parts/market.play\ntake_tool crowbarSlot");
  // He has been watching all along, so the change has to be noticed during the watch and not only
  // at its start.
  EXPECT_EQ(legs.speed, 2 * stroller.speed);
  EXPECT_TRUE(stroller.anim->GetBool("IsRunning"));
}

TEST_F(PoliceTest, OnlyTheCrowdFallsStunnedFromTheStunGun) {
  constexpr int kStunGun = 15;
  // Both are hit while this weapon is set, so any difference between their falls comes from the
  // two types.
  Level().weaponNumber = kStunGun;
  auto& stroller = *World::Get().Find<pedestrians>();
  auto& walker = *World::Get().Find<newPedestrians>();
  stroller.TakeDamage(stroller.Owner().Position(), 10);
  walker.TakeDamage(walker.Owner().Position(), 10);
  session.Wait(0.5f);
  EXPECT_THAT(stroller.anim->CurrentState(), testing::StartsWith("death"));
  // Needed besides the line above, because "deathStunGun" also starts with "death".
  EXPECT_NE(stroller.anim->CurrentState(), "deathStunGun");
  EXPECT_EQ(walker.anim->CurrentState(), "deathStunGun");
}

TEST_F(PoliceTest, ACrowdPedestrianWhoIsRunOverDropsCashAndIsPutBack) {
  Play("stage car 0");
  const auto& victim = *World::Get().Find<newPedestrians>();
  Ram(victim.Owner(), 5);
  ASSERT_TRUE(victim.isDie);
  EXPECT_TRUE(Level().pedistrinKilled);

  // Backs the car off the body, gets out and waits for the cash to be usable, then goes away while
  // the pedestrian is put back.
  Play("key S 0.5\nkey E\nwait 4\nuse droppedCash\nuntil money >= 1\nstage at jefferson");
  EXPECT_TRUE(session.WaitUntil([&] { return !victim.isDie; }, 195));
  // Putting the victim back also has to clear the report of the killing.
  EXPECT_FALSE(Level().pedistrinKilled);
}

TEST_F(PoliceTest, TheLoopCarHeldUpByTrafficGoesBackToItsOwnPace) {
  Object& car = World::Get().Find<WondringPolice>()->Owner();
  const NavAgent& agent = car.Get<NavAgent>();
  // Read before anything blocks the road, as this is the pace to which the car must return.
  const float patrolSpeed = agent.speed;
  const auto slowestAndFastest = [&](float seconds) {
    // Starts at the patrol speed, so the result shows slowing down and never a figure above that
    // pace.
    float slowest = patrolSpeed;
    float fastest = 0;
    for (int frame = 0; frame < seconds * 60; ++frame) {
      session.Step();
      slowest = std::min(slowest, glm::length(agent.velocity));
      fastest = std::max(fastest, glm::length(agent.velocity));
    }
    return std::pair(slowest, fastest);
  };
  session.Wait(3);
  // A car that stands in its lane, until it drives off.
  TrafficDriver& traffic = *World::Get().Find<TrafficDriver>();
  // The driver is switched off while its car is moved into the lane, and takes over from the new
  // place.
  traffic.SetEnabled(false);
  traffic.Owner().SetPose(car.Position() + car.Forward() * 14.0f, car.Rotation());
  traffic.SetEnabled(true);
  traffic.cruiseSpeed = 0;
  // The police car has to come almost to a halt behind it and not push through.
  EXPECT_LT(slowestAndFastest(3).first, 0.1f);

  traffic.cruiseSpeed = patrolSpeed;
  // The fastest moment must match the old speed both ways: a car that stayed slow would fail, and
  // so would one that raced to catch up.
  EXPECT_NEAR(slowestAndFastest(20).second, patrolSpeed, 0.1f);
}

}  // namespace
}  // namespace morvane
