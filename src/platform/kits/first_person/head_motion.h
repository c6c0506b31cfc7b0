#pragma once

#include "platform/math.h"
#include "platform/scene/component.h"

namespace morvane {

class Walker;

/// Moves the camera, which sits at the origin of the head, as a head moves: it bobs with the paces
/// of the Walker above it, jerks at a blow, and sinks to the ground at death.
class HeadMotion : public Component {
 public:
  /// Throws the view by these Euler angles, from which it swings back.
  void Kick(Vec3 degrees) { kickTarget_ += degrees; }
  void Collapse() { isCollapsing_ = true; }

  void OnStart() override;
  void OnFrame() override;

 private:
  Vec3 Bob() const;

  Handle<Walker> walker_;
  float bobShare_ = 0;
  Vec3 kickTarget_;
  Vec3 kick_;
  bool isCollapsing_ = false;
  float collapse_ = 0;
};

}  // namespace morvane
