#pragma once

#include "scenes/city/player_rig.h"
#include "scenes/screens/touch_controls.h"

namespace morvane {

/// The on-screen controls of the thief on foot, wired to him. The objects' names are in quotes.
struct OnFootControls {
  /// "playerControles": covers the parent, and holds all but the crosshair.
  Object& root;
  /// "joyStic"
  Joystick& joystick;
  /// "runBtn"
  Button& run;
  /// "PickUpBtn": shown while he aims at something usable, with its picture on child 0.
  Button& use;
  /// "fIREbTN": child 0 of `fireGroup`, "actionBtn", which starts hidden.
  Button& fire;
  Object& fireGroup;
  /// "crossHair"
  UiImage& crosshair;
};

/// Add them before the rest of the HUD, since the look pad lies beneath everything. Also adds the
/// red that shows his pain.
OnFootControls AddOnFootControls(Object& parent, const PlayerRig& rig);

}  // namespace morvane
