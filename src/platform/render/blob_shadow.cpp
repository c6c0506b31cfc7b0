/*
 * Fakes a shadow with flat patches of quads. Submit works out opacity and shade from the distance
 * and from whether the subject is indoors, lays one patch beneath the object and, outdoors,
 * another towards the tip of its sun shadow. Both go through AddPatch, whose two axes are half the
 * patch's extent. WorldBounds estimates the same reach, so the two have to change together.
 */
#include "platform/render/blob_shadow.h"

#include <algorithm>

#include "platform/render/daylight.h"
#include "platform/render/draw_queue.h"
#include "platform/scene/object.h"

namespace morvane {
namespace {

constexpr int kSides = 12;
constexpr Color kShadeOutdoors{0.09f, 0.11f, 0.23f, 1};
constexpr Color kShadeIndoors{0.1f, 0.05f, 0.03f, 1};
constexpr float kVisibleUntil = 60;
/// Beyond this lean, in the cosine of the angle, the object is not resting on the ground.
constexpr float kLeastUpright = 0.8f;

/// A rounded rectangle, solid in its middle and fading to nothing at its rim.
void AddPatch(DrawQueue& queue, const Material& material, Vec3 centre, Vec3 across, Vec3 along,
              Color color) {
  constexpr float kSolidShare = 0.55f;
  const Vertex middle{.position = centre, .color = ToPixel(color)};
  const auto ring = [&](int side, float share, float alpha) {
    // Half a side of turn puts flat edges, not corners, on the patch's axes.
    const float angle = 2 * kPi * (side + 0.5f) / kSides;
    Vec2 offset(std::cos(angle), std::sin(angle));
    // Dividing by the fourth root of x⁴ + y⁴ swells the circle towards a rectangle: on the
    // diagonal each axis reaches 0.84 instead of 0.71.
    offset *= share / std::sqrt(glm::length(offset * offset));
    return Vertex{.position = centre + across * offset.x + along * offset.y,
                  .color = ToPixel({Vec3(color), alpha})};
  };
  const auto inner = [&](int side) { return ring(side, kSolidShare, color.a); };
  for (int side = 0; side < kSides; ++side) {
    queue.AddQuad(material, {inner(side), ring(side, 1, 0), ring(side + 1, 1, 0), inner(side + 1)});
    // Each of these quads spans two sides of the middle, so every other side draws one; kSides has
    // to be even.
    if (side % 2 == 0) {
      queue.AddQuad(material, {middle, inner(side), inner(side + 1), inner(side + 2)});
    }
  }
}

}  // namespace

BlobShadow::BlobShadow(Vec3 casterSize, float darkness) : size(casterSize), strength(darkness) {
  materials = {MakeMaterial({.shading = Shading::Sprite, .drawOrder = -1})};
}

Bounds BlobShadow::WorldBounds() const {
  const Vec3 scaled = size * Owner().WorldScale();
  // With this sun, a shadow on level ground is about 1.93 times as long as its caster is high,
  // rounded up to 2.
  const float reach = std::max(scaled.x, scaled.z) + 2 * scaled.y;
  const Vec3 half(reach, 0.1f, reach);
  const Vec3 centre = Owner().PointToWorld({0, groundHeight, 0}) + kUp * half.y;
  return {centre - half, centre + half};
}

void BlobShadow::Submit(DrawQueue& queue) {
  const Object& owner = Owner();
  const Vec3 up = owner.Up();
  const float distance = queue.DistanceToSubject();
  // Full up to a distance of 50, half at 55 and gone at 60.
  const float opacity = strength * glm::smoothstep(0.0f, 10.0f, kVisibleUntil - distance);
  if (up.y < kLeastUpright || opacity <= 0) return;

  const Vec3 scaled = size * owner.WorldScale();
  // Keeps the patch from lying in the very plane of the ground. A caster 0.5 wide is lifted by
  // 0.01, and from 1.25 on the lift stays at 0.025.
  const float lift = std::min(0.025f, 0.02f * std::max(scaled.x, scaled.z));
  const Vec3 centre = owner.PointToWorld({0, groundHeight, 0}) + up * lift;
  const Vec3 across = owner.Right() * (0.6f * scaled.x + 0.03f);
  const Vec3 along = owner.Forward() * (0.6f * scaled.z + 0.03f);
  const bool isIndoors = queue.SubjectIsIndoors();
  const Vec3 shade(isIndoors ? kShadeIndoors : kShadeOutdoors);
  AddPatch(queue, *materials.at(0), centre, across, along, {shade, opacity});
  if (isIndoors || scaled.y <= 0) return;

  // Slides the object's top along the sunlight until it meets the ground plane; the result has no
  // part along `up`.
  const Vec3 toShadowTip = (up - daylight::kToSun / glm::dot(daylight::kToSun, up)) * scaled.y;
  const Vec3 away = Direction(toShadowTip);
  const Vec3 sideways = glm::cross(up, away);
  // How far the first patch reaches along an axis, taking it as an ellipse, so that the second
  // matches a turned object.
  const auto extent = [&](Vec3 axis) {
    return glm::length(Vec2(glm::dot(across, axis), glm::dot(along, axis)));
  };
  // Centred at 0.42 of the way with a half length of 0.45, it runs from just behind the object to
  // 0.87 of the way, plus the object's own extent.
  AddPatch(queue, *materials.at(0), centre + toShadowTip * 0.42f,
           sideways * extent(sideways) * 0.8f, toShadowTip * 0.45f + away * extent(away) * 0.5f,
           {shade, opacity * 0.75f});
}

}  // namespace morvane
