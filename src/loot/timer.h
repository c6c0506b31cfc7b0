#pragma once

#include <string>

#include "loot/restock_records.h"
#include "platform/scene/component.h"

namespace morvane {

/// The wall-clock arithmetic of restocking. It sits beside the LevelManager.
class Timer : public Component {
 public:
  CustomDate GetCurrentTime() const;
  /// This time tomorrow.
  CustomDate SetTimer() const;
  /// A stamp that an earlier version of the game kept in the preferences under `name`.
  CustomDate GetPreviousTimer(const std::string& name) const;

  /// Until the restock of the place with that number; negative when it is past.
  double TimeLeftInSeconds(int house) const;
  bool canRestoreHouse(int house) const;
  std::string ShowTimerValue(int house) const;
};

}  // namespace morvane
