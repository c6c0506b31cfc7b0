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

  const Quat rotation = FromEuler({view.tilt + slope_, yaw_, 0});
  const Ray boom{pivot_, rotation * -kForward};
  const float free = FreeDistance(boom, view.distance);
  distance_ = std::min(glm::mix(distance_, free, share(kBackingRate)), free);
  Owner().SetPose(boom.At(distance_), rotation);
}

float ChaseCamera::FreeDistance(const Ray& boom, float wanted) const {
  const QueryFilter filter{.layers = wallLayers, .ignore = car_.OrNull()};
  const auto wall = Physics::Get().SphereCast(boom, kClearance, wanted, filter);
  return wall ? wall->distance : wanted;
}

}  // namespace morvane
