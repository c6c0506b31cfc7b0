#pragma once

// The pieces of the home screen. Each builds its objects and sets the fields that point at them.

namespace morvane {

class HomeScreen;
class Object;
struct ServiceSettings;

/// The moon, the thief and his loot, standing on the play button. `director` is always active.
void AddThiefScene(Object& menu, Object& director);
void AddMainMenu(Object& canvas, HomeScreen& home, Object& slotPanel);
/// Returns the panel.
Object& AddSlotPanel(Object& canvas, HomeScreen& home);
void AddInformationPanel(Object& canvas, HomeScreen& home);

/// After everything else on the menu, all of which it hides while its panels are up.
void AddDailyChest(Object& canvas, HomeScreen& home);
void AddFreeCashPanel(Object& canvas, HomeScreen& home);

void AddUpdatePrompt(Object& canvas, const ServiceSettings& settings);
void AddCrossPromotion(Object& canvas, const ServiceSettings& settings);
/// These two also put a button on the menu.
void AddRatingPrompt(Object& canvas, Object& menu, const ServiceSettings& settings);
void AddReminderPanel(Object& canvas, Object& menu);

}  // namespace morvane
