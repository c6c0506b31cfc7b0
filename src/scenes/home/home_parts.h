#pragma once

// The pieces of the home screen. Each builds its objects and sets the fields that point at them.

namespace morvane {

class HomeScreen;
class Object;

/// The moon, the thief and his loot, standing on the play button. `director` is always active.
void AddThiefScene(Object& menu, Object& director);
void AddMainMenu(Object& canvas, HomeScreen& home, Object& slotPanel);
/// Returns the panel.
Object& AddSlotPanel(Object& canvas, HomeScreen& home);
void AddInformationPanel(Object& canvas, HomeScreen& home);

}  // namespace morvane
