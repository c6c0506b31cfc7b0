/*
 * Plays the story's scenes through the real game, mixing script lines with direct calls that set
 * up state a player would need long to reach. The fixture's helpers start a new game, steal or
 * sell items, and save and relaunch, so that a test can check what survives a restart. The tests
 * cover the opening, the ad that waits for a scene, the kid's death, the supply of diamonds and
 * the kidnap.
 */
#include <algorithm>

#include "core/game_manager.h"
#include "loot/steal_manager.h"
#include "loot/stealable_item.h"
#include "platform/scene/clock.h"
#include "services/ads_respnse_handle.h"
#include "story/cut_scene_manager.h"
#include "story/thief_kidnap_cut_scene.h"
#include "support/city_test.h"

namespace morvane {
namespace {

using enum ThiefKidnapingState;

class StoryTest : public CityTest {
 protected:
  /// Plays lines that may use the story's moves.
  void Move(const std::string& lines) { Play("include parts/story.play\n" + lines); }
  // Returns once the letterbox is up, so the opening is already running. It cannot serve a game
  // with the opening switched off, which shows no letterbox to wait for.
  void StartNewGame() { Play("until shown Play\ntap Play\nuntil shown letterbox"); }

  static ThiefKidnapCutScene& Chapter() { return *Refs().thiefKidnapCutScene; }
  static void Steal(StealableItem& item) { item.PickUpItem(); }
  static void Sell(StealableItem& item) {
    Steal(item);
    Loot().saleFromPanal(item.key, /*isBox=*/false, /*isRV=*/false);
  }

  /// Those that lie about, and those in his bag.
  static int DiamondsToBeHad() {
    // Empty handles and items whose owner is inactive in the world are left out, so a stolen
    // diamond is counted through the bag alone.
    const auto liesAbout = [](Handle<StealableItem> item) {
      return item && item->key == kDiamondKind && item->Owner().IsActiveInWorld();
    };
    return static_cast<int>(std::ranges::count_if(Refs().stealableItem, liesAbout)) +
           Loot().CurrentBag().CountOf(kDiamondKind);
  }

