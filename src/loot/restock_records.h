#pragma once

namespace morvane {

/// A moment of local time with neither month nor year. Day 0 means that none is set.
struct CustomDate {
  int date = 0;
  int hour = 0;
  int min = 0;

  bool operator==(const CustomDate&) const = default;
};

/// What a save remembers of a place's restocking. The flags are 0 or 1.
struct HouseRestoreData {
  /// The place may still be tested for a restock in this play session.
  int TimersessionForRestore = 0;
  int Sold = 0;
  int Schedualed = 0;
  /// The last save scheduled the restock.
  int Known = 0;
  /// The player has been inside.
  int ActKnown = 0;
  CustomDate restoreTime;

  bool operator==(const HouseRestoreData&) const = default;
};

}  // namespace morvane
