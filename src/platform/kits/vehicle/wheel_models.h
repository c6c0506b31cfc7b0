#pragma once

#include <vector>

#include "platform/math.h"
#include "platform/scene/component.h"

namespace morvane {

/// Rolls, steers and springs the objects that show the wheels of the WheelSet beside it.
class WheelModels : public Component {
 public:
  /// In the order of the wheels, each standing at its hub.
  explicit WheelModels(std::vector<Handle<Object>> models) : models_(std::move(models)) {}

  void OnStart() override;
  void OnFrame() override;

 private:
  struct RestPose {
    Vec3 position;
    Quat rotation;
  };

  std::vector<Handle<Object>> models_;
  std::vector<RestPose> restPoses_;
  Vec3 lastPosition_;
  float rolledDegrees_ = 0;
};

}  // namespace morvane
