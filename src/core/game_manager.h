#pragma once

#include "platform/scene/service.h"

namespace morvane {

/// The few flags that travel from the home screen into the city. It lives as long as the game.
class GameManager : public Service<GameManager> {
 public:
  static GameManager& Instance();

  /// False when the preferences as they stand cannot be kept aside for the end of the run.
  bool StartChallengeRun();
  /// Undoes a run, if one was played. Harmless when none was. False while the preferences as
  /// they were before it cannot be written; they are tried again with the next change.
  bool EndChallengeRun();

  /// The loading bar of the launch has yet to run.
  bool isFakeLoading = true;
  /// A saved game exists.
  bool loadBtnSate = false;
  /// The city was started as a family challenge. Such a run plays the player's game as he saved
  /// it and leaves it so: it saves nothing, and its changes to the preferences are undone after.
  bool isGameLoadByChalangeInApp = false;
  /// The remote setting that switches the opening video on.
  bool showStartingCutscene = false;
  /// The scans for loot since the launch. The first is free.
  int scanCount = 0;
};

}  // namespace morvane
