/*
 * Drives the advertising services against a local ad network whose quirks can make loading,
 * display or the order of events go wrong. Features ask for rewarded videos through Ask, and each
 * answer is appended to one list, so the tests check both who was answered and in what order.
 * Other tests follow the game clock, the ad timer and the events sent. Preferences that the
 * services read at their start have to be set before StartServices.
 */
#include "services/ads.h"

#include "platform/device/local_ad_network.h"
#include "platform/net/network.h"
#include "scenes/screens/kit.h"
#include "services/ads_respnse_handle.h"
#include "support/services_test.h"

namespace morvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Stands for whatever part of the game asks for a video. The request is tied to it, so destroying
// its owner shows what becomes of an answer that nobody awaits.
struct Feature : Component {};

class Ads : public ServicesTest {
 protected:
  // The tests start as if the tutorial were over; the one about timer ads removes this again.
  Ads() { Preferences::Get().Set("isTotorialViewed", 1); }

  static void Click(std::string_view name) {
    Object* button = World::Get().FindObject(name);
    ASSERT_TRUE(button) << name;
    button->Get<Button>().clicked.Raise();
  }

  Feature& Ask(const std::string& who) {
    auto& feature = Create(who).Add<Feature>();
    // The name is captured by value, because the answer can come long after Ask has returned.
    ads::RequestRewardedVideo(
        feature, [=, this] { answers.push_back(who + " paid"); },
        [=, this] { answers.push_back(who + " unpaid"); });
    return feature;
  }

  void WatchVideo() {
    ASSERT_TRUE(RunUntil([] { return IsShown("adVideo"); }, 6));
    RunSeconds(LocalAdNetwork::kClipSeconds + 1);
  }

  std::vector<std::string> answers;
};

TEST_F(Ads, ARewardGoesOnceToTheFeatureThatAskedForThatVideo) {
  StartServices();
  Ask("quitter");
  Click("adVideoClose");
  RunSeconds(1);
  EXPECT_THAT(answers, ElementsAre("quitter unpaid"));

  Ask("watcher");
  // This request comes while the watcher's video is running. It is answered as unpaid before the
  // watcher is paid and does not take over the reward.
  Ask("intruder");
  const double gameTime = Clock::Get().Time();
  RunSeconds(LocalAdNetwork::kClipSeconds - 0.1f);
  // Game time stands still for as long as the video plays.
  EXPECT_EQ(Clock::Get().Time(), gameTime);
  RunSeconds(1);

  // The network now reports the closing before the reward, and the latecomer must still be paid.
  The<LocalAdNetwork>().quirks.closesBeforeReward = true;
  Ask("latecomer");
  WatchVideo();
  // The asker is gone before its video ends, so neither of its callbacks may add to the list.
  Ask("departed").Owner().Destroy();
  WatchVideo();
  EXPECT_THAT(answers,
              ElementsAre("quitter unpaid", "intruder unpaid", "watcher paid", "latecomer paid"));
}

TEST_F(Ads, AVideoThatFailsOrNeverLoadsEndsItsWaitAndCanBeRetried) {
  StartServices();
  LocalAdNetwork::Quirks& quirks = The<LocalAdNetwork>().quirks;
  // The failures are switched on only after the services have started.
  quirks = {.failsToLoad = {AdFormat::Rewarded}, .failsToDisplay = true};
  Ask("broken");
  Ask("impatient");
  // The way out is not offered at once, but it is there after 5.1 s of waiting.
  EXPECT_FALSE(IsShown("adGiveUp"));
  RunSeconds(5.1f);
  Click("adGiveUp");
  EXPECT_FALSE(IsShown("rvRetryPanel"));

  Ask("patient");
  RunSeconds(5.1f);
  // The network has to work again before the retry, which then serves the same request: "patient"
  // is paid without asking anew.
  quirks = {};
  Click("adRetry");
  WatchVideo();
  EXPECT_THAT(answers, ElementsAre("broken unpaid", "impatient unpaid", "patient paid"));
}

