#pragma once

#include <optional>
#include <string>

#include "platform/scene/clock.h"
#include "platform/scene/event.h"

namespace morvane {

struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
  int importance = 0;
};

struct Notification {
  std::string channelId;
  std::string title;
  std::string body;
  std::string icon;
  WallTime fireTime;
  /// Comes back when the notification is tapped.
  std::string intentData;
};

/// Shows notifications outside the game's window, each at its time.
class NotificationService : public Component {
 public:
  virtual bool HasPermission() const = 0;
  virtual void RequestPermission() = 0;
  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  /// Returns the service's number for it.
  virtual int Schedule(const Notification& notification) = 0;
  virtual void CancelScheduled() = 0;
  virtual void CancelDisplayed() = 0;
  /// The one that last brought the player to the game. It stays the answer until the next does.
  virtual std::optional<Notification> LastTapped() const = 0;

  Event<> tapped;
};

}  // namespace morvane
