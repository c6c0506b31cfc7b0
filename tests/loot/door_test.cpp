/*
 * Plays scripted visits to one house and checks its front door, the HUD and the interior that
 * comes and goes with the player. Every test enters the city first. Scripts move the player and
 * the clock, and the flags of the door and the level are then read directly, so each expectation
 * holds only for the game time that the script has let pass.
 */
#include "loot/door.h"

#include "platform/render/camera.h"
#include "support/city_test.h"

namespace morvane {
namespace {

class Doors : public CityTest {
 protected:
  void SetUp() override { EnterCity(); }

  static Door& FrontDoor() {
    return World::Get().FindObject("jefferson")->FindDescendant("front door")->Get<Door>();
  }
  static bool HasInterior() { return World::Get().FindObject("jeffersonGM") != nullptr; }
};

TEST_F(Doors, LeavingOrBeingInterruptedGivesTheViewBackAndOnlyAWholePickUnlocks) {
  constexpr std::string_view kAtTheLock = "use \"jefferson/front door\"\nexpect not shown mniMap";
  Play(kAtTheLock);
  Play("tap ExitopenLock\nexpect shown mniMap\nexpect shown joyStic");

  Play(kAtTheLock);
  Play("tap openLock\nwait 3\ntap openLock\nwait 1.5");
  // 4.5 s after the first tap the pick is still running, so the OpenDoor call below interrupts it
  // midway.
  EXPECT_TRUE(FrontDoor().isLocked && Level().isplayerOppningLock);
  FrontDoor().OpenDoor(true);
  Play("wait 2.1\nexpect shown mniMap");
  // The lock and the swing are separate states: a door opened by a call stays locked.
  EXPECT_TRUE(FrontDoor().isLocked && FrontDoor().isOpen);
  EXPECT_FALSE(Level().isplayerOppningLock);

  FrontDoor().OpenDoor(false);
  Play("wait 2.1");
  Play(kAtTheLock);
  Play("key E\nwait 7.1");
  EXPECT_TRUE(!FrontDoor().isLocked && FrontDoor().isOpen);
  EXPECT_EQ(Refs().playerCamera->farClip, 150);
}

TEST_F(Doors, APlayerWhoIsLockedInSimplyWalksOutAndTheHouseNoticesBothWays) {
  Play("stage at jefferson/entrance");
  EXPECT_TRUE(Level().isplayerInHouse && HasInterior());
  EXPECT_EQ(Level().playerCurrentHouseIndex, 0);
  EXPECT_FALSE(Refs().TraficCars.front()->IsActive());

  Play("use jefferson/innerSide\nwait 2\nwalk jefferson");
  EXPECT_FALSE(Level().isplayerInHouse);
  EXPECT_TRUE(Refs().TraficCars.front()->IsActive());

  Play("stage at hotel\nwait 4");
  EXPECT_TRUE(HasInterior());
  // The interior outlives the player's departure: it is still there after 4 s and gone after 5.
  Play("wait 1");
  EXPECT_FALSE(HasInterior());
}

TEST_F(Doors, APlayerWhoFallsThroughTheWorldIsPutBackOnIt) {
  Refs().FPSplayer->SetPosition({-390, -40, 20});
  Play("wait 1\nexpect near -390,1,20 0.5");
}

}  // namespace
}  // namespace morvane
