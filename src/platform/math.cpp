/*
 * Builds and takes apart rotations, and steps or eases values towards a goal. Angles are in
 * degrees at the interface and become radians only for the maths calls. Direction gives zero for a
 * vector too short to normalise, which AngleAxis and LookRotation turn into identity.
 */
#include "platform/math.h"

#include <algorithm>
#include <cmath>

namespace morvane {
namespace {

constexpr float kTinyLength = 1e-6f;

float WrapDegrees(float radians) {
  constexpr float kRoundingNoise = 1e-3f;
  const float degrees = glm::degrees(radians);
  // -90 becomes 270, but a rounding error such as -0.0005 becomes 0 rather than almost 360.
  return degrees < -kRoundingNoise ? degrees + 360 : std::max(degrees, 0.0f);
}

}  // namespace

Quat FromEuler(Vec3 degrees) {
  return FromYaw(degrees.y) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
  const Vec3 right = rotation * kRight;
  const Vec3 up = rotation * kUp;
  const Vec3 forward = rotation * kForward;
  const float level = std::hypot(forward.x, forward.z);
  const float pitch = WrapDegrees(std::atan2(-forward.y, level));

  // Looking straight up or down, yaw and roll are the same turn: call all of it yaw.
  constexpr float kNearlyVertical = 1e-4f;
  if (level < kNearlyVertical) return {pitch, WrapDegrees(std::atan2(-right.z, right.x)), 0};
  return {pitch, WrapDegrees(std::atan2(forward.x, forward.z)),
          WrapDegrees(std::atan2(right.y, up.y))};
}

Quat FromYaw(float degrees) {
  return AngleAxis(degrees, kUp);
}

Quat AngleAxis(float degrees, Vec3 axis) {
  const Vec3 unit = Direction(axis);
  return unit == Vec3(0) ? Quat() : glm::angleAxis(glm::radians(degrees), unit);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  const Vec3 ahead = Direction(forward);
  if (ahead == Vec3(0)) return {};
  Vec3 right = Direction(glm::cross(up, ahead));
  if (right == Vec3(0)) {
    // Reached when `up` is zero or parallel to `ahead`. Looking straight up or down, this choice
    // makes `right` +x.
    const Vec3 otherUp = std::abs(ahead.y) > 0.5f ? -ahead.y * kForward : kUp;
    right = Direction(glm::cross(otherUp, ahead));
  }
  return glm::quat_cast(glm::mat3(right, glm::cross(ahead, right), ahead));
}

Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale) {
  Mat4 matrix = glm::mat4_cast(rotation);
  // Scaling the columns makes the scale act along the object's own axes, before the rotation.
  for (int axis = 0; axis < 3; ++axis) matrix[axis] *= scale[axis];
  matrix[3] = Vec4(position, 1);
  return matrix;
}

float YawOf(Vec3 direction) {
  return glm::degrees(std::atan2(direction.x, direction.z));
}

float AngleBetween(Vec3 from, Vec3 to) {
  // Needs no unit vectors, and stays accurate near 0 and 180 degrees, where an arccosine would
  // not.
  return glm::degrees(std::atan2(glm::length(glm::cross(from, to)), glm::dot(from, to)));
}

float DeltaAngle(float from, float to) {
  // From 350 to 10 the difference of -340 becomes 20.
  return std::remainder(to - from, 360.0f);
}

float MoveTowards(float from, float to, float maxStep) {
  return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
  return glm::distance(from, to) <= maxStep ? to : from + Direction(to - from) * maxStep;
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
  // A quaternion and its negative are the same rotation, hence the absolute value; the cap keeps
  // rounding from making the arccosine NaN.
  const float apart = glm::degrees(2 * std::acos(std::min(std::abs(glm::dot(from, to)), 1.0f)));
  return apart <= maxDegrees ? to : glm::slerp(from, to, maxDegrees / apart);
}

float EaseShare(float rate, float seconds) {
  // At rate 10, one step of 0.1 s leaves 37% of the way, and so do two of 0.05 s.
  return 1 - std::exp(-rate * seconds);
}

Vec3 Direction(Vec3 vector) {
  const float length = glm::length(vector);
  return length < kTinyLength ? Vec3(0) : vector / length;
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
  // The infinite corners of an empty box would turn into NaN below.
  if (IsEmpty()) return {};
  const Vec3 center = matrix * Vec4(Center(), 1);
  const Vec3 half = Size() * 0.5f;
  Vec3 reach;
  // Absolute values add up the furthest reach of any corner: a unit cube yawed by 45 degrees
  // reaches 0.707 along x, not 0.5.
  for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(matrix[axis])) * half[axis];
  return {center - reach, center + reach};
}

}  // namespace morvane
