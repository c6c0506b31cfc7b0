/*
 * Works out a bone's parent and joint from the numbering of Bone, and packs skin weights into
 * bytes.
 */
#include "scenes/models/people/skeleton.h"

namespace morvane {

Bone ParentOf(Bone bone) {
  switch (bone) {
    case Bone::Hips:
    case Bone::Spine:
    case Bone::LeftThigh:
    case Bone::RightThigh:
      return Bone::Hips;
    case Bone::Head:
    case Bone::LeftArm:
    case Bone::RightArm:
      return Bone::Spine;
    default:
      // Limb ends sit two places after their parent: LeftHand is 7, LeftForearm 5.
      return static_cast<Bone>(IndexOf(bone) - 2);
  }
}

SkinWeight Follow(Bone first, Bone second, float share) {
  // Drops the fraction: 0.5 becomes 127. `share` must lie in 0 to 1.
  return {static_cast<uint8_t>(first), static_cast<uint8_t>(second),
          static_cast<uint8_t>(share * 255)};
}

Vec3 BodyBuild::JointOf(Bone bone) const {
  switch (bone) {
    case Bone::Hips:
      return {0, 0.9f, 0};
    case Bone::Spine:
      return {0, 1.03f, 0};
    case Bone::Head:
      return {0, 1.46f, 0};
    case Bone::RightArm:
      return {ArmOffset() - 0.02f, 1.32f, 0};
    case Bone::RightForearm:
      return {ArmOffset(), 1.1f, 0};
    case Bone::RightHand:
      return {ArmOffset(), 0.875f, 0};
    case Bone::RightThigh:
      return {LegOffset(), 0.87f, 0};
    case Bone::RightShin:
      return {LegOffset(), 0.49f, 0};
    case Bone::RightFoot:
      return {LegOffset(), 0.09f, 0};
    default:
      // Only left bones get here, so this recurs once, to the right bone's case, and mirrors its
      // x.
      return JointOf(OnSide(bone, Side::Right)) * Vec3(-1, 1, 1);
  }
}

}  // namespace morvane
