/*
 * Checks what the analytics services send by reading back the recorded events. The funnel test
 * relies on order: a video is first seen with its placement, and the later events take their
 * context from that. The session tests move the wall clock and restart the services over the same
 * stored data. The last test serves remote settings from a local web server and looks at how far
 * they were applied.
 */
#include "services/analytics.h"

#include <limits>

#include "platform/device/analytics_file.h"
#include "services/ads_respnse_handle.h"
#include "services/events.h"
#include "support/services_test.h"
#include "support/web_server.h"

namespace morvane {
namespace {

using Reporting = ServicesTest;

TEST_F(Reporting, EventsCarryTheCommonParametersAndTheFunnelsContext) {
  // Nothing is recorded before the services have started, and the event is not sent later either.
  events::Send("too_early");
  Preferences::Get().Set("currentXP", 75);
  Preferences::Get().Set("RV_COUNT", 6);
  StartServices();
  events::RVSeen("ItemSell", "Cash");
  // Completion counts on from the stored 6, which gives rv_no 7. It also uses up the placement, so
  // the RVShown that follows has an empty one.
  The<Analytics>().RVCompleted();
  The<Analytics>().RVShown();
  events::SendTrue("GameSave_Pause");

  EXPECT_TRUE(Sent("too_early").empty());
  // Comparing the dumped text also fixes the order of the keys and the fact that numbers are sent
  // as strings.
  EXPECT_EQ(Sent("rv_completed").at(0).dump(),
            R"({"level":"1","xp":"75","session_no":"1",)"
            R"("placement":"ItemSell","reward_type":"Cash","rv_no":"7"})");
  EXPECT_EQ(Sent("rv_shown").at(0)["placement"], "");
  EXPECT_EQ(Sent("GameSave_Pause").at(0).dump(), R"({"value":"true"})");
  EXPECT_TRUE(Sent("ad_impression").at(0)["value"].is_number_float());
}

TEST_F(Reporting, CountsFromADamagedFileStopAtTheLargestNumber) {
  const std::string largest = std::to_string(std::numeric_limits<int>::max());
  // Adding one to the largest int would overflow, so the counters have to stay where they are.
  for (const char* key : {"SESSION_COUNT", "RV_COUNT", "INTERSTITIAL_COUNT"})
    Preferences::Get().Set(key, std::numeric_limits<int>::max());
  StartServices();
  The<Analytics>().RVCompleted();
  The<Analytics>().InterstitialCompleted();
  EXPECT_EQ(Sent("game_session_start").at(0)["session_no"], largest);
  EXPECT_EQ(Sent("rv_completed").at(0)["rv_no"], largest);
  EXPECT_EQ(Sent("interstitial_completed").at(0)["interstitial_no"], largest);
}

TEST_F(Reporting, ASessionEndsOnceAfterTenMinutesAwayOrWhenTheGameIsClosedMeanwhile) {
  StartServices();
  Preferences::Get().Set("currentXP", 40);
  // The two absences lie on either side of the limit of 600 s, and only the second may end the
  // session.
  for (const float away : {599.0f, 601.0f}) {
    engine->SetPaused(true);
    RunSeconds(away, away);
    engine->SetPaused(false);
  }
  ASSERT_EQ(Sent("game_session_end").size(), 1u);
  EXPECT_EQ(Sent("game_session_end")[0]["XPIncrease"], "40");
  // The absences alone add up to 599 + 601 = 1200 s, the last value in tier 6. The time spent
  // running takes the session beyond it, into tier 7.
  EXPECT_EQ(Sent("game_session_end")[0]["session_timeTier"], "7");

  engine->SetPaused(true);
  Restart();
  WallClock::Get().MoveOn(std::chrono::hours(1));
  StartServices();
  EXPECT_EQ(Sent("game_session_end").size(), 2u);
  // The return after 601 s began session 2, so this launch is the third.
  EXPECT_EQ(Sent("game_session_start").back()["session_no"], "3");

  // One that was stopped in the background, with no time to quit, is ended at the next launch.
  engine->SetPaused(true);
  RunFrames();
  // Restart closes the game in the orderly way, which ends the session. Keeping the pause time and
  // putting it back afterwards imitates a process that was stopped without that chance.
  const std::string away = Preferences::Get().Text("LAST_PAUSE_REALTIME");
  Restart();
  ASSERT_FALSE(away.empty());
  Preferences::Get().Set("LAST_PAUSE_REALTIME", away);
  WallClock::Get().MoveOn(std::chrono::hours(2));
  StartServices();
  // Two more than before: one end from the orderly restart and one from the pause time put back.
  EXPECT_EQ(Sent("game_session_end").size(), 4u);
  EXPECT_FALSE(Preferences::Get().Has("LAST_PAUSE_REALTIME"));

  // The first tier starts at 90 itself, while 300 still belongs to the tier below its boundary.
  const std::pair<double, int> tiers[] = {{89.9, 0}, {90, 1}, {300, 1}, {300.5, 2}, {1200, 6}};
  for (const auto& [seconds, tier] : tiers) EXPECT_EQ(Analytics::GetSessionTimeTier(seconds), tier);
}

TEST_F(Reporting, AnErrorIsReportedOnceAndTheFileStaysSmall) {
  StartServices();
  for (int frame = 0; frame < 3; ++frame) ReportUncaughtError("door: empty handle");
  TakeUncaughtErrors();
  ASSERT_EQ(Sent("crash").size(), 1u);
  EXPECT_EQ(Sent("crash")[0]["error"], "door: empty handle");

  // The names alone come to 100 × 10,000 = one million bytes.
  for (int count = 0; count < 100; ++count) events::Send(std::string(10'000, 'x'));
  EXPECT_LE(std::filesystem::file_size(folder.Path() / "analytics.jsonl"),
            AnalyticsFile::kMaxBytes);
}

TEST_F(Reporting, RemoteSettingsApplyUpToTheFirstThatIsMalformed) {
  struct Case {
    const char* document;
    int timeForEventAd;
    int timeForAd;
    bool isApplied;
  };
  // An empty text leaves the default of 120 and does not stop the reading, and "TRUE" is accepted
  // in capitals. In the second case "0" is applied, but "1x" is malformed, so the timer keeps 300
  // and the cutscene setting after it is ignored.
  constexpr Case kCases[] = {
      {R"({"eventAdTimer": "", "interuptiveAdTimer": 60, "showStartingCutscene": "TRUE"})", 120, 60,
       true},
      {R"({"eventAdTimer": "0", "interuptiveAdTimer": "1x", "showStartingCutscene": "true"})", 0,
       300, false},
      {"<html>", 120, 300, false},
  };
  for (const Case& test : kCases) {
    SCOPED_TRACE(test.document);
    WebServer server;
    Restart();
    // Starting from false, the flag can be true below only if the last setting was reached.
    gameManager.showStartingCutscene = false;
    settings.remoteSettings = server.Serve("/settings", test.document);
    StartServices();
    EXPECT_EQ(The<AdsRespnseHandle>().timeForEventAd, test.timeForEventAd);
    EXPECT_EQ(The<AdsRespnseHandle>().timeForAd, test.timeForAd);
    EXPECT_EQ(gameManager.showStartingCutscene, test.isApplied);
    // The ad network is initialised only in the case where the document was read to its end.
    EXPECT_EQ(AnalyticsService::Get().TimesSent("MAX_SDK_Initialized"), test.isApplied ? 1 : 0);
  }
}

}  // namespace
}  // namespace morvane
