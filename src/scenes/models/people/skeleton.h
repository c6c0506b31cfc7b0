#pragma once

#include <array>
#include <string_view>

#include "platform/render/mesh.h"

namespace morvane {

/// Parents come before their children, and each right bone just after its left one.
enum class Bone : uint8_t {
  Hips,
  Spine,
  Head,
  LeftArm,
  RightArm,
  LeftForearm,
  RightForearm,
  LeftHand,
  RightHand,
  LeftThigh,
  RightThigh,
  LeftShin,
  RightShin,
  LeftFoot,
  RightFoot,
};

inline constexpr int kBoneCount = 15;

/// Also the names of the bones' objects.
inline constexpr std::array<std::string_view, kBoneCount> kBoneNames{
    "Hips",        "Spine",        "Head",      "LeftArm",   "RightArm",
    "LeftForearm", "RightForearm", "LeftHand",  "RightHand", "LeftThigh",
    "RightThigh",  "LeftShin",     "RightShin", "LeftFoot",  "RightFoot"};

/// The sign of x on that side of a body.
enum class Side { Left = -1, Right = 1 };
inline constexpr std::array kBothSides{Side::Left, Side::Right};

constexpr float SignOf(Side side) {
  return static_cast<float>(side);
}
constexpr int IndexOf(Bone bone) {
  return static_cast<int>(bone);
}
constexpr Bone OnSide(Bone left, Side side) {
  return static_cast<Bone>(IndexOf(left) + (side == Side::Right ? 1 : 0));
}

/// The hips are their own parent.
Bone ParentOf(Bone bone);

/// Follows `first`, and `second` by `share`.
SkinWeight Follow(Bone first, Bone second = Bone::Hips, float share = 0);

/// A body's proportions. Joints are at the same heights in all, so that all share their clips;
/// `size` then scales the whole. Widths are from the middle to one side, in metres.
struct BodyBuild {
  float size = 1;
  float head = 1;
  float shoulders = 0.2f;
  float waist = 0.17f;
  float hips = 0.175f;
  float limbs = 1;
  float jaw = 1;

  float ArmOffset() const { return shoulders + 0.004f; }
  float LegOffset() const { return hips * 0.52f; }
  /// Where a bone turns, in a body that stands on the origin with its arms hanging.
  Vec3 JointOf(Bone bone) const;
};

}  // namespace morvane