  void SaveAndRestart() {
    // A failed assertion leaves only this helper: the restart is skipped, but the calling test
    // runs on.
    ASSERT_TRUE(Loot().SaveData(/*isAutosave=*/true));
    RestartCity();
  }
};

TEST_F(StoryTest, TheOpeningPlaysToItsEndAndPlayBegins) {
  StartNewGame();
  // The skip button must be absent at 7.5 seconds and tappable at most one second later, which
  // pins its appearance to a narrow window.
  Play(R"(expect event CutsceneVideo_Played
          wait 7.5
          expect not shown skipOpeningBtn
          until tappable skipOpeningBtn within 1
          until shown learnBtn within 40
          expect event CutsceneVideo_Stopped
          expect not shown skipOpeningBtn and not shown letterbox
          wait 11)");
  EXPECT_FALSE(Refs().cutSceceManager->kidisCringInOldHouse->IsActive());
}

TEST_F(StoryTest, ATimerAdWaitsForTheEndOfAScene) {
  EnterCity();
  Play("wait 10\nstage at old_house\nuse \"old_house/front door\"\nuntil shown letterbox");
  AdsRespnseHandle& ads = *AdsRespnseHandle::Instance();
  // Set before the start call, so that the ad falls due while the scene is still playing and has
  // to be held back until it ends.
  ads.isTimeBaseAd = true;
  ads.nextAdShowTime = 1;
  ads.StartInterruptiveAds();
  Move(R"(watch_scene
          expect not shown interruptiveADPanel
          until shown interruptiveADPanel within 7)");
}

TEST_F(StoryTest, TheSkipButtonNeverShowsAfterTheOpening) {
  StartNewGame();
  Refs().cutSceceManager->ShiftFirstCutsceneCineMahcine();
  // Twelve seconds outlast the moment, about eight seconds in, at which an uncut opening would
  // show the skip button.
  Play(R"(wait 12
          expect not shown skipOpeningBtn and not shown letterbox
          expect not event CutsceneVideo_Stopped)");
}

TEST_F(StoryTest, WithTheOpeningSwitchedOffPlayBeginsAtOnce) {
  Play("until shown Play");
  // Has to be cleared between the menu's appearance and the tap that starts the game.
  GameManager::Instance().showStartingCutscene = false;
  Play(R"(tap Play
          until shown learnBtn within 5
          expect event CutsceneVideo_Ignored and not event CutsceneVideo_Played)");
}

TEST_F(StoryTest, TheKidDiesOnlyAfterFourRidesWithARefusal) {
  EnterCity();
  Play("stage money 60000\nstage device 6");
  for (int ride = 1; ride <= 4; ++ride) {
    for (int trip = 0; trip < 5; ++trip) Level().CallPlayerOutFromPawnShop();
    Play("stage car 0\nuntil shown secondCutSceneDialog\nwait 2");
    EXPECT_EQ(Refs().family.giveMoneyToFamilyDialLogCount, ride);
    // The event must be absent before each refusal, the fourth included, so it is the fourth
    // refusal itself that brings the death.
    Play("expect not event GP_Story_Kid_Died\ntap familyNoBtn\nkey E\nwait 2");
  }
  EXPECT_TRUE(Refs().family.isKidDie);

  // The number of dialogue lines is left open: the loop polls every quarter second and taps
  // whenever a next line is offered. The unchanged 60000 shows that refusing cost nothing.
  Play(R"(stage at old_house
          use "old_house/front door"
          while not shown kidDieGAmeover
            if tappable nextLineBtn
              tap nextLineBtn
            end
            wait 0.25
          end
          expect not shown dialogBox
          expect money = 60000
          tap kidDiedBtn
          until shown Play within 1)");
}

struct Diamonds {
  const char* name;
  int sold;
  int carried;
};

void PrintTo(const Diamonds& diamonds, std::ostream* out) {
  *out << diamonds.name;
}

class SearchTest : public StoryTest, public testing::WithParamInterface<Diamonds> {};

TEST_P(SearchTest, ExactlyTwoDiamondsCanBeHad) {
  EnterCity();
  // One index runs through both loops, so no diamond is used twice: OneSoldOneCarried sells number
  // 0 and carries number 1.
  int next = 0;
  for (int count = 0; count < GetParam().sold; ++count) Sell(*Chapter().allDimonds.at(next++));
  for (int count = 0; count < GetParam().carried; ++count) Steal(*Chapter().allDimonds.at(next++));
  // Set before the save, so that the relaunched game loads this state and brings the supply back
  // to two, even when both were sold.
  Chapter().thiefKidnapingState = thiefVisitedPawnShop;
  SaveAndRestart();
  EXPECT_EQ(DiamondsToBeHad(), 2);

  for (const Handle<StealableItem> item : Refs().stealableItem) {
    if (!item || item->key != kDiamondKind || !item->Owner().IsActiveInWorld()) continue;
    Steal(*item);
    SaveAndRestart();
    // The relaunch replaces the running game, so the loop must not go on over a list taken before
    // it.
    break;
  }
  EXPECT_EQ(DiamondsToBeHad(), 2);
}

INSTANTIATE_TEST_SUITE_P(Story, SearchTest,
                         testing::Values(Diamonds{"BothSold", 2, 0},
                                         Diamonds{"NeitherTouched", 0, 0},
                                         Diamonds{"OneSoldOneCarried", 1, 1}),
                         [](const auto& test) { return test.param.name; });

TEST_F(StoryTest, ARestockLeavesTheSoldDiamondsSold) {
  EnterCity();
  const int place = Chapter().allDimonds.at(0)->Owner().Get<Items>().counterIndex;
  for (const Handle<StealableItem> diamond : Chapter().allDimonds) Sell(*diamond);
  // Equal totals mark the house as sold out. The later wait for its restored event proves that a
  // restock took place before the diamonds are counted.
  Refs().totalSoldItemsFromHouse.at(place) = Refs().totalItemInHouse.at(place);
  ASSERT_TRUE(Loot().SaveData(/*isAutosave=*/true));
  Play("stage clock 25");
  RestartCity();
  Play("stage at jewellery/entrance\nuntil event GP_Restored_Home11");
  EXPECT_EQ(DiamondsToBeHad(), 0);
}

TEST_F(StoryTest, TheKidnapWaitsForTheHouseAndRunsThroughInThePawnShopWithAToolInHand) {
  EnterCity();
  for (const Handle<StealableItem> diamond : Chapter().allDimonds) Sell(*diamond);
  Move("wait 4\nclaim_levels\nstage device 6\nstage at pawn_shop/counter\nwait 1");
  // All diamonds are sold but the house is not yet bought, so this first check must start nothing.
  Chapter().CheckForDimonds();
  EXPECT_FALSE(Chapter().isThiefKidnapCutSceneRunning);

  // A tool is taken in hand so that the test can see the scene put it away.
  Play("include parts/market.play\ntake_tool crowbarSlot");
  Level().IshouseBaught = true;
  Chapter().CheckForDimonds();
  EXPECT_FALSE(Refs().environmentLight->IsActive());
  Move("watch_scene\nexpect not shown BlackMarkeetPannel\nexpect tappable pauseBtn");
  EXPECT_TRUE(Refs().environmentLight->IsActive());
  EXPECT_EQ(Chapter().thiefKidnapingState, FamilyKidnap);
  EXPECT_FALSE(Level().isWeaponHold);
  EXPECT_EQ(Clock::Get().Scale(), 1);
}

}  // namespace
}  // namespace morvane
