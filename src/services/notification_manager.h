#pragma once

#include <optional>
#include <string>

#include "core/singleton.h"
#include "platform/scene/clock.h"

namespace morvane {

class NotificationService;

/// ISO 8601 in local time: 2025-01-31T10:00:00.0000000+01:00.
std::string ToIsoTime(WallTime moment);
std::optional<WallTime> FromIsoTime(const std::string& text);

/// The game's channel on the platform's notification service.
class NotificationManager : public Singleton<NotificationManager> {
 public:
  void OnCreate() override;
  void OnAppFocus(bool hasFocus) override;

  void ScheduleAt(const std::string& title, const std::string& body, WallTime fireTime,
                  const std::string& intentData, const std::string& icon);
  /// Both those that wait and those that are displayed.
  void CancelAll();
  /// The slot of the reminder that brought the player here, once; otherwise -1.
  int GetTappedSlotIndex();

  Handle<NotificationService> service;
};

}  // namespace morvane
