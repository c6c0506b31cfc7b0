/*
 * Tries the locks and tools of the robberies: which device each lock demands, how long the work on
 * it takes, and what an interruption, an alarm or a restart does to it. Devices are staged by
 * number before the player uses them, and holding times are chosen just below and above what is
 * needed. The state is then read from the lock, the camera or the car itself.
 */
#include <fmt/core.h>

#include "opponents/heist/acid_bottle.h"
#include "opponents/heist/cameras.h"
#include "opponents/heist/power_box.h"
#include "opponents/heist/relay_hack.h"
#include "platform/kits/first_person/usable.h"
#include "playtest/destination.h"
#include "support/city_test.h"

namespace morvane {
namespace {

class SecurityTest : public CityTest {
 protected:
  void SetUp() override { EnterCity(); }

  // Several places have an object of the same name, such as boxDoor, so the player has to be
  // staged at the right place before the lookup.
  static Object& Nearest(const std::string& name) {
    return *playtest::Destination::Find(name).object;
  }
};

TEST_F(SecurityTest, EachLockAsksForItsDevice) {
  struct Case {
    const char* place;
    const char* lock;
    const char* page;
    const char* event;
  };
  // No device is staged, so each lock has to show its own page. A null event means that none is
  // checked for that row.
  const Case cases[] = {
      {"supermarket", "boxDoor", "ScrewDriverRequidPannel", "GP_Supermarket_Tool_Needed"},
      {"jewellery", "boxDoor", "ScrewDriverRequidPannel", "GP_JewelleryShop_Tool_Needed"},
      {"club", "cardReader", "cardRequirdPanel", "GP_ClubHouse_Tool_Needed"},
      {"adam", "keypadLock", "HackingDeviceRequidPannel", "GP_Adam_House_Tool_Needed"},
      {"truck_garage", "keypadLock", "HackingDeviceRequidPannel", "GP_Garage_Tool_Needed"},
      {"hotel", "sportsCarLock", "relayDeviceRequidPannel", nullptr},
      {"bank", "boxDoor", "glovesWireCutterRequidPannel", nullptr},
      {"bank", "vaultLock", "vaultBrekerRequirdPanel", nullptr},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.page);
    Play(fmt::format("stage at {}", each.place));
    Nearest(each.lock).Get<Usable>().PickUpItem();
    // The page has to be closed again before the next row, and the pause button shows that play
    // has resumed.
    Play(fmt::format("wait 0.5\nexpect shown {}\ntap requiredCloseBtn\nexpect shown pauseBtn",
                     each.page));
    if (each.event) Play(fmt::format("expect event {}", each.event));
  }
}

TEST_F(SecurityTest, LeavingAPowerBoxLosesTheWork) {
  // The two spells add up to 6.5 s, more than the 4.5 s that open the box in one go. It is still
  // shut after the second, so the first 3 s were lost on leaving.
  Play(R"(stage device 3
          stage at supermarket
          use boxDoor
          tap openLock
          wait 3
          tap ExitopenLock
          use boxDoor
          tap openLock
          wait 3.5)");
  const auto& door = Nearest("boxDoor").Get<ElecticBoxDoor>();
  EXPECT_FALSE(door.isDoorOpen);
  Play("wait 1");
  EXPECT_TRUE(door.isDoorOpen);
}

TEST_F(SecurityTest, LiveGlassStartsTheSupermarketsCountdown) {
  // The text stops after the first digit of the count, so that 98 fits as well as 97 and the check
  // does not hang on one exact second.
  Play(R"(include parts/security.play
          stage device 2
          stage device 3
          stage device 6
          stage device 7
          stage at supermarket
          walk -116.5,0,-190
          take_tool crowbarSlot
          smash -116.5,1.3,-192
          until text "Police will arrive in 9" within 2)");
}

TEST_F(SecurityTest, TheBeamMustStayOnACameraForThreeSeconds) {
  // Twice 2.8 s make 5.6 s in all, but the gap between them starts the count again. Only the
  // unbroken 3.3 s further down bring the camera down.
  Play(R"(include parts/security.play
          stage device 7
          stage at truck_garage
          take_tool infraRedSlot
          look cctv
          hold lazerFireBtn 2.8
          wait 0.2
          hold lazerFireBtn 2.8)");
  const auto& camera = Nearest("cctv").Get<DestroyCCtvCam>();
  EXPECT_FALSE(camera.isCamCrashed);
  Play("wait 0.2\nhold lazerFireBtn 3.3");
  EXPECT_TRUE(camera.isCamCrashed);
}

TEST_F(SecurityTest, TheGaragesCameraReportsTheHack) {
  // As with the glass, the text is cut short and fits a count such as 119 or 112.
  Play(R"(stage device 1
          stage at truck_garage
          use keypadLock
          until text "Police will arrive in 11" within 9)");
}

TEST_F(SecurityTest, AHackedSportsCarStaysUnlockedAfterARestart) {
  Play(R"(stage device 10
          stage at hotel
          walk "hotel/suite window"
          until text "Move near the car"
          use sportsCarLock
          wait 12)");
  // The hack has to be finished before this, since the test is about what survives the restart.
  Level().RestartNow();
  Play("wait 1\nuntil shown pauseBtn\nwait 11");
  // The lock's component must be gone from the car, not just reported as open.
  EXPECT_EQ(Refs().sportsCar->FindInChildren<SportsCarKey>(), nullptr);
  Play("stage at hotel\nwalk \"hotel/suite window\"\nuntil text \"already Encrypted\"");
  // Shows that the unlocked car can really be driven off.
  Play("stage at hotel\nuse hotel/frontDoor\nuntil shown CarOutButton within 3");
}

TEST_F(SecurityTest, AFireThatCatchesNoCarDiesDown) {
  Play(R"(include parts/security.play
          stage device 13
          stage at hotel
          take_tool acidBottleSlot
          look hotel/entrance
          tap fIREbTN
          wait 3)");
  // The fire burns after 3 s and is gone 10 s later. The bottle is used up by the throw, and the
  // car stays as it was.
  EXPECT_NE(World::Get().Find<asidBottleGroundFire>(), nullptr);
  EXPECT_FALSE(Level().isWeaponHold);
  Play("wait 10");
  EXPECT_EQ(World::Get().Find<asidBottleGroundFire>(), nullptr);
  EXPECT_TRUE(Refs().sportsCar->IsActive());
}

}  // namespace
}  // namespace morvane
