#pragma once

#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "support/engine_test.h"

namespace morvane {

MATCHER_P2(IsNear, expected, tolerance, "") {
  *result_listener << "(" << arg.x << ", " << arg.y << ", " << arg.z << ")";
  return glm::distance(arg, expected) <= tolerance;
}

/// An engine test on a wide, level ground at y = 0.
class YardTest : public EngineTest {
 protected:
  YardTest() { LayGround(); }

  void LayGround() { Block({0, -1, 0}, {1000, 2, 1000}).SetName("ground"); }

  /// A solid box of scenery.
  Object& Block(Vec3 center, Vec3 size, Vec3 euler = {}) {
    Object& block = Create("block");
    block.SetPose(center, FromEuler(euler));
    block.Add<BoxCollider>(size);
    return block;
  }

  /// A slope that rises along +z from `foot`.
  Object& Ramp(Vec3 foot, float degrees, float length, float width = 10) {
    const Vec3 euler(-degrees, 0, 0);
    return Block(foot + FromEuler(euler) * Vec3(0, -0.5f, length / 2), {width, 1, length}, euler);
  }

  Rigidbody& Crate(Vec3 center, Vec3 size = Vec3(1), Motion motion = Motion::Dynamic) {
    return Block(center, size).Add<Rigidbody>(motion);
  }
};

}  // namespace morvane
