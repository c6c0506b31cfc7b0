/*
 * Plays the home screen through short scripts that tap, wait and check what is shown or stored.
 * The chest test moves the staged clock and compares both purses with the rewards promised
 * beforehand. The others cover damaged claim times, the rising payments for videos, the offer
 * shown before an ad, and the rating.
 */
#include <limits>

#include "core/money.h"
#include "platform/storage/preferences.h"
#include "support/city_test.h"

namespace morvane {
namespace {

// The game is launched on the 15th at 10:00.
using HomeRewards = CityTest;

TEST_F(HomeRewards, TheChestPaysWhatItPromisedAtTheThirdFullHourOrOnAnotherDay) {
  constexpr std::string_view kClaim = "tap Rewardbtn\nwait 4\ntap Claim\nuntil shown Play\nwait 60";
  // This moves the clock to about 10:40. The third full hour after that is 13:00: two hours later
  // the chest is still closed, and another 0.4 hours take it past 13:00. The 22 hours of the
  // second round lead into the next day instead.
  Play("stage clock 0.67\nuntil shown Play");
  int expected = 0;
  for (const char* hours : {"0.4", "22"}) {
    // The promised sum is read before the claim, because claiming replaces it with the next one.
    expected += Preferences::Get().Int("CurrentReward");
    Play(kClaim);
    EXPECT_EQ(Preferences::Get().Int("LocalMoney"), expected);
    EXPECT_EQ(Preferences::Get().Int("TotalPlayerMoney"), expected);

    Play("stage clock 2\ntap Rewardbtn\nexpect not shown Rewardpanel");
    Play(fmt::format("expect text {}", Preferences::Get().Int("CurrentReward")));
    Play("tap Rewardbtn\nexpect shown Play\nexpect not shown challengeButton");
    Play(fmt::format("stage clock {}", hours));
  }
  Play("until text Ready! within 1.1");
  Play(kClaim);
  // The last claim falls a few minutes after 13:00, so somewhat less than three hours remain until
  // 16:00.
  Play("expect pref DailyChecking = 2\nrestart\nuntil shown Play\nexpect text 02:5");
}

TEST_F(HomeRewards, AClaimTimeFromADamagedFileLeavesTheChestReady) {
  for (const char* key : {"dealyRew_hour", "dealyRew_min"}) {
    // The values are staged while the game is closed, so the next launch reads them from storage.
    session.Quit();
    // The stored day is the day of the launch, so the chest cannot be ready merely because another
    // day has come.
    session.StagePreference("dealyRew_Date", 15);
    session.StagePreference(key, std::numeric_limits<int>::min());
    Play("until shown Play\n until text Ready! within 2");
  }
}

TEST_F(HomeRewards, FreeCashClimbsToSevenHundredAndStartsAgain) {
  Play("stage pref RewardedVideoCount 10\nuntil shown Play\ntap \"Free cash\"");
  // The payments are 600, 700 and then 200, the last being the first step of the new round.
  for (const int total : {600, 1300, 1500}) {
    Play("tap watchVideo\nuntil not shown adVideo\nuntil shown rewardedVideosPanelClose");
    Play(fmt::format("expect pref LocalMoney = {}\nexpect text {}", total, FormatMoney(total)));
  }
  Play("expect pref RewardedVideoCount = 13");
}

TEST_F(HomeRewards, ThePreAdPanelsVideoPaysIntoBothPurses) {
  // The 310 s leave a little room beyond the 300 s of the ad timer.
  Play(R"(stage pref isTotorialViewed 1
          until shown adOffer within 310
          tap adOffer
          wait 10
          expect pref LocalMoney = 500
          expect pref TotalPlayerMoney = 500
          expect not event IAD_1_BeforeIntruptiveAd)");
}

TEST_F(HomeRewards, TheRatingIsAskedForUntilItIsAnswered) {
  // "Later" leaves the button in place for another try, while "Never" removes it, even after a
  // restart.
  Play(R"(until shown Play
          tap Rate
          tap Later
          tap Rate
          tap Never
          expect not shown ratingPanel
          restart
          until shown Play
          expect not shown Rate)");
}

}  // namespace
}  // namespace morvane
