#pragma once

namespace morvane {

class Input;

/// Queues what the player did in the window, and tells the engine what happened to the window.
void PollWindowEvents(Input& input);
void CaptureWindowPointer(bool isCaptured);
void SetWindowTextInput(bool isOn);

}  // namespace morvane
