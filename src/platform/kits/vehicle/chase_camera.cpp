#include "platform/kits/vehicle/chase_camera.h"

#include <algorithm>

#include "platform/physics/physics.h"
#include "platform/scene/clock.h"
#include "platform/scene/object.h"

namespace morvane {
namespace {

// Per second.
constexpr float kSwingRate = 4.5f;
constexpr float kSlopeRate = 3;
constexpr float kHeightRate = 14;
constexpr float kBackingRate = 3;
constexpr float kDuckingRate = 8;
/// Tilts tried, from the view's own down to level, for one that passes under the screens.
constexpr int kDuckingSteps = 4;
/// It looks this far past itself for screens, so that it is already down when a car that backs
/// takes it under one.
constexpr float kScreenLookBehind = 2;
/// Wide enough to keep the corners of the near plane out of a wall.
constexpr float kClearance = 0.35f;
/// A car that has moved this far in a frame was put there.
constexpr float kLeap = 20;
constexpr float kSteepestSlope = 15;

}  // namespace

void ChaseCamera::SetTarget(Object& car) {
  car_ = car;
  mustCut_ = true;
}

void ChaseCamera::OnAfterFrame() {
  if (!car_) return;
  const ChaseView& view = car_->Get<ChaseView>();
  const Vec3 pivot = car_->Position() + kUp * view.pivotHeight;
  const bool cuts = std::exchange(mustCut_, false) || glm::distance(pivot, pivot_) > kLeap;
  const auto share = [&](float rate) { return cuts ? 1 : EaseShare(rate, Clock::Get().Delta()); };

  const Vec3 forward = car_->Forward();
  const float slope = std::clamp(AngleBetween(forward, kUp) - 90, -kSteepestSlope, kSteepestSlope);
  yaw_ += DeltaAngle(yaw_, YawOf(forward)) * share(kSwingRate);
  slope_ = glm::mix(slope_, slope, share(kSlopeRate));
  pivot_ = {pivot.x, glm::mix(pivot_.y, pivot.y, share(kHeightRate)), pivot.z};

  tilt_ = glm::mix(tilt_, TiltUnderScreens(view), share(kDuckingRate));
  const Quat rotation = Rotation(tilt_);
  const Ray boom{pivot_, rotation * -kForward};
  const float free = FreeDistance(boom, view.distance);
  distance_ = std::min(glm::mix(distance_, free, share(kBackingRate)), free);
  Owner().SetPose(boom.At(distance_), rotation);
}

float ChaseCamera::TiltUnderScreens(const ChaseView& view) const {
  if (screenLayers == LayerMask{}) return view.tilt;
  const QueryFilter filter{.layers = screenLayers, .ignore = car_.OrNull()};
  for (int step = 0; step < kDuckingSteps; ++step) {
    const float tilt = view.tilt * static_cast<float>(kDuckingSteps - step) / kDuckingSteps;
    const Ray boom{pivot_, Rotation(tilt) * -kForward};
    const float reach = view.distance + kScreenLookBehind;
    if (!Physics::Get().SphereCast(boom, kClearance, reach, filter)) return tilt;
  }
  return 0;
}

float ChaseCamera::FreeDistance(const Ray& boom, float wanted) const {
  const QueryFilter filter{.layers = wallLayers, .ignore = car_.OrNull()};
  const auto wall = Physics::Get().SphereCast(boom, kClearance, wanted, filter);
  return wall ? wall->distance : wanted;
}

}  // namespace morvane
