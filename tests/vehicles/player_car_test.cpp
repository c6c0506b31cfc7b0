#include "vehicles/player_car.h"

#include "loot/steal_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/kits/first_person/first_person_player.h"
#include "platform/kits/vehicle/vehicle_controller.h"
#include "support/city_test.h"
#include "vehicles/explosion.h"

namespace morvane {
namespace {

class PlayerCarTest : public CityTest {
 protected:
  void SetUp() override { EnterCity(); }

  static Object& Car() { return *Refs().newCarok; }

  static void Strike(int hardness) {
    Collider& hull = Car().Get<Collider>();
    const Collision collision{hull, hull, Car()};
    Car().Get<VehicleController>().impacted.Raise({.collision = collision, .hardness = hardness});
  }

  void EnterGarage(int car) {
    Play(fmt::format("stage car {}\nstage at paint_garage\ndrive garageBay", car));
    Play("until shown PaintBtn\nwait 0.5");
  }
};

TEST_F(PlayerCarTest, EitherFrontDoorSeatsHimAndGettingOutNeverSeatsHimAgain) {
  for (const char* door : {"passengerDoor", "frontDoor", "passengerDoor"}) {
    Play(fmt::format("use {}\nuntil shown CarControles within 2\nwait 3", door));
    EXPECT_TRUE(Car().HasTag("Player"));
    Play(
        "key E\nkey E\nwait 1.2\nexpect shown playerControles\nexpect shown minimapParent\nwait 4");
    EXPECT_FALSE(Level().isPlayerInCar);
    EXPECT_NEAR(Refs().FPSplayer->Position().y, 1, 0.2f);
  }
}

TEST_F(PlayerCarTest, AGetOutThatAPauseInterruptsHappensOnResuming) {
  Play("stage car 0\nkey E\nwait 0.5\nkey Esc\nwait 2\nexpect shown pausePanel");
  EXPECT_TRUE(Level().isPlayerInCar);
  Play("tap resumeBtn\nuntil shown playerControles within 2");
  EXPECT_FALSE(Level().isPlayerInCar);
}

TEST_F(PlayerCarTest, HoldingResetPutsTheCarBackOnTheNearestRoadOrLiftsItWhereItStands) {
  Play("stage car 0\nwait 6");
  const Vec3 tipped = Car().Position() + Vec3(0, 0.5f, 0);
  Car().SetPose(tipped, AngleAxis(80, kForward));
  Play("wait 1\nkey R 3.2\nexpect text \"Regenerating car\"");
  EXPECT_GT(Car().Up().y, 0.95f);
  EXPECT_LT(glm::distance(Car().Position(), tipped), 30);

  const Vec3 stranded(5000, 40, 5000);
  Car().SetPose(stranded, AngleAxis(80, kForward));
  Level().ReSetPos();
  EXPECT_LT(glm::distance(Car().Position(), stranded + kUp), 0.01f);
  EXPECT_GT(Car().Up().y, 0.99f);
}

TEST_F(PlayerCarTest, ImpactsCostHealthOnceInTwoSecondsUntilTheCarMustBeRepaired) {
  Play("stage car 0\nstage money 999");
  Strike(1);
  Play("wait 1");
  Strike(1);
  EXPECT_EQ(Level().currentCarHealth, 85);
  Play("wait 1.1");
  Strike(-1);
  Play("wait 2.1");
  Strike(0);
  EXPECT_EQ(Level().currentCarHealth, 75);

  Level().currentCarHealth = 5;
  Play("wait 2.1\nexpect shown carSmoke");
  Strike(1);
  Play("wait 2.1\nexpect not shown RepairPopup");
  Strike(1);
  Play("wait 0.5\ntap repairPayBtn\nwait 0.5\ntap shortOfMoneyOkBtn");
  Play("stage money 1000\ntap repairPayBtn\nexpect money = 0\nwait 0.1\nexpect not shown carSmoke");
}

TEST_F(PlayerCarTest, AStuckOrFallenCarIsPutBackOnTheRoad) {
  Play("stage car 0");
  Car().SetPose(Car().Position() + kUp * 2.0f, FromEuler({0, 90, 180}));
  Play("wait 2\nkey R 2.9\nwait 0.1");
  EXPECT_LT(Car().Up().y, 0);
  Play("key R 3.1\nwait 2");
  EXPECT_GT(Car().Up().y, 0.99f);

  Car().SetPosition(Car().Position() - kUp * 10.0f);
  Play("wait 6");
  EXPECT_NEAR(Car().Position().y, 0, 0.5f);
}

TEST_F(PlayerCarTest, PausingHoldsTheCarAndTheRadioKeepsItsSetting) {
  Play("stage car 0\nkey W 2\nkey Esc");
  const Vec3 held = Car().Position();
  Play("wait 1");
  EXPECT_LT(glm::distance(Car().Position(), held), 0.3f);
  Play("tap resumeBtn\nwait 0.1");
  EXPECT_GT(Level().CurrentDrivenCar->Speed(), 5);

  EXPECT_TRUE(Refs().carMusic->IsPlaying());
  // Past the moment when getting out switches the radio off.
  Play("key T\nkey E\nwait 6\nstage car 0");
  EXPECT_FALSE(Refs().carMusic->IsPlaying());
  Play("key T\nkey V\nwait 0.5\nexpect text \"Rear: 100%\"");
  EXPECT_TRUE(Refs().carMusic->IsPlaying());
}

TEST_F(PlayerCarTest, AContinuedGameStartsBesideTheLastCarWithTheOthersOutOfItsWay) {
  const Vec3 start = Car().Position();
  const Vec3 hotel = Refs().sportsCar->Position();
  Play("stage car 1");
  ASSERT_TRUE(Loot().SaveData(true));
  RestartCity();
  Play("wait 2");
  EXPECT_LT(glm::distance(Refs().offroadTruck->Position(), start), 0.5f);
  EXPECT_NEAR(glm::distance(Car().Position(), start), 6, 0.5f);
  EXPECT_LT(glm::distance(Refs().sportsCar->Position(), hotel), 0.5f);
}

TEST_F(PlayerCarTest, AColourCostsTenThousandAndEndsTheRobbery) {
  Play("stage money 10000");
  EnterGarage(kSportsCar);
  Level().isBankRobberyStart = true;
  Level().bankRobberyCarNumber = kSportsCar;
  Play("expect not shown look0\nexpect text \"Price 10,000\"\ntap look2\ntap PaintBtn");
  Play("wait 0.5\ntap shortOfMoneyOkBtn\nexpect look 2 = 0");

  Play("stage money 10001\ntap PaintBtn\nexpect look 2 = 2\nexpect text \"sell items robbed\"");
  EXPECT_FALSE(Level().isBankRobberyStart);
  Play("until shown CarOutButton\nexpect money = 1");
}

TEST_F(PlayerCarTest, ACancelledVisitCostsNothingAndTheCarDrivesOn) {
  Play("stage money 9000");
  EnterGarage(kTruck);
  Play("tap look1\ntap CancleBtnBtn\nuntil shown CarOutButton\nexpect money = 9000");
  Play("expect look 1 = 0\ndrive jewellery");
  EXPECT_EQ(Level().currentCarHealth, CarHealth::kFull);
}

TEST_F(PlayerCarTest, ABlownUpGetawayCarEndsTheRobberyHurtsHimAndStaysGone) {
  Level().isBankRobberyStart = true;
  Car().SetActive(false);
  Object& wreck = Refs().BlastAblecar.Make();
  wreck.SetPose(Car().Position(), Car().Rotation());
  const Handle blast = *wreck.FindInChildren<Expoloision>();
  blast->Explode(World::Get().Create("fire"), Car().Get<carAssories>());
  EXPECT_FALSE(Level().isBankRobberyStart);
  EXPECT_NEAR(Refs().FPSplayer->Get<FirstPersonPlayer>().HitPoints(), 80, 3);

  Play("wait 6.1");
  EXPECT_FALSE(blast);
  EXPECT_GT(glm::distance(wreck.FindDescendant("wheel")->Position(), wreck.Position()), 3);
  ASSERT_TRUE(Loot().SaveData(true));
  RestartCity();
  EXPECT_FALSE(Car().IsActive());
}

}  // namespace
}  // namespace morvane
