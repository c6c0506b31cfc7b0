#pragma once

#include "platform/math.h"

namespace morvane {

class Object;

/// Carries a door or a drawer between shut and open: briskly at first, then settling.
class LeafMotion {
 public:
  /// Takes the object's pose as shut. Open, it is turned and moved in its own frame.
  void Reset(const Object& leaf, Quat openTurn, Vec3 openSlide = {});
  void Begin(bool opens, float seconds);
  /// Poses the leaf for the present time.
  void Apply(Object& leaf) const;
  void Finish(Object& leaf) const { Pose(leaf, 1); }

 private:
  void Pose(Object& leaf, float progress) const;

  Vec3 shutPosition_;
  Quat shutRotation_;
  Quat openTurn_;
  Vec3 openSlide_;
  bool opens_ = false;
  double startTime_ = 0;
  float seconds_ = 1;
};

}  // namespace morvane