TEST_F(Ads, EventAdsKeepTheirDistanceAndPutTheTimerOff) {
  StartServices();
  AdsRespnseHandle& facade = The<AdsRespnseHandle>();
  const auto opensAfter = [&](float seconds) {
    RunSeconds(seconds, 0.25f);
    ads::RequestInterstitial("ShopClose");
    return IsShown("interruptiveADPanel");
  };
  EXPECT_FALSE(opensAfter(118));
  EXPECT_TRUE(opensAfter(2));
  // After 120 s the timer has 300 - 120 = 180 s left, and the event ad puts it off by 15 more, to
  // 195.
  EXPECT_NEAR(facade.nextAdShowTime, 300 - 120 + 15, 2);

  Click("adDecline");
  // Declining the offer leads to the interstitial, which holds the game until it is closed.
  // Closing it sets the timer back to its full 300 s.
  EXPECT_EQ(Clock::Get().Scale(), 0);
  Click("adInterstitialClose");
  EXPECT_EQ(Clock::Get().Scale(), 1);
  EXPECT_EQ(facade.nextAdShowTime, 300);
  EXPECT_EQ(Sent("IAD_1_AfterEventAd").size(), 1u);
  EXPECT_EQ(Sent("interstitial_completed").at(0)["placement"], "ShopClose");

  EXPECT_FALSE(opensAfter(110));
  Ask("watcher");
  WatchVideo();
  // Here the video adds 30 s to what is left: 300 - 110 + 30 = 220.
  EXPECT_NEAR(facade.nextAdShowTime, 300 - 110 + 30, 2);
  // More than 120 s have passed since the last event ad, so it is the recent video that still
  // holds this one back. About 30 s after the video the next is allowed.
  EXPECT_FALSE(opensAfter(27));
  EXPECT_TRUE(opensAfter(3));
}

TEST_F(Ads, TimerAdsWaitForTheTutorialAndCountOnlyOnce) {
  Preferences::Get().Remove("isTotorialViewed");
  StartServices();
  // These 400 s exceed the timer's 300, yet they must not count, because the tutorial is not over.
  RunSeconds(400, 0.25f);
  Preferences::Get().Set("isTotorialViewed", 1);
  ads::StartTimerAds();
  // A second countdown started by this call would show up below as a second event.
  ads::StartTimerAds();
  RunSeconds(299, 0.25f);
  EXPECT_THAT(Sent("interstitial_showpoint"), IsEmpty());
  RunSeconds(60, 0.25f);
  ASSERT_EQ(Sent("interstitial_showpoint").size(), 1u);
  EXPECT_EQ(Sent("interstitial_showpoint")[0]["placement"], "IntruptiveAd");
}

TEST_F(Ads, AFailedLoadIsRetriedAfterEverLongerDelays) {
  // The listener below has to be added before time runs, or the first failure, at 0 s, would be
  // missed.
  CreateServices(settings);
  The<LocalAdNetwork>().quirks.failsToLoad = {AdFormat::Rewarded};
  std::vector<int> delays;
  double last = 0;
  The<AdManager1>().OnRewardedAdFailedToLoadCustomEvent.Add([&] {
    const double now = Clock::Get().Time();
    // The exchange stores the present time and hands back the previous one, so each entry is the
    // gap between two failures, cut to whole seconds.
    delays.push_back(static_cast<int>(now - std::exchange(last, now)));
  });
  RunSeconds(200, 0.1f);
  // The gaps double up to a limit of 64. They add up to 190 s, so the next failure would fall
  // outside the 200 s run.
  EXPECT_THAT(delays, ElementsAre(0, 2, 4, 8, 16, 32, 64, 64));
}

TEST_F(Ads, AnOfflineLaunchIsHeldAndCatchesUpWhenTheNetworkReturns) {
  Network::Get().PretendReachable(false);
  StartServices();
  // Setting the scale to 1 must not release the game: the hold is put back within 0.2 s.
  Clock::Get().SetScale(1);
  RunSeconds(0.2f);
  EXPECT_EQ(Clock::Get().Scale(), 0);
  EXPECT_TRUE(IsShown("noInternet"));
  EXPECT_FALSE(IsShown("adBanner"));
  EXPECT_THAT(Sent("game_session_start"), IsEmpty());

  Network::Get().PretendReachable(true);
  RunSeconds(1.5f);
  EXPECT_FALSE(IsShown("noInternet"));
  EXPECT_TRUE(IsShown("adBanner"));
  EXPECT_EQ(Sent("MAX_SDK_Initialized").size(), 1u);
  Ask("watcher");
  EXPECT_TRUE(IsShown("adVideo"));
}

TEST_F(Ads, ABannerStepsAsideWhileAControlBeneathItCanBeReached) {
  StartServices();
  const UiRect& banner = World::Get().FindObject("adBanner")->Get<UiRect>();
  Object& canvas = CreateCanvas("screen");
  // A button that fills the whole screen does not make the banner give way, although it lies
  // beneath it too.
  AddButton(canvas, "pad", Fill(), {});
  RunFrames();
  EXPECT_EQ(banner.alpha, 1);

  AddButton(canvas, "small", At(anchor::kTop, {0, -20}, {40, 40}), {});
  RunFrames();
  EXPECT_EQ(banner.alpha, 0);

  // The dialog covers the small button, which can then no longer be reached, so the banner may
  // return.
  AddDialog(canvas, "dialog", "", {400, 300}).root.SetActive(true);
  RunFrames();
  EXPECT_EQ(banner.alpha, 1);
}

}  // namespace
}  // namespace morvane
