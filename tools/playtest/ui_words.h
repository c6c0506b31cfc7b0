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

/// Touches the control through the real hit test, scrolling to it first, and lifts the finger
/// after `seconds`. Throws Failure when it is hidden, covered or disabled.
void Tap(Session& session, std::string_view name, float seconds = 0);
void PressKey(Session& session, Key key, float seconds = 0);

/// Lists the visible controls and texts, with their rectangles in pixels.
void DescribeScreen(std::ostream& out);

}  // namespace morvane::playtest
