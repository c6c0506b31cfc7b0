#pragma once

#include "platform/math.h"
#include "platform/scene/component.h"
#include "platform/scene/layer.h"

namespace morvane {

/// On a car: how the ChaseCamera is to frame it.
class ChaseView : public Component {
 public:
  /// The camera circles the point this far above the car's origin.
  float pivotHeight = 1.7f;
  float distance = 6.2f;
  /// How far it looks down, in degrees.
  float tilt = 11;
};

/// Keeps its object behind a car, swinging after it through turns and over hills. It moves in at
/// once when a wall comes between them, and eases back out. Under a screen, such as a tree's crown,
/// it eases down to pass beneath it, as low as a level view, and keeps its distance.
class ChaseCamera : public Component {
 public:
  LayerMask wallLayers = LayerMask::All();
  LayerMask screenLayers;

  /// An object with a ChaseView. The camera cuts to it.
  void SetTarget(Object& car);
  Object* Target() const { return car_.OrNull(); }

  void OnEnable() override { mustCut_ = true; }
  void OnAfterFrame() override;

 private:
  float FreeDistance(const Ray& boom, float wanted) const;
  /// The highest tilt, down to level, at which the camera at its full distance is clear of every
  /// screen.
  float TiltUnderScreens(const ChaseView& view) const;
  Quat Rotation(float tilt) const { return FromEuler({tilt + slope_, yaw_, 0}); }

  Handle<Object> car_;
  bool mustCut_ = true;
  Vec3 pivot_;
  float yaw_ = 0;
  float slope_ = 0;
  float tilt_ = 0;
  float distance_ = 0;
};

}  // namespace morvane
