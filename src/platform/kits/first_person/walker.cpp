#include "platform/kits/first_person/walker.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/physics/rigidbody.h"
#include "platform/scene/clock.h"
#include "platform/scene/object.h"

namespace morvane {
namespace {

constexpr float kMass = 75;
constexpr float kAirControl = 0.2f;
constexpr float kFastestFall = 30;
/// How quickly he rises onto a step or sinks off one, per second.
constexpr float kSettleRate = 16;
/// The probes stand apart, so that he does not drop into a crack.
constexpr float kProbeSpread = 0.15f;
constexpr std::array<Vec3, 4> kProbes{
    {{kProbeSpread, 0, 0}, {-kProbeSpread, 0, 0}, {0, 0, kProbeSpread}, {0, 0, -kProbeSpread}}};
/// A pace is this long, and longer by this much for each metre a second.
constexpr float kShortestPace = 0.8f;
constexpr float kPaceGrowth = 0.2f;

bool IsSteeperThan(float degrees, Vec3 normal) {
  return AngleBetween(normal, kUp) > degrees;
}

}  // namespace

Vec3 Walker::Feet() const {
  return Owner().Position() - kUp * kOriginHeight;
}

void Walker::OnCreate() {
  const float height = kHeight - settings.stepHeight;
  Owner().Add<CapsuleCollider>(kRadius, height, kUp * (kHeight - height / 2 - kOriginHeight));
  body_ = Owner().Add<Rigidbody>(Motion::Kinematic, kMass);
  body_->SetRotationFrozen(true);
  body_->SetUsesGravity(false);
  body_->SetFriction(0);
}

void Walker::OnEnable() {
  body_->SetKinematic(false);
}

void Walker::OnDisable() {
  if (body_) body_->SetKinematic(true);
  walls_.clear();
  speed_ = 0;
}

void Walker::OnFixedStep() {
  const Vec3 position = body_->Position();
  Vec3 velocity = body_->Velocity();
  speed_ = glm::length(Flat(velocity));

  const Vec3 wish = WishedVelocity();
  AvoidSteepGround(position, Direction(wish));
  const float acceleration = settings.acceleration * (isOnGround_ ? 1 : kAirControl);
  const Vec3 level =
      MoveTowards(Flat(velocity), SlideAlongWalls(wish), acceleration * Clock::kFixedDelta);
  velocity = SlideAlongWalls(level) + kUp * velocity.y;
  velocity.y = VerticalSpeed(position, velocity);
  body_->SetVelocity(velocity);
  // Asleep, he would not notice the ground going away.
  body_->Wake();
  walls_.clear();
}

void Walker::OnFrame() {
  if (!isOnGround_) return;
  const float before = paces_;
  paces_ += speed_ * Clock::Get().Delta() / (kShortestPace + kPaceGrowth * speed_);
  if (std::floor(paces_) != std::floor(before)) stepped.Raise(ground_);
}

void Walker::OnCollisionStay(const Collision& collision) {
  // Light things are pushed out of the way.
  const Rigidbody* body = collision.other.Body();
  if (body && !body->IsKinematic() && body->Mass() < kMass) return;
  for (const ContactPoint& contact : collision.contacts) {
    constexpr float kLeastLean = 0.2f;
    const Vec3 level = Flat(contact.normal);
    if (IsRunning() && glm::length(level) > kLeastLean) walls_.push_back(Direction(level));
  }
}

std::optional<RayHit> Walker::FindFooting(Vec3 position, float reach) const {
  const QueryFilter filter{.layers = settings.groundLayers, .ignore = &Owner()};
  std::optional<RayHit> highest;
  for (const Vec3& probe : kProbes) {
    const auto hit = Physics::Get().Raycast({position + probe, -kUp}, reach, filter);
    if (hit && (!highest || hit->distance < highest->distance)) highest = hit;
  }
  return highest;
}

Vec3 Walker::WishedVelocity() const {
  const Vec2 wish = move / std::max(glm::length(move), 1.0f);
  const float speed = isRunning ? settings.runSpeed : settings.walkSpeed;
  return FromYaw(YawOf(Owner().Forward())) * Vec3(wish.x, 0, wish.y) * speed;
}

Vec3 Walker::SlideAlongWalls(Vec3 velocity) const {
  for (const Vec3& wall : walls_) velocity -= wall * std::min(glm::dot(velocity, wall), 0.0f);
  return velocity;
}

void Walker::AvoidSteepGround(Vec3 position, Vec3 heading) {
  if (heading == Vec3(0)) return;
  const auto ahead = FindFooting(position + heading * kProbeSpread, kOriginHeight);
  if (ahead && IsSteeperThan(settings.steepestSlope, ahead->normal)) {
    walls_.push_back(Direction(Flat(ahead->normal)));
  }
  // The round foot of his capsule would ride up onto a seat or a low table that is a little
  // higher than a step: what stands higher than that just beyond his front is a wall.
  constexpr float kBeyondFront = 0.06f;
  const float reach = kRadius + kBeyondFront;
  const auto front = FindFooting(position + heading * reach, kOriginHeight);
  const auto under = FindFooting(position, kOriginHeight + settings.stepHeight);
  // What stands above the round of his foot his body meets anyway, and slides along. A post beside
  // his way is no ledge to him, nor would a probe that finds its top tell which way to slide.
  const float aboveFoot = kOriginHeight - settings.stepHeight - kRadius;
  if (!front || !under || front->distance < aboveFoot) return;
  if (under->distance - front->distance <= settings.stepHeight) return;
  // He slides along its edge, as along any wall.
  constexpr float kBelowTop = 0.03f;
  const QueryFilter filter{.layers = settings.groundLayers, .ignore = &Owner()};
  const Vec3 edgeHeight = position - kUp * (front->distance + kBelowTop);
  const auto edge = Physics::Get().Raycast({edgeHeight, heading}, reach, filter);
  const Vec3 side = edge ? Direction(Flat(edge->normal)) : Vec3(0);
  walls_.push_back(side == Vec3(0) ? -heading : side);
}

float Walker::VerticalSpeed(Vec3 position, Vec3 velocity) {
  const float fall =
      std::max(std::min(velocity.y, 0.0f) - kGravity * Clock::kFixedDelta, -kFastestFall);
  // On the ground he follows it down stairs; in the air he looks only as far as he will fall.
  constexpr float kStairsFollowed = 2;
  const float below =
      isOnGround_ ? settings.stepHeight * kStairsFollowed : -fall * Clock::kFixedDelta;
  const auto footing = FindFooting(position, kOriginHeight + below);
  isOnGround_ = footing.has_value();
  if (!footing) return fall;

  ground_ = footing->collider->ground;
  const bool isWalkable = !IsSteeperThan(settings.steepestSlope, footing->normal);
  const float climb =
      isWalkable ? -glm::dot(Flat(velocity), footing->normal) / footing->normal.y : 0;
  return climb + (kOriginHeight - footing->distance) * kSettleRate;
}

}  // namespace morvane
