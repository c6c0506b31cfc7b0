/*
 * Turns the buttons of the reminder panel into calls on NotificationScheduler and writes the
 * outcome to one text and the log. The status is read afresh from the stored series each time, not
 * kept here.
 */
#include "services/notification_ui.h"

#include "platform/log.h"
#include "platform/ui/ui_text.h"
#include "services/notification_scheduler.h"

namespace morvane {
namespace {

std::string TimeOfDay(WallTime moment) {
  return LocalTime::From(moment).Format("%T");
}

}  // namespace

void NotificationUI::OnStartClick() {
  NotificationScheduler::Instance()->StartSchedule();
  RefreshStatus();
}

void NotificationUI::OnCancelClick() {
  NotificationScheduler::Instance()->CancelSchedule();
  // Sets its own words, since RefreshStatus would report only that no schedule is active.
  SetStatus("Cancelled.\nAll pending notifications removed.");
}

void NotificationUI::RefreshStatus() {
  const NotificationScheduler& scheduler = *NotificationScheduler::Instance();
  if (!scheduler.IsActive()) return SetStatus("No active schedule.\nTap START to begin.");
  const std::optional<WallTime> start = scheduler.StartTime();
  // Nothing is returned once every slot's time has passed, which the text below reports as all
  // delivered.
  const auto next = scheduler.NextPending();
  SetStatus(fmt::format("{}\nStarted: {}\n{}",
                        scheduler.TestMode() ? "[TEST MODE — 10s intervals]" : "[PRODUCTION]",
                        start ? TimeOfDay(*start) : "",
                        next ? fmt::format("Next: {} at {}", next->label, TimeOfDay(next->fireTime))
                             : "All notifications delivered."));
}

void NotificationUI::SetStatus(const std::string& status) {
  statusText->text = status;
  Log("[UI] {}", status);
}

}  // namespace morvane
