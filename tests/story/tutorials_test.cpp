/*
 * Plays the first heist and the black-market tutorial up to every possible move, then skips or
 * quits there and checks that the game can be played on. The parameter of these tests is the
 * number of moves already made, taken in order from the two tables. ExpectFreePlay is the common
 * yardstick: controls back, pointers gone, nothing left locked. Other tests stop the save of the
 * reward partway, follow the pointers by keyboard alone, stray from the path, and try the errand
 * offered later.
 */
#include "core/effects/highlights.h"
#include "loot/devices.h"
#include "loot/steal_manager.h"
#include "platform/kits/first_person/look.h"
#include "platform/kits/first_person/usable.h"
#include "platform/kits/touch/joystick.h"
#include "platform/physics/collider.h"
#include "platform/storage/files.h"
#include "platform/storage/preferences.h"
#include "story/tutorials/totorial_control.h"
#include "support/city_test.h"
#include "vehicles/car_bag.h"

namespace morvane {
namespace {

/// The moves of tests/journeys/parts/first_heist.play, in their order.
constexpr const char* kMoves[] = {"heist_walk_to_door", "heist_try_door",
                                  "heist_pick_lock",    "heist_take_laptop",
                                  "heist_take_tv",      "heist_load_tv",
                                  "heist_get_in",       "heist_open_map",
                                  "heist_set_route",    "heist_drive_to_pawn_shop",
                                  "heist_sell_laptop",  "heist_open_trunk",
                                  "heist_unload_tv",    "heist_sell_tv"};
// Fourteen moves, numbered 0 to 13. A parameter n means that the first n have been made, so the
// one at index n is next.
constexpr int kMoveCount = std::size(kMoves);

/// The moves of the black-market tutorial, in the same file, one a pointer.
constexpr const char* kMarketMoves[] = {
    "market_enter", "market_choose_crowbar", "market_press_buy",      "market_confirm_purchase",
    "market_leave", "market_open_tools",     "market_select_crowbar", "market_swing_crowbar"};
constexpr int kMarketMoveCount = std::size(kMarketMoves);

class TutorialTest : public CityTest {
 protected:
  void SetUp() override {
    // Staged before the game begins, so that no interstitial can come between two moves.
    Play("stage no_interstitials");
    Move("begin_first_game");
  }

  // Each Play parses a script of its own, so the file that defines the moves is included again
  // with every call.
  void Move(const std::string& lines) { Play("include parts/first_heist.play\n" + lines); }

  void PlayHeist(int moves) {
    // Even with no moves this tap starts the tutorial, so PlayHeist(0) stands at its first step.
    Play("tap learnBtn");
    for (int move = 0; move < moves; ++move) Move(kMoves[move]);
  }

  void PlayMarketMoves(int moves) {
    for (int move = 0; move < moves; ++move) Move(kMarketMoves[move]);
  }

  /// Nothing that the first heist takes away is still missing; and once the black-market
  /// tutorial is over, nothing of it is left either.
  void ExpectFreePlay() {
    // The closing taps go beyond visibility: they open the big map, press a pin on it and shut it
    // again.
    Play(R"(
      until tappable pauseBtn and tappable toggleSizeInner and tappable marketBtn within 5
      expect not shown skipBtn and not shown lineBlocker and not shown blockCollider
      expect not shown guideRails and not shown footPath and not shown roadSigns
      expect not shown uiClick and not shown uiClickOnBigView and not shown salePointer
      expect not shown arrowInCarTrunk and not shown TotorialConfirmationPanel
      tap toggleSizeInner
      tap "black_marketPin icon"
      tap toggleSizeOuter
    )");
    const TotorialControl& tutorial = Tutorial();
    for (const Handle<Object> target :
         {tutorial.HouseDoor, tutorial.frontDoorTohighLight, tutorial.carTrunkToHighLight,
          tutorial.secondStealAbleItemToHighLight, tutorial.otherLoot.front()}) {
      // A target may be gone by the time of the check, and an empty handle is passed over.
      if (!target) continue;
      EXPECT_TRUE(target->HasTag(kUsableTag)) << target->Name();
      EXPECT_FALSE(target->Find<AnimateOutline>()) << target->Name();
    }
    EXPECT_TRUE(tutorial.frontDoorTohighLight->Get<Collider>().IsEnabled());
    EXPECT_TRUE(tutorial.ImidiateDrop->interactable && tutorial.OpenInventory->interactable &&
                tutorial.BackBtnFromSellPanel->interactable);
    EXPECT_TRUE(Refs().FPSplayer->FindInChildren<Look>(Inactive::Include)->IsEnabled());
    EXPECT_EQ(Refs().joyStic->axes, Joystick::Axes::Both);
    EXPECT_TRUE(Loot().isPlayerHaveBag);
    if (Level().isPlayerInCar) Play("expect tappable gas and tappable CarOutButton");
    // While the market tutorial still runs its pointers are expected, so they are checked only
    // once it is over.
    if (!Level().isTutorialBMisRunning) ExpectNoMarketTutorial();
  }

