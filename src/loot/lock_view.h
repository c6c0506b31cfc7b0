#pragma once

#include <functional>

namespace morvane {

class Camera;

/// Fills the screen with a close-up in place of the player's view and controls.
void ShowCloseUp(Camera& camera);
void HideCloseUp(Camera& camera);

/// The close-up in which a lock is worked: a tap anywhere calls `start`, the exit button `leave`.
void OpenLockView(Camera& camera, std::function<void()> start, std::function<void()> leave);
void CloseLockView(Camera& camera);
/// Shows how far the work has come, from 0 to 1, in place of the invitation to start.
void ShowLockProgress(float share);

}  // namespace morvane
