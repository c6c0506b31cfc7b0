#pragma once

#include <functional>

#include "platform/scene/component.h"

namespace morvane {

struct ArrowState {
  bool up = false;
  bool down = false;
  bool left = false;
  bool right = false;
};

/// Drives the VehicleController beside it from four arrow buttons. Pulling away, the car revs and
/// its tyres smoke, if it has a VehicleAudio and a TyreSmoke.
class VehicleInput : public Component {
 public:
  std::function<ArrowState()> readArrows;

  void OnFixedStep() override;
  void OnDisable() override { Apply({}); }

 private:
  void Apply(ArrowState arrows);
};

}  // namespace morvane