  /// Quits and continues into free play, with the money and the crowbar that he had.
  void ExpectAQuitToLoseNothing() {
    // Both values are read before the restart, as afterwards only the loaded game can be asked.
    const int money = Level().totalMoney;
    const bool ownsCrowbar = OwnsDevice(devices::kCrowbar);
    RestartCity();
    ExpectFreePlay();
    EXPECT_FALSE(Level().isTutorialBMisRunning);
    EXPECT_EQ(Level().totalMoney, money);
    EXPECT_EQ(OwnsDevice(devices::kCrowbar), ownsCrowbar);
  }

  void ExpectNoMarketTutorial() {
    const TotorialControl& tutorial = Tutorial();
    for (const Handle<Object> pointer :
         {tutorial.blackMarketBtnPressed, tutorial.crowbarBtnPressed, tutorial.purcahsedBtnPressed,
          tutorial.confirmationBtnPressed, tutorial.blackMarketBackBtnPressed,
          tutorial.weaponSelectBtnPressed, tutorial.crowbarSelectBtnPressed,
          tutorial.crowbarUseBtnPressed}) {
      EXPECT_FALSE(pointer->IsActive()) << pointer->Name();
    }
    // The rest visits the market and uses a tool on foot, which cannot be done from the driver's
    // seat.
    if (Level().isPlayerInCar) return;
    Play(R"(
      tap marketBtn
      until tappable BlackMarkeetPannelClose within 2
      tap BlackMarkeetPannelClose
      until tappable pauseBtn and tappable toolBtn within 2
    )");
    if (!OwnsDevice(devices::kCrowbar)) return;
    // He may own the crowbar without carrying it after a restart, so it is fetched from the market
    // first.
    if (!Level().isPlayerHaveCrowbar) Play("include parts/market.play\ntake_tool crowbarSlot");
    EXPECT_TRUE(Level().isPlayerHaveCrowbar);
    Play("expect tappable fIREbTN\ntap fIREbTN\nwait 1\nexpect tappable pauseBtn");
  }
};

// By the number of moves made.
class TutorialSkipTest : public TutorialTest, public testing::WithParamInterface<int> {};
// A suite of its own, because it is instantiated over a different range from the skip tests.
class TutorialQuitTest : public TutorialSkipTest {};

TEST_P(TutorialSkipTest, LeavesAGameThatCanBePlayedOn) {
  PlayHeist(GetParam());
  const int money = Level().totalMoney;
  // The skip may come with the lock or the big map open, so whichever is up is closed before the
  // market pointer is awaited.
  Play(R"(
    tap skipBtn
    if shown ExitopenLock
      tap ExitopenLock
    end
    if shown toggleSizeOuter
      tap toggleSizeOuter
    end
    until shown blackMarketBtnPressed
  )");
  EXPECT_EQ(Level().totalMoney, money + TotorialControl::kReward);
  ExpectFreePlay();
  // If the skip left him in the car he gets out first, as the market tutorial needs the tool
  // button.
  Move(R"(
    if shown CarOutButton
      tap CarOutButton
      until shown toolBtn
    end
    play_market_tutorial
  )");
  EXPECT_FALSE(Level().isTutorialBMisRunning);
}

TEST_P(TutorialQuitTest, LeavesAGameThatCanBePlayedOn) {
  const int startingMoney = Level().totalMoney;
  const int startingTakings = Preferences::Get().Int("AllSoldItemCatch");
  PlayHeist(GetParam());
  const int money = Level().totalMoney;
  // Besides what the laptop and the TV fetched, he can have gained only the reward, which the
  // completion panel announces.
  const int takings = Preferences::Get().Int("AllSoldItemCatch") - startingTakings;
  // What is left after subtracting the sales. If money and takings both rose by the same sum, paid
  // is 0; if money rose by kReward more, the reward is already in.
  const int paid = money - startingMoney - takings;
  ASSERT_TRUE(paid == 0 || paid == TotorialControl::kReward) << paid;
  // Before the first theft nothing is saved, and the tutorial begins again.
  if (Tutorial().step <= TotorialControl::kTakeLaptop) {
    Move("restart\nbegin_first_game\ntap skipLessonBtn");
    return ExpectFreePlay();
  }
  // The theft saves the game, which goes on without the tutorial. A quit costs him nothing that a
  // skip would have kept: what is owed of the reward comes with it, once.
  const int owed = TotorialControl::kReward - paid;
  // The first restart must bring what is owed and the second must add nothing. If the reward was
  // paid before the quit, owed is 0 and both leave the money alone.
  for (int quits = 0; quits < 2; ++quits) {
    RestartCity();
    ExpectFreePlay();
    EXPECT_EQ(Level().totalMoney, money + owed);
  }
  Play("key Esc\ntap homeBtn\nuntil shown Play within 3");
}

// The skip range ends at 13, since the skip button goes with the last move. The quit range
// includes 14, the finished heist.
INSTANTIATE_TEST_SUITE_P(FirstHeist, TutorialSkipTest, testing::Range(0, kMoveCount));
INSTANTIATE_TEST_SUITE_P(FirstHeist, TutorialQuitTest, testing::Range(0, kMoveCount + 1));

// By the number of moves made in the black-market tutorial. It offers no skip at any step: the
// first heist's skip goes when the heist ends, so there is no skip table here.
class MarketTutorialQuitTest : public TutorialTest, public testing::WithParamInterface<int> {};

TEST_P(MarketTutorialQuitTest, LeavesAGameThatCanBePlayedOn) {
  Move("play_first_heist\ntap tutorialContinueBtn");
  // The parameter runs from 0 to 8, so a quit is tried before the first market move and after the
  // last one too.
  PlayMarketMoves(GetParam());
  Play("expect not shown skipBtn");
  ExpectAQuitToLoseNothing();
}

// The same after the skip of the first heist, which starts it with the pause button at hand.
class MarketTutorialQuitAfterSkipTest : public MarketTutorialQuitTest {};

TEST_P(MarketTutorialQuitAfterSkipTest, LeavesAGameThatCanBePlayedOn) {
  PlayHeist(0);
  // Waiting for the first pointer makes sure that the market tutorial has begun before any of its
  // moves is played.
  Play("tap skipBtn\nuntil shown blackMarketBtnPressed");
  PlayMarketMoves(GetParam());
  ExpectAQuitToLoseNothing();
}

INSTANTIATE_TEST_SUITE_P(BlackMarket, MarketTutorialQuitTest,
                         testing::Range(0, kMarketMoveCount + 1));
INSTANTIATE_TEST_SUITE_P(BlackMarket, MarketTutorialQuitAfterSkipTest,
                         testing::Range(0, kMarketMoveCount + 1));

TEST_F(TutorialTest, TheSkipAtTheStartPaysNothing) {
  // The skip comes before learnBtn is tapped. Once the lesson has started, even a skip with no
  // moves made pays kReward. The wait gives a late payment time to show.
  Play("key K\nwait 4\nexpect money = 0 and not shown blackMarketBtnPressed");
  ExpectFreePlay();
}

// Whatever step the save of the reward stops at, a quit then leaves the reward paid once.
class RewardSaveStopTest : public TutorialTest,
                           public testing::WithParamInterface<std::pair<const char*, int>> {};

TEST_P(RewardSaveStopTest, OneWhoQuitsRightAfterTheSkipKeepsTheRewardOnce) {
  // Four moves reach the theft of the laptop, after which the game has a save to return to.
  PlayHeist(4);
  const int money = Level().totalMoney;
  {
    const auto [stopFile, stopTime] = GetParam();
    int seen = 0;
    bool isStopped = false;
    const WriteFault stop([&](const std::filesystem::path& file, WriteStep step) {
      // Counts the renames of one file and latches at the chosen one, so every later write step is
      // refused as well, whatever its file. With preferences.json and 2, the first rename passes
      // and the second stops everything. The name "nothing" matches no file and gives the run
      // without a fault.
      if (file.filename() == stopFile && step == WriteStep::Rename) isStopped |= ++seen == stopTime;
      return isStopped;
    });
    Play("tap skipBtn");
    // Quitting inside the block keeps the fault in force for anything written on the way out. It
    // is lifted before the restarts, which must be able to save.
    session.Quit();
  }
  for (int quits = 0; quits < 2; ++quits) {
    RestartCity();
    EXPECT_EQ(Level().totalMoney, money + TotorialControl::kReward);
  }
  ExpectFreePlay();
}

INSTANTIATE_TEST_SUITE_P(FirstHeist, RewardSaveStopTest,
                         testing::Values(std::pair{"preferences.json", 1},
                                         std::pair{"firstSave.Tavrisk", 1},
                                         std::pair{"preferences.json", 2}, std::pair{"nothing", 1}),
                         [](const auto& stop) {
                           std::string name =
                               fmt::format("{}{}", stop.param.first, stop.param.second);
                           // Test names allow no dots, so preferences.json with 2 becomes
                           // preferencesjson2; the number keeps the two preferences cases apart.
                           std::erase_if(name, [](char letter) { return !std::isalnum(letter); });
                           return name;
                         });

TEST_F(TutorialTest, ALostBagIsHandedBack) {
  PlayHeist(3);
  // Sets up a bag that is out in the world while the player counts as having none. A short wait
  // must be enough to give it back, and the next theft must then work.
  Refs().bag1->SetBag(true);
  Loot().isPlayerHaveBag = false;
  Play("wait 0.1");
  EXPECT_TRUE(Loot().isPlayerHaveBag);
  Move("heist_take_laptop");
}

TEST_F(TutorialTest, NoWalkingBeforeTheLockLosesTheDoor) {
  // He wanders off, comes back and opens the lock, then leaves it and steps away. The hint to walk
  // to the door has to return, or the last lines could not pick the lock.
  Move(R"(
    key Esc
    key S 3
    key D 2
    key W 20
    key S 2
    key W 5
    key E
    until shown openLock
    key Esc
    key S 1
    expect text "to walk to the door"
    key W 3
    key E
    heist_pick_lock
  )");
  EXPECT_EQ(Tutorial().step, TotorialControl::kTakeLaptop);
}

TEST_F(TutorialTest, EveryPointerCanBeFollowedByKeyboard) {
  PlayHeist(7);
  // Waits a second before each key, so that the next pointer is up when the key arrives.
  const auto press = [&](std::initializer_list<const char*> keys) {
    for (const char* key : keys) Play(std::string("wait 1\nkey ") + key);
  };
  // Stands in for heist_open_map and heist_set_route, the moves that follow the seven already
  // made.
  press({"M", "Enter", "Enter", "M"});
  Move("heist_drive_to_pawn_shop\nwalk pawn_shop/counter");
  press({"X", "Enter", "Enter"});
  Move("heist_open_trunk\nheist_unload_tv\nheist_sell_tv");
  press({"Enter", "B", "Enter", "Enter", "Enter", "Esc", "Tab", "1", "F"});
  EXPECT_EQ(Tutorial().BMTutStep, TotorialControl::kMarketDone);
  ExpectFreePlay();
}

TEST_F(TutorialTest, CrashesCostHealthAndTheMarketStaysShut) {
  PlayHeist(9);
  Play("key A 0.1\nkey S 12\nkey W 20");
  EXPECT_LT(Level().currentCarHealth, 100);
  // Calls the rule directly, so the refusal is tested apart from whether any button is on offer.
  Level().PlayerEnterInBlackMarket(0);
  EXPECT_FALSE(Level().isPlayerInBlackMarkeet);
}

class ErrandTest : public CityTest {
 protected:
  void SetUp() override {
    EnterCity();
    Play("wait 10\nstage car 0\nstage at pawn_shop\nwait 2");
    // The errand must be absent until the money is staged, which shows that the offer depends on
    // what he can pay.
    Play("expect not shown errandBtn\nstage money 1000\nwait 2\ntap errandBtn");
  }
};

TEST_F(ErrandTest, OnceSkippedItIsNotOfferedAgain) {
  // The money is still there after the skip, so only the skip can be keeping the offer away.
  Play("tap skipErrandBtn\nwait 2\nexpect tappable gas and not shown errandBtn");
}

TEST_F(ErrandTest, ItIsCalledOffForOneWhoCanNoLongerPay) {
  // The money goes after the errand is accepted, so the visit to the dealer has to end it without
  // a purchase.
  Play(R"(
    tap takeErrandBtn
    stage money 0
    stage at black_market
    tap CarOutButton
    wait 2
    use black_market/dealer
    tap BlackMarkeetPannelClose
    until tappable marketBtn within 1
  )");
  EXPECT_FALSE(Level().isTotorialBisRuuning);
}

}  // namespace
}  // namespace morvane
