#include <limits>

#include "platform/device/desktop_notifications.h"
#include "services/notification_manager.h"
#include "services/notification_scheduler.h"
#include "support/services_test.h"

namespace morvane {
namespace {

using namespace std::chrono_literals;

/// Stands where the desktop's notification server would.
struct Desktop : NotificationDisplay {
  std::optional<Id> Show(const std::string&, const Notification& what) override {
    shown.push_back(what.intentData);
    // The identifiers count from 1, so the newest reminder's is the number shown so far.
    return shown.size();
  }
  void Close(Id) override {}
  // Taking the clicks empties the list, so each one is delivered only once.
  std::vector<Id> TakeClicks() override { return std::exchange(clicks, {}); }

  std::vector<std::string> shown;
  std::vector<Id> clicks;
};

class Reminders : public ServicesTest {
 protected:
  /// Reminders that the given stand-in for the desktop shows, in a quick test mode.
  Desktop& WireDesktop() {
    auto owned = std::make_unique<Desktop>();
    // The reference is taken before ownership passes to the service, and it is valid only as long
    // as the service keeps the display.
    Desktop& desktop = *owned;
    World::Get().Wire([&] {
      Object& root = Create();
      auto& service = root.Add<DesktopNotifications>(folder.Path() / "schedule", std::move(owned));
      root.Add<NotificationManager>().service = service;
      root.Add<NotificationScheduler>().testMode = true;
    });
    return desktop;
  }
};

TEST_F(Reminders, TheSeriesSpansNinetyDaysAndOutlastsARestart) {
  Preferences::Get().Set("notif_text_offset", 20);
  StartServices();
  const WallTime start = WallClock::Get().Now();
  The<NotificationScheduler>().StartSchedule();
  RunFrames();
  EXPECT_EQ(The<DesktopNotifications>().Scheduled().at(0).fireTime, start + 3h);

  Restart();
  WallClock::Get().MoveOn(25h);
  StartServices();
  // This refers to the live list, which is why it can be seen to empty after the cancelling below.
  const std::vector<Notification>& scheduled = The<DesktopNotifications>().Scheduled();
  // A full series has 20 reminders, and two of them fell due during the 25 hours.
  ASSERT_EQ(scheduled.size(), 18u);
  EXPECT_THAT(scheduled.front().body, testing::HasSubstr("Have you purchased your house"));
  // The series still counts from its first start and not from the restart.
  EXPECT_EQ(scheduled.back().fireTime, start + 90 * 24h);
  EXPECT_EQ(The<NotificationScheduler>().NextPending()->label, "D2");

  The<NotificationScheduler>().CancelSchedule();
  EXPECT_TRUE(scheduled.empty());
  EXPECT_FALSE(The<NotificationScheduler>().IsActive());
}

TEST_F(Reminders, ATappedOneRestartsTheSeriesOnceWithTheNextText) {
  Desktop& desktop = WireDesktop();
  Preferences::Get().Set("notif_text_offset", 5);
  The<NotificationScheduler>().StartSchedule();
  // In test mode the reminders come about ten seconds apart, so 41 s bring four.
  RunSeconds(41, 1);
  EXPECT_THAT(desktop.shown, testing::ElementsAre("0", "1", "2", "3"));

  // The fourth one shown carries the index 3, so the next text is 5 + 3 + 1 = 9. The second visit
  // finds no click and must leave that as it is.
  desktop.clicks = {4};
  for (int visit = 0; visit < 2; ++visit) {
    engine->SetFocus(false);
    engine->SetFocus(true);
  }
  EXPECT_EQ(Preferences::Get().Int("notif_text_offset"), 9);
  EXPECT_EQ(The<DesktopNotifications>().Scheduled().size(), 20u);
}

TEST_F(Reminders, AnyStoredTextOffsetStillMovesTheTextsOnByOne) {
  Desktop& desktop = WireDesktop();
  const std::vector<Notification>& scheduled = The<DesktopNotifications>().Scheduled();
  // Adding to the largest int would overflow, and a negative offset gives a negative remainder, so
  // neither can be used directly to pick a text.
  for (const int offset : {std::numeric_limits<int>::max(), std::numeric_limits<int>::min(), -1}) {
    Preferences::Get().Set("notif_text_offset", offset);
    The<NotificationScheduler>().StartSchedule();
    ASSERT_EQ(scheduled.size(), 20u);
    // The text is copied because the restart replaces the list that it comes from.
    const std::string secondText = scheduled.at(1).body;

    // This is long enough for the first reminder alone, so the new series has to begin with what
    // was the second text.
    RunSeconds(11, 1);
    // The desktop is kept through all rounds, so the newest identifier keeps rising and is not 1
    // each time.
    desktop.clicks = {static_cast<NotificationDisplay::Id>(desktop.shown.size())};
    engine->SetFocus(false);
    engine->SetFocus(true);
    ASSERT_EQ(scheduled.size(), 20u);
    EXPECT_EQ(scheduled.front().body, secondText) << offset;
  }
}

TEST(IsoTime, KeepsItsMomentInAnyZone) {
  const std::optional<WallTime> moment = FromIsoTime("2025-01-31T10:00:00.0000000+01:00");
  ASSERT_TRUE(moment);
  // Both are 09:00 in UTC: 10:00 less one hour, and 05:30 plus three and a half.
  EXPECT_EQ(FromIsoTime("2025-01-31T05:30:00.0000000-03:30"), moment);
  EXPECT_EQ(FromIsoTime(ToIsoTime(*moment)), moment);
  EXPECT_FALSE(FromIsoTime("yesterday"));
}

}  // namespace
}  // namespace morvane
