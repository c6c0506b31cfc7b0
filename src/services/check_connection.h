#pragma once

#include "platform/scene/component.h"

namespace morvane {

/// Holds the game behind a panel while the machine is offline.
class CheckConnection : public Component {
 public:
  void OnEnable() override { poll_ = StartRoutine(Poll()); }
  void OnDisable() override { StopRoutine(poll_); }

  Handle<Object> noInternet;

 private:
  Routine Poll();

  bool internetAvailable_ = true;
  RoutineId poll_{};
};

}  // namespace morvane
