/*
 * Checks what the home screen hands over to the city: the start flags, the current slot and the
 * money earned outside a save. The tests stage preferences and files, launch, tap a button and
 * then look at what was written or at the city that loads. Several go through a challenge or a
 * tutorial replay, where the player's own progress and files must come through unharmed.
 */
#include "core/home_screen.h"

#include <limits>

#include "core/money.h"
#include "core/scene_index.h"
#include "core/slot_index.h"
#include "loot/steal_manager.h"
#include "platform/device/links.h"
#include "platform/scene/scenes.h"
#include "platform/storage/files.h"
#include "support/city_test.h"

namespace morvane {
namespace {

using HomeScreenTest = CityTest;

TEST_F(HomeScreenTest, TheLaunchBarRunsOnceAndPlayLoadsTheCity) {
  // The bar is still running at 5.8 seconds and done by 6.2. No game has been saved yet, so the
  // challenge is not offered.
  Play(R"(wait 5.8
          expect not shown Play
          wait 0.4
          expect shown playBtntutPanel
          expect not shown challengeButton
          tap Play
          expect text "Loading Resources")");
  EXPECT_TRUE(session.WaitUntil([] { return Scenes::Get().ActiveIndex() == kCityScene; }, 5));

  // Coming back within the same session skips the bar, hence the limit of a tenth of a second.
  Scenes::Get().Load(kHomeScene);
  Play("until shown Play within 0.1");
}

TEST_F(HomeScreenTest, EachWayToStartWritesWhatTheCityReads) {
  const struct {
    const char* button;
    int isGameSave;
    int wasSlotPlayed;
    // isloadGame, isTotorialViewed, totorialBPart, BlackMarkeet, UiTotorial; 7 is "left alone".
    std::vector<int> flags;
  } kCases[] = {
      {"Play", 0, 0, {0, 0, 0, 0, 0}},
      {"Play", 1, 0, {0, 1, 0, 0, 1}},
      {"Play", 1, 1, {1, 1, 7, 7, 1}},
      {"challengeButton", 1, 0, {1, 1, 1, 1, 1}},
  };
  // Must keep the order of the flags in the table, because the two are compared by position.
  constexpr const char* kKeys[] = {"isloadGame", "isTotorialViewed", "totorialBPart",
                                   "BlackMarkeet", "UiTotorial"};
  for (const auto& [button, isGameSave, wasSlotPlayed, expected] : kCases) {
    session.Quit();
    // Neither 0 nor 1, so a flag that the button never writes is still 7 afterwards.
    for (const char* key : kKeys) session.StagePreference(key, 7);
    session.StagePreference("isGameSave", isGameSave);
    session.StagePreference("firstSave", wasSlotPlayed);
    Play(fmt::format("until shown Play\n tap {}", button));

    std::vector<int> flags;
    for (const char* key : kKeys) flags.push_back(Preferences::Get().Int(key));
    EXPECT_EQ(flags, expected) << button << isGameSave << wasSlotPlayed;
    // The conversion to a string compares the text. Two character pointers would compare
    // addresses.
    EXPECT_EQ(GameManager::Instance().isGameLoadByChalangeInApp,
              button == std::string("challengeButton"));
  }
}

TEST_F(HomeScreenTest, AChallengeSaysWhenItCannotCopyHisGameOrPutItBack) {
  EnterCity();
  Play("stage money 2500\ntap saveBtn\nuntil text \"Game saved\"");
  Preferences::Get().Set("currentXP", 640);
  Scenes::Get().Load(kHomeScene);
  // The name is captured by value, because the fault outlives this call and its parameter.
  const auto failsFor = [](std::string_view name) {
    return WriteFault(
        [name](const std::filesystem::path& file, WriteStep) { return file.filename() == name; });
  };
  {
    // Stops the copy taken before a challenge. Without that copy the game could not be put back,
    // so the challenge must not start.
    const WriteFault fullDisk = failsFor("preferences.json.trial");
    Play(R"(until shown Play
            tap challengeButton
            expect text "The challenge cannot start"
            tap OK
            expect shown Play)");
  }
  Play("tap challengeButton\nuntil shown pauseBtn");
  // Progress made in the challenge, which must give way to the 640 from before it.
  Preferences::Get().Set("currentXP", 9000);
  {
    const WriteFault fullDisk = failsFor("preferences.json");
    Scenes::Get().Load(kHomeScene);
    Play(R"(until shown Play
            expect text "could not be written back as it was before the challenge"
            tap OK)");
  }
  // With the fault gone, putting the game back succeeds at last, and neither the money nor the
  // experience is lost by the delay.
  Play("tap Play\nuntil shown pauseBtn\nexpect money = 2500\nexpect pref currentXP = 640");
}

TEST_F(HomeScreenTest, TheTutorialReplayDeletesTheGamesOwnFilesAndNoOthers) {
  Play("stage pref currentLevel 9\n until shown Play");
  WriteSlotIndex({{{.fileName = "Alpha"}}});
  ReplaceFile(SlotFile("Alpha"), "{}");
  // The player's own file in the same folder, which a deletion of everything there would take
  // along.
  ReplaceFile(folder.Path() / "thesis.txt", "precious");

  Play(R"(tap "Replay tutorial"
          tap "Delete and replay"
          expect pref currentLevel = 0
          expect pref FileName = Morvane
          expect pref TotorialPlay = 1)");
  EXPECT_FALSE(LoadFilesData());
  EXPECT_FALSE(std::filesystem::exists(SlotFile("Alpha")));
  EXPECT_EQ(ReadFile(folder.Path() / "thesis.txt"), "precious");
}

TEST_F(HomeScreenTest, TheCountUpPaysOnlyWhenAskedTo) {
  Play("stage pref LocalMoney 11\n until shown Play");
  // Both runs count up to 1,000 on the screen, but only one pays. With the 11 staged above that
  // makes 1,011, where paying twice would show 2,011.
  for (const int indexCount : {2, 1}) {
    HomeScreen::Instance()->callCorotineOfMoneyAnimation(1000, indexCount);
    Play("until text 1,000\n until not shown moneyTextAnimation2");
  }
  Play("expect text 1,011\n expect pref TotalPlayerMoney = 1000");
}

TEST_F(HomeScreenTest, NoSumInTheHomeScreensPursesTakesTheWalletPastItsBounds) {
  constexpr int kMost = 1'000'000'000;
  constexpr int kHuge = std::numeric_limits<int>::max();
  constexpr int kLeast = std::numeric_limits<int>::min();
  const struct {
    int localMoney;
    int unsavedLocalMoney;
    int wallet;
  } kCases[] = {
      {500, 700, 1200},  {kHuge, 0, kMost},   {0, kHuge, kMost},  {kHuge, kHuge, kMost},
      {kMost, 1, kMost}, {kLeast, kLeast, 0}, {kLeast, kHuge, 0}, {-1, 0, 0},
  };
  // Two purses at the largest int overflow an int when added, so the sum has to be formed in a
  // wider type and then held between 0 and a thousand million. The smallest and the largest int
  // add up to -1, which gives 0.
  for (const auto& [localMoney, unsavedLocalMoney, wallet] : kCases) {
    session.Quit();
    for (const auto& file : std::filesystem::directory_iterator(folder.Path()))
      std::filesystem::remove_all(file);
    session.StagePreference("LocalMoney", localMoney);
    session.StagePreference(std::string(kUnsavedLocalMoneyKey), unsavedLocalMoney);
    EnterCity();
    EXPECT_EQ(Level().totalMoney, wallet) << localMoney << " " << unsavedLocalMoney;
    EXPECT_EQ(Preferences::Get().Int(kUnsavedLocalMoneyKey), wallet);
    // The home purse is emptied once its money is in the other one, or the next launch would count
    // it again.
    EXPECT_EQ(Preferences::Get().Int("LocalMoney"), 0);
  }
}

TEST_F(HomeScreenTest, TheMenuShowsTheMoneyThatPlayContinuesWith) {
  ReplaceFile(folder.Path() / "Alpha.Tavrisk", R"({"cash": 700})");
  ReplaceFile(folder.Path() / "Beta.Tavrisk", R"({"cash": 300})");
  // Beta's file holds 300, and the 20 from the home screen come on top. The 700 in the preferences
  // match Alpha's game and must not be shown for Beta.
  Play(R"(stage pref isGameSave 1
          stage pref Beta 1
          stage pref FileName Beta
          stage pref TotalPlayerMoney 700
          stage pref LocalMoney 20
          until shown Play
          expect text 320
          tap Play
          until shown pauseBtn
          expect money = 320)");
}

TEST_F(HomeScreenTest, InformationCreditsAndSharingAreInReach) {
  // Esc is pressed twice because the credits were opened from the information panel.
  Play(R"(until shown Play
          tap Info
          expect text "Free the pointer"
          tap creditsBtn
          expect text "CC BY 3.0"
          key Esc
          key Esc
          tap Share
          expect text clipboard
          until not text clipboard within 4)");
  EXPECT_TRUE(Links::Get().Open("https://example.org/"));
  EXPECT_FALSE(Links::Get().Open("file:///etc/passwd"));
}

}  // namespace
}  // namespace morvane
