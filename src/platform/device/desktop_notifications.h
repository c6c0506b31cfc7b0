#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <vector>

#include "platform/device/notification_service.h"

namespace morvane {

/// The desktop's own notifications.
class NotificationDisplay {
 public:
  using Id = unsigned;

  virtual ~NotificationDisplay() = default;

  /// Nothing when the desktop shows no notifications.
  virtual std::optional<Id> Show(const std::string& application, const Notification& what) = 0;
  virtual void Close(Id id) = 0;
  /// Those that were clicked since the last call.
  virtual std::vector<Id> TakeClicks() = 0;
};

/// Keeps a schedule in a file, and shows what falls due while the game runs. What fell due while it
/// did not run is dropped.
class DesktopNotifications final : public NotificationService {
 public:
  /// Without a display the schedule is kept, but nothing is shown.
  DesktopNotifications(std::filesystem::path file, std::unique_ptr<NotificationDisplay> display)
      : file_(std::move(file)), display_(std::move(display)) {}

  void OnCreate() override;
  void OnAfterFrame() override;

  // A desktop asks for no permission.
  bool HasPermission() const override { return true; }
  void RequestPermission() override {}
  void RegisterChannel(const NotificationChannel& channel) override;
  int Schedule(const Notification& notification) override;
  void CancelScheduled() override;
  void CancelDisplayed() override;
  std::optional<Notification> LastTapped() const override { return lastTapped_; }

  const std::vector<Notification>& Scheduled() const { return scheduled_; }

 private:
  std::vector<Notification> TakeDue();
  void TakeClicks();
  void Save() const;

  std::filesystem::path file_;
  std::unique_ptr<NotificationDisplay> display_;
  std::map<std::string, std::string> channelNames_;
  std::vector<Notification> scheduled_;
  std::map<NotificationDisplay::Id, Notification> displayed_;
  std::optional<Notification> lastTapped_;
  bool isUnsaved_ = false;
};

}  // namespace morvane
