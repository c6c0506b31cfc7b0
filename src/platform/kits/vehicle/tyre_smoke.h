#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace morvane {

class ParticleSystem;

/// Smoke at the wheels of the WheelSet beside it. While it runs, sliding tyres smoke by themselves.
class TyreSmoke : public Component {
 public:
  /// One physics step's worth at every wheel, whether it runs or not.
  void PuffAll();

  void OnCreate() override;
  void OnFixedStep() override;

 private:
  struct Emitter {
    Handle<ParticleSystem> particles;
    float owed = 0;

    void Puff();
  };

  std::vector<Emitter> emitters_;
};

}  // namespace morvane
