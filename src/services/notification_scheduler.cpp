/*
 * Plans a series of reminders from a table of slots and texts, and plans it again when one of them
 * is tapped. Restart is the common path: it clears the old series, stores start, text offset and
 * mode in the preferences, then schedules every slot. The queries work from those stored values,
 * so they can describe a series begun in an earlier run.
 */
#include "services/notification_scheduler.h"

#include <cstdint>

#include "platform/device/notification_service.h"
#include "platform/log.h"
#include "platform/storage/data_file.h"
#include "platform/storage/preferences.h"
#include "services/notification_manager.h"

namespace morvane {
namespace {

constexpr std::string_view kStartTimeKey = "notif_start_time";
constexpr std::string_view kTextOffsetKey = "notif_text_offset";
constexpr std::string_view kTestModeKey = "notif_test_mode";
constexpr std::chrono::seconds kTestInterval{10};

}  // namespace

NotificationScheduler::NotificationScheduler() {
  const DataNode table = DataNode::Load("reminders.json");
  title_ = table["title"].As<std::string>();
  texts_ = table["texts"].As<std::vector<std::string>>();
  // WrapText takes a remainder by the number of texts, so an empty list would divide by zero.
  if (texts_.empty()) table["texts"].Fail("expected at least one text");
  for (const auto& [label, hours] : table["slots"].Members()) {
    if (hours.As<int>() <= 0) hours.Fail("expected a positive number of hours");
    slots_.push_back({label, std::chrono::hours(hours.As<int>())});
  }
}

void NotificationScheduler::OnStart() {
  // A tap need not give the window the focus.
  NotificationManager::Instance()->service->tapped.Add(*this,
                                                       [this] { CheckTappedAndReschedule(); });
  // Looks once directly as well, for a tap that came before the listener was added.
  CheckTappedAndReschedule();
}

void NotificationScheduler::OnAppFocus(bool hasFocus) {
  // The same tap may be noticed here, at the start and by the listener. GetTappedSlotIndex yields
  // it once, so the series restarts once.
  if (hasFocus) CheckTappedAndReschedule();
}

void NotificationScheduler::StartSchedule() {
  // Keeps the stored offset, so a plain start does not move the texts on.
  Restart(Preferences::Get().Int(kTextOffsetKey));
}

void NotificationScheduler::CancelSchedule() {
  NotificationManager::Instance()->CancelAll();
  // IsActive goes by the start time, so removing the keys is what ends the series for the queries.
  for (const auto key : {kStartTimeKey, kTextOffsetKey, kTestModeKey})
    Preferences::Get().Remove(key);
  Log("[Scheduler] Schedule cancelled.");
}

void NotificationScheduler::CheckTappedAndReschedule() {
  const int slot = NotificationManager::Instance()->GetTappedSlotIndex();
  if (slot < 0) return;
  Log("[Scheduler] Opened from notification slot={} ({})", slot, SlotLabel(slot));
  // The new series opens with the text after the tapped one. With 5 texts and offset 3, slot 2
  // showed text 0 (3 + 2 = 5); the new offset is 2 + 3 + 1 = 6, wrapped to 1.
  Restart(WrapText(std::int64_t{slot} + Preferences::Get().Int(kTextOffsetKey) + 1));
}

void NotificationScheduler::Restart(int textOffset) {
  // Must come before the scheduling below, which it would otherwise wipe out.
  NotificationManager::Instance()->CancelAll();
  const WallTime start = WallClock::Get().Now();
  Preferences& preferences = Preferences::Get();
  preferences.Set(kStartTimeKey, ToIsoTime(start));
  preferences.Set(kTextOffsetKey, textOffset);
  // Stored because the field may change while a series is running; TestMode() tells how that
  // series was planned.
  preferences.Set(kTestModeKey, testMode ? 1 : 0);
  for (int slot = 0; slot < SlotCount(); ++slot) ScheduleSlot(slot, start, textOffset);
  Log("[Scheduler] Done. {} notifications scheduled. testMode={} textOffset={}", SlotCount(),
      testMode, textOffset);
}

void NotificationScheduler::ScheduleSlot(int slot, WallTime start, int textOffset) const {
  const std::chrono::seconds delay = Delay(slot, testMode);
  const int text = WrapText(std::int64_t{textOffset} + slot);
  // The slot number travels as the intent data, from which GetTappedSlotIndex reads it back.
  NotificationManager::Instance()->ScheduleAt(title_, texts_[text], start + delay,
                                              std::to_string(slot), "icon_0");
  const std::string offset = testMode ? fmt::format("+{}s", delay.count())
                                      : fmt::format("+{}h", slots_[slot].delay.count());
  Log("[Scheduler] {:>4} ({:>6}) → {}  [{}] \"{}\"", SlotLabel(slot), offset,
      LocalTime::From(start + delay).Format("%T"), text + 1, texts_[text]);
}

bool NotificationScheduler::IsActive() const {
  return Preferences::Get().Has(kStartTimeKey);
}

bool NotificationScheduler::TestMode() const {
  return Preferences::Get().Int(kTestModeKey) == 1;
}

std::optional<WallTime> NotificationScheduler::StartTime() const {
  return FromIsoTime(Preferences::Get().Text(kStartTimeKey));
}

std::optional<NotificationScheduler::Pending> NotificationScheduler::NextPending() const {
  const std::optional<WallTime> start = StartTime();
  // Goes through the slots in table order, so the hours must rise down the table for the first
  // match to be the soonest. With slots at 24 and 48 hours and a start 30 hours ago, the second is
  // returned.
  for (int slot = 0; start && slot < SlotCount(); ++slot) {
    const WallTime fireTime = *start + Delay(slot, TestMode());
    if (fireTime > WallClock::Get().Now()) return Pending{SlotLabel(slot), fireTime};
  }
  return std::nullopt;
}

std::chrono::seconds NotificationScheduler::Delay(int slot, bool isTest) const {
  // In test mode slot 0 comes after 10 seconds and slot 2 after 30.
  return isTest ? kTestInterval * (slot + 1) : slots_[slot].delay;
}

std::string NotificationScheduler::SlotLabel(int slot) const {
  // A tapped slot comes from outside and may exceed the present table.
  return slot >= 0 && slot < SlotCount() ? slots_[slot].label : "?";
}

// A damaged preferences file or schedule can hold any number, and the sum must not wrap round.
int NotificationScheduler::WrapText(std::int64_t index) const {
  const auto count = static_cast<std::int64_t>(texts_.size());
  // The remainder takes the sign of the index, hence the added count: of 5 texts, -1 gives 4 and 7
  // gives 2.
  return static_cast<int>((index % count + count) % count);
}

}  // namespace morvane
