#pragma once

#include "platform/scene/service.h"

namespace morvane {

/// The few flags that travel from the home screen into the city. It lives as long as the game.
class GameManager : public Service<GameManager> {
 public:
  static GameManager& Instance();

  /// The loading bar of the launch has yet to run.
  bool isFakeLoading = true;
  /// A saved game exists.
  bool loadBtnSate = false;
  /// The city was started as a family challenge.
  bool isGameLoadByChalangeInApp = false;
  /// The remote setting that switches the opening video on.
  bool showStartingCutscene = false;
  /// The scans for loot since the launch. The first is free.
  int scanCount = 0;
};

}  // namespace morvane
