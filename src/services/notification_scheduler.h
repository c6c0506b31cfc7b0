#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/singleton.h"
#include "platform/scene/clock.h"

namespace morvane {

/// The series of reminders of data/reminders.json. It starts anew whenever the player comes back,
/// so that only one who stays away is reminded; a tapped reminder also moves the texts on.
class NotificationScheduler : public Singleton<NotificationScheduler> {
 public:
  struct Pending {
    std::string label;
    WallTime fireTime;
  };

  NotificationScheduler();

  void OnStart() override;
  void OnAppFocus(bool hasFocus) override;

  void StartSchedule();
  void CancelSchedule();
  void CheckTappedAndReschedule();

  // These tell of the stored series.
  bool IsActive() const;
  bool TestMode() const;
  std::optional<WallTime> StartTime() const;
  std::optional<Pending> NextPending() const;

  /// The reminders come ten seconds apart.
  bool testMode = false;

 private:
  struct Slot {
    std::string label;
    std::chrono::hours delay;
  };

  void Restart(int textOffset);
  void ScheduleSlot(int slot, WallTime start, int textOffset) const;
  std::chrono::seconds Delay(int slot, bool isTest) const;
  std::string SlotLabel(int slot) const;
  int SlotCount() const { return static_cast<int>(slots_.size()); }
  /// Into the range of the texts, counting on from the last to the first.
  int WrapText(std::int64_t index) const;

  std::string title_;
  std::vector<Slot> slots_;
  std::vector<std::string> texts_;
};

}  // namespace morvane
