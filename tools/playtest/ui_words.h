#pragma once

#include <ostream>
#include <string_view>

#include "platform/input/key.h"
#include "playtest/session.h"

namespace morvane {
class Control;
}

namespace morvane::playtest {

/// The visible control with that name or label; of several, the first that is not covered.
/// Throws Failure when there is none.
Control& FindControl(std::string_view name);

/// The controls that a touch would reach and that would answer it.
std::vector<Control*> ReachableControls();
/// Whether a touch would reach a control of that name or label.
bool IsReachable(std::string_view name);

/// Touches the control through the real hit test, scrolling to it first, and lifts the finger
/// after `seconds`. Throws Failure when it is hidden, covered or disabled.
void Tap(Session& session, std::string_view name, float seconds = 0);
void TapAt(Session& session, Vec2 point, float seconds = 0);
void PressKey(Session& session, Key key, float seconds = 0);

/// Lists the visible controls and texts, with their rectangles in pixels.
void DescribeScreen(std::ostream& out);

}  // namespace morvane::playtest
