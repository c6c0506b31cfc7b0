/*
 * Takes the bank robbery apart into its steps and guards: the hints on approach, the outer guards,
 * cameras, power, key, clerk, police and the closing of the bank. The fixture's helpers remove one
 * obstacle at a time by direct calls, so that each test can leave standing just the one it is
 * about. Timed rules are tried shortly before and shortly after their limit.
 */
#include <fmt/core.h>

#include "opponents/heist/bank_guards.h"
#include "opponents/heist/bank_robbery.h"
#include "opponents/heist/cameras.h"
#include "opponents/heist/power_box.h"
#include "opponents/player_access.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/clock.h"
#include "support/city_test.h"

namespace morvane {
namespace {

class BankTest : public CityTest {
 protected:
  void SetUp() override { EnterCity(); }

  void TakeTool(std::string_view slot) {
    Play(fmt::format("include parts/market.play\ntake_tool {}", slot));
  }

  static BnakSequrityStatus& Robbery() { return *BnakSequrityStatus::Instance(); }

  void BuyAllDevices() {
    for (const int device : Level().requidDevices) Play(fmt::format("stage device {}", device));
  }
  static void DropGuards() {
    // Goes through the outer guards only; the officers inside the bank are a separate type and
    // stay.
    for (const Handle<Object> guard : Robbery().bankOuterGurd) {
      guard->Get<BankGurd>().TakeDamage(guard->Position(), Mortal::kRunOverDamage);
    }
  }
  void ApproachAndExpect(std::string_view hint) {
    Play(fmt::format("stage at bank\nstage at 213,41,387\nexpect text \"{}\"", hint));
  }
  bool ShowsClosedOnNextVisit() {
    // The visit has to start from elsewhere, because the bank settles whether it is closed when
    // the player arrives.
    Play("stage at hotel\nstage at bank");
    return Refs().bannedBank->IsActive();
  }
};

TEST_F(BankTest, EachApproachNamesTheNextStep) {
  // The steps are cleared in the order in which the hints name them. Each hint must give way to
  // the next as soon as its own obstacle is gone.
  ApproachAndExpect("purchase blueprint");
  BuyAllDevices();
  ApproachAndExpect("Incapacitate guards");
  DropGuards();
  ApproachAndExpect("Disable Camera's");
  for (const Handle<Object> camera : Robbery().Cameras) camera->Get<DestroyCCtvCam>().CrashCam();
  ApproachAndExpect("Find power box");
  Robbery().wireFromSecurity->Get<CutTheWires>().OffAllDevices();
  ApproachAndExpect("Unlock bank door");
}

TEST_F(BankTest, GuardsLeaveEmptyHandsAloneAndShootAtATool) {
  Play("stage device 6\nstage at 213,41,391\nwait 4");
  // Owning the tool is harmless. The guards react once it is taken in hand.
  EXPECT_EQ(PlayerHitPoints(), 100);
  TakeTool("crowbarSlot");
  Level().CallTogglePause(true);
  // Read after the pause has begun, so that shots fired before it do not matter.
  const int hitPoints = PlayerHitPoints();
  Play("wait 5");
  EXPECT_EQ(PlayerHitPoints(), hitPoints);
  Level().CallTogglePause(false);
  Play("until shown gameOverPannel\nexpect event GP_Player_Killed_by_Bank_Guards");
}

TEST_F(BankTest, APolicemanLoadsAndThenArrests) {
  Play("stage device 6\nstage at 216,41.6,406");
  TakeTool("crowbarSlot");
  Play(R"(wait 3
          expect not event GameOver_Police_OnFoot
          until event GameOver_Police_OnFoot within 10
          until shown gameOverPannel within 8)");
}

TEST_F(BankTest, AVanishedKeyTurnsUpAgainAndALiveDoorRingsTheAlarm) {
  // Cameras and guards are out of the way but the wires are not cut, so it is the live door that
  // sets off the alarm.
  for (const Handle<Object> camera : Robbery().Cameras) camera->Get<DestroyCCtvCam>().CrashCam();
  DropGuards();
  Play("stage at bank\nwait 2");
  // Trying the lock without the key must bring a usable key back, or the robbery could not go on.
  Robbery().key->Destroy();
  Play(R"(use doorLock
          expect text "don't have the door key"
          use bankKey
          use doorLock
          until event GP_Bank_Entered_MainDoor within 4)");
  EXPECT_TRUE(Refs().AlarmBank->Owner().IsActive());
}

TEST_F(BankTest, ACameraReportsOneWhoStaysInItsView) {
  DropGuards();
  // Being in view for 2.5 s is not yet reported; staying there is.
  Play(R"(stage at 200.5,41,396
          wait 2.5
          expect not event GP_Bank_Camera_Alarmed
          until event GP_Bank_Camera_Alarmed within 12)");
}

TEST_F(BankTest, TheClerkRingsTheAlarmOnceTheFortySecondsAreOver) {
  DropGuards();
  // With the officers switched off and the power cut, the clerk is left as the one to ring.
  for (PoliceAtBank* officer : Robbery().Owner().AllInChildren<PoliceAtBank>()) {
    officer->Owner().SetActive(false);
  }
  Robbery().wireFromSecurity->Get<CutTheWires>().OffAllDevices();
  Level().isPlayerPickedKey = true;
  // After 43 s the robbery has begun but the alarm is silent; 12 s later it rings.
  Play("stage at 218,41.6,417\nuse \"lockers A door 1\"\nwait 43");
  EXPECT_TRUE(Level().isBankRobberyStart);
  EXPECT_FALSE(Refs().AlarmBank->Owner().IsActive());
  Play("wait 12");
  EXPECT_TRUE(Refs().AlarmBank->Owner().IsActive());
}

TEST_F(BankTest, ItClosesAtThirtyFiveItemsGoneUnlessAlreadyShownOpen) {
  // A reference to the game's own counter, so that each assignment below takes effect in the game.
  int& gone = Refs().totalSteelItems.at(Level().ConvertHouseNumberToIndex(kBankHouseNumber));
  gone = 35;
  EXPECT_TRUE(ShowsClosedOnNextVisit());
  gone = 34;
  // With 34 gone the bank is shown open, and from then on the 35th must not close it. The order of
  // the three visits is therefore part of the test.
  EXPECT_FALSE(ShowsClosedOnNextVisit());
  gone = 35;
  EXPECT_FALSE(ShowsClosedOnNextVisit());
}

TEST_F(BankTest, ItClosesAHundredSecondsIntoARobberyAndIsThenGuarded) {
  DropGuards();
  Play("stage at bank");
  Level().isBankRobberyStart = true;
  // Puts the start 98 s into the past, so that the limit of a hundred passes during the short wait
  // below.
  Level().bankRobberyStartTime = Clock::Get().Time() - 98;
  EXPECT_FALSE(ShowsClosedOnNextVisit());
  // The closing depends on the time since the start, even when the robbery is no longer running.
  Level().isBankRobberyStart = false;
  Play("wait 2");
  EXPECT_TRUE(ShowsClosedOnNextVisit());
  Play("stage at 213,41,398\nuntil event GameOver_Police_OnFoot within 10");
}

TEST_F(BankTest, TheBlueprintWrapsRound) {
  // Going back from the first step has to lead to the ninth and last.
  Play(R"(stage device 15
          tap toolBtn
          wait 0.3
          tap bankMapSlot
          wait 0.5
          expect text "Step 1"
          tap blueprintPrevious
          expect text "Step 9"
          tap blueprintClose
          expect shown pauseBtn)");
}

}  // namespace
}  // namespace morvane
