/*
 * Carries each notification from scheduled, through shown under the display's number, to clicked,
 * with the scheduled ones mirrored in a JSON file. OnCreate loads that file and discards whatever
 * is already due. After that, the end of each frame shows what has come due, reads the clicks and
 * writes the file at most once, however often the schedule changed. Only the schedule is stored,
 * so clicks on notifications from an earlier run are not recognized.
 */
#include "platform/device/desktop_notifications.h"

#include <nlohmann/json.hpp>

#include "platform/log.h"
#include "platform/storage/files.h"

namespace morvane {
namespace {

using Json = nlohmann::ordered_json;

Json ToJson(const Notification& notification) {
  return {{"channel", notification.channelId},
          {"title", notification.title},
          {"body", notification.body},
          {"icon", notification.icon},
          {"time", notification.fireTime.time_since_epoch().count()},
          {"data", notification.intentData}};
}

// Throws Json::exception when a key is missing or has the wrong type. OnCreate catches it and
// keeps the entries read before the damaged one.
Notification FromJson(const Json& entry) {
  return {.channelId = entry.at("channel"),
          .title = entry.at("title"),
          .body = entry.at("body"),
          .icon = entry.at("icon"),
          .fireTime = WallTime(std::chrono::seconds(entry.at("time").get<std::int64_t>())),
          .intentData = entry.at("data")};
}

}  // namespace

void DesktopNotifications::OnCreate() {
  try {
    for (const Json& entry : Json::parse(ReadFile(file_).value_or("[]"))) {
      scheduled_.push_back(FromJson(entry));
    }
  } catch (const Json::exception& error) {
    Log("The stored notifications are damaged: {}", error.what());
  }
  // The result is dropped on purpose. The call also marks the schedule unsaved, so the first
  // frame's end removes the stale entries from the file too.
  TakeDue();
}

void DesktopNotifications::OnAfterFrame() {
  for (const Notification& due : TakeDue()) {
    // TakeDue has already removed these from the schedule, so what cannot be shown is lost, not
    // tried again.
    if (!display_) break;
    if (const auto id = display_->Show(channelNames_[due.channelId], due)) displayed_[*id] = due;
  }
  TakeClicks();
  if (std::exchange(isUnsaved_, false)) Save();
}

void DesktopNotifications::RegisterChannel(const NotificationChannel& channel) {
  channelNames_[channel.id] = channel.name;
}

int DesktopNotifications::Schedule(const Notification& notification) {
  scheduled_.push_back(notification);
  isUnsaved_ = true;
  return static_cast<int>(scheduled_.size());
}

void DesktopNotifications::CancelScheduled() {
  scheduled_.clear();
  isUnsaved_ = true;
}

void DesktopNotifications::CancelDisplayed() {
  // The click that brought the game to the front may not have been read yet.
  TakeClicks();
  // Needs no null check, since displayed_ gains entries only through a display.
  for (const auto& [id, notification] : std::exchange(displayed_, {})) display_->Close(id);
}

std::vector<Notification> DesktopNotifications::TakeDue() {
  // The time is read once for both passes. Otherwise one that fell due between them would be
  // erased without being copied.
  const auto isDue = [now = WallClock::Get().Now()](const Notification& notification) {
    return notification.fireTime <= now;
  };
  std::vector<Notification> due;
  std::ranges::copy_if(scheduled_, std::back_inserter(due), isDue);
  std::erase_if(scheduled_, isDue);
  isUnsaved_ |= !due.empty();
  return due;
}

void DesktopNotifications::TakeClicks() {
  // Also covers a missing display, which is dereferenced below.
  if (displayed_.empty()) return;
  for (const NotificationDisplay::Id id : display_->TakeClicks()) {
    const auto clicked = displayed_.extract(id);
    // The display may report numbers that are not ours, or were already taken.
    if (!clicked) continue;
    // Set before the event, so that listeners can ask LastTapped.
    lastTapped_ = clicked.mapped();
    tapped.Raise();
  }
}

void DesktopNotifications::Save() const {
  Json entries = Json::array();
  for (const Notification& notification : scheduled_) entries.push_back(ToJson(notification));
  try {
    ReplaceFile(file_, entries.dump(1));
  } catch (const std::system_error& error) {
    Log("The notifications were not stored: {}", error.what());
  }
}

}  // namespace morvane
