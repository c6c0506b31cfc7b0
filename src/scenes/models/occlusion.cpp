#include "scenes/models/occlusion.h"

#include <algorithm>

namespace morvane {
namespace {

constexpr float kGoldenAngle = 2.39996f;
/// A point buried in another shape is not seen, but its darkness would bleed along its triangles.
constexpr float kBackFaceWeight = 0.55f;
/// Rays start this far above the surface, so as not to hit it or what lies flat on it.
constexpr float kLeastLift = 0.012f;
constexpr float kLiftPerReach = 0.01f;

}  // namespace

Vec3 HemisphereDirection(Vec3 normal, int index, int count) {
  constexpr Vec3 kSlant{0.31f, 0.9f, 0.27f};
  const Vec3 helper = std::abs(glm::dot(normal, kSlant)) < 0.9f ? kSlant : kRight;
  const Vec3 tangent = glm::normalize(glm::cross(normal, helper));
  const Vec3 bitangent = glm::cross(normal, tangent);
  const float spread = std::sqrt((index + 0.5f) / count);
  const float angle = index * kGoldenAngle;
  return (tangent * std::cos(angle) + bitangent * std::sin(angle)) * spread +
         normal * std::sqrt(1 - spread * spread);
}

float MeasureOpenness(const TriangleTree& occluders, Vec3 point, Vec3 normal,
                      const OcclusionSettings& settings) {
  const Vec3 origin = point + normal * std::max(kLeastLift, settings.reach * kLiftPerReach);
  float blocked = 0;
  for (int index = 0; index < settings.rayCount; ++index) {
    const Ray ray{origin, HemisphereDirection(normal, index, settings.rayCount)};
    if (const auto hit = occluders.NearestHit(ray, settings.reach)) {
      const float farness = hit->distance / settings.reach;
      blocked += (hit->isBackFace ? kBackFaceWeight : 1) * (1 - farness * farness);
    }
  }
  return std::max(1 - settings.strength * blocked / settings.rayCount, settings.darkest);
}

}  // namespace morvane
