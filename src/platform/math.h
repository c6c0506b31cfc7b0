#pragma once

// Space is left-handed: +x right, +y up, +z forward, in metres and degrees. Vectors start at zero,
// quaternions and matrices at identity.

#include <cstdint>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <limits>
#include <numbers>

namespace morvane {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;
using Size2 = glm::ivec2;

/// Red, green, blue and alpha from 0 to 1, as displayed (not linear).
using Color = glm::vec4;

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

/// The colour written 0xRRGGBB.
constexpr Color Rgb(std::uint32_t hex, float alpha = 1) {
  return {(hex >> 16 & 0xFF) / 255.0f, (hex >> 8 & 0xFF) / 255.0f, (hex & 0xFF) / 255.0f, alpha};
}

/// Turns about z, then x, then y. Yaw 90 faces +x; a positive x looks down.
Quat FromEuler(Vec3 degrees);
/// The inverse of FromEuler, each angle in [0, 360).
Vec3 ToEuler(Quat rotation);
Quat FromYaw(float degrees);
Quat AngleAxis(float degrees, Vec3 axis);
/// The rotation whose +z is `forward`; identity for a zero vector.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
Mat4 ComposeMatrix(Vec3 position, Quat rotation = {}, Vec3 scale = Vec3(1));

/// The heading of a direction, in (-180, 180].
float YawOf(Vec3 direction);
/// The unsigned angle between two directions.
float AngleBetween(Vec3 from, Vec3 to);
/// The shortest turn from one angle to another, in [-180, 180].
float DeltaAngle(float from, float to);

float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);
/// The share of the remaining way to cover in `seconds` when easing at `rate` per second. Unlike
/// rate * seconds it gives the same motion at every frame rate.
float EaseShare(float rate, float seconds);

/// A unit vector, or zero for one too short to have a direction.
Vec3 Direction(Vec3 vector);
inline Vec3 Flat(Vec3 vector) {
  return {vector.x, 0, vector.z};
}

/// The ball of space that a camera may see, however it turns. What lies outside it may be moved in
/// rare, long steps, since nobody sees how it gets where it is.
struct Sight {
  Vec3 eye;
  float reach = kInfinity;

  bool Reaches(Vec3 point) const { return glm::distance(eye, point) <= reach; }
};

struct Ray {
  Vec3 origin;
  Vec3 direction = kForward;

  Vec3 At(float distance) const { return origin + direction * distance; }
};

/// An axis-aligned box; empty until something is added.
struct Bounds {
  Vec3 min{kInfinity};
  Vec3 max{-kInfinity};

  bool IsEmpty() const { return min.x > max.x; }
  Vec3 Center() const { return (min + max) * 0.5f; }
  Vec3 Size() const { return max - min; }
  bool Contains(Vec3 point) const { return ClosestPoint(point) == point; }
  Vec3 ClosestPoint(Vec3 point) const { return glm::clamp(point, min, max); }

  void Add(Vec3 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
  }
  void Add(const Bounds& other) {
    min = glm::min(min, other.min);
    max = glm::max(max, other.max);
  }
  /// The box around this one after `matrix` has moved it.
  Bounds Transformed(const Mat4& matrix) const;
};

}  // namespace morvane
