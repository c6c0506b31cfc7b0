#pragma once

#include "platform/math.h"
#include "platform/scene/component.h"

namespace morvane {

/// Freezes the Rigidbody beside it, and later lets it go on as it was moving. Being disabled ends
/// the pause.
class BodyPause : public Component {
 public:
  bool IsPaused() const { return isPaused_; }
  void SetPaused(bool isPaused);

  void OnDisable() override { SetPaused(false); }

 private:
  bool isPaused_ = false;
  Vec3 velocity_;
  Vec3 angularVelocity_;
};

}  // namespace morvane
