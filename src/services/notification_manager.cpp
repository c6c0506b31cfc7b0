/*
 * Schedules the game's reminders with the platform's notification service and works out which one
 * the player tapped. A moment goes out as a WallTime, and a tap comes back as a notification whose
 * intent data holds a slot number as text. GetTappedSlotIndex remembers the last tap it handed out
 * in the preferences, using ToIsoTime to tell one firing from another.
 */
#include "services/notification_manager.h"

#include <fmt/chrono.h>

#include <cstdio>

#include "platform/device/notification_service.h"
#include "platform/log.h"
#include "platform/parse_number.h"
#include "platform/storage/preferences.h"

namespace morvane {
namespace {

using namespace std::chrono;

constexpr const char* kChannelId = "default_channel";
constexpr int kDefaultImportance = 3;
constexpr std::string_view kLastHandledKey = "notif_last_handled_id";

/// The moment at which clocks on UTC show that time.
WallTime AsUtc(const LocalTime& time) {
  return sys_days(year(time.year) / time.month / time.day) + hours(time.hour) +
         minutes(time.minute) + seconds(time.second);
}

}  // namespace

// The local calendar fields, read as if they were UTC, differ from the true moment by exactly the
// zone's offset. 09:00 UTC shown as 10:00 gives +01:00.
std::string ToIsoTime(WallTime moment) {
  const LocalTime local = LocalTime::From(moment);
  const seconds offset = AsUtc(local) - moment;
  return fmt::format("{}.0000000{}{:%H:%M}", local.Format("%FT%T"), offset < 0s ? '-' : '+',
                     abs(offset));
}

std::optional<WallTime> FromIsoTime(const std::string& text) {
  constexpr int kFields = 9;
  LocalTime time;
  char sign = 0;
  int offsetHours = 0;
  int offsetMinutes = 0;
  // The fraction is skipped and does not count, so a full match reads nine fields. Text that is
  // empty or ends in Z falls short and gives nothing.
  const int read = std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d.%*7d%c%2d:%2d", &time.year,
                               &time.month, &time.day, &time.hour, &time.minute, &time.second,
                               &sign, &offsetHours, &offsetMinutes);
  if (read != kFields) return std::nullopt;
  const minutes offset = hours(offsetHours) + minutes(offsetMinutes);
  // Undoes ToIsoTime: 10:00 at +01:00 becomes 09:00 UTC.
  return AsUtc(time) - (sign == '-' ? -offset : offset);
}

void NotificationManager::OnCreate() {
  if (!service->HasPermission()) service->RequestPermission();
  service->RegisterChannel({.id = kChannelId,
                            .name = "Morvane",
                            .description = "Game reminder notifications",
                            .importance = kDefaultImportance});
}

void NotificationManager::OnAppFocus(bool hasFocus) {
  // Reminders still waiting for their time are kept.
  if (hasFocus) service->CancelDisplayed();
}

void NotificationManager::ScheduleAt(const std::string& title, const std::string& body,
                                     WallTime fireTime, const std::string& intentData,
                                     const std::string& icon) {
  const int id = service->Schedule({kChannelId, title, body, icon, fireTime, intentData});
  Log("[Notifications] Android slot={} id={} → {}", intentData, id,
      LocalTime::From(fireTime).Format("%F %R"));
}

void NotificationManager::CancelAll() {
  service->CancelScheduled();
  service->CancelDisplayed();
  Log("[Notifications] Android: all cancelled");
}

int NotificationManager::GetTappedSlotIndex() {
  constexpr int kNone = -1;
  const std::optional<Notification> tapped = service->LastTapped();
  if (!tapped) return kNone;
  Preferences& preferences = Preferences::Get();
  // Slot numbers repeat in every series, so the firing time is needed to tell a new tap on slot 2
  // from one already handled.
  const std::string id = tapped->intentData + "|" + ToIsoTime(tapped->fireTime);
  const std::optional<int> slot = ParseNumber<int>(tapped->intentData);
  if (!slot || id == preferences.Text(kLastHandledKey)) return kNone;
  preferences.Set(kLastHandledKey, id);
  return *slot;
}

}  // namespace morvane
