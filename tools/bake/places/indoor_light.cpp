/*
 * Bakes the light of a building's rooms into its mesh: into the vertices of Indoor parts, and into
 * one texture that the Lightmapped parts share. Both ways go through LightAt, which dims the
 * ambient light by casting short rays at the occluders and then adds what LightFrom lets through
 * from each source. Nothing is random: a phase picks the rays, neighbouring texels get different
 * phases, and a blur of the same size evens out the pattern. The occluders and sources are only
 * read.
 */
#include "bake/places/indoor_light.h"

#include <algorithm>
#include <span>

#include "bake/places/lightmap_charts.h"
#include "scenes/models/occlusion.h"

namespace morvane {
namespace {

constexpr Vec3 kAmbient{0.62f, 0.58f, 0.54f};
constexpr Vec3 kTintFromBelow{1.12f, 1, 0.86f};
constexpr Vec3 kTintFromAbove{0.98f, 1, 1.06f};
constexpr Vec3 kDeepestCorner{0.22f, 0.18f, 0.17f};
constexpr Vec3 kOpenSurface{1.05f};
/// Furniture shades itself too, so it gets this much of the ambient on top.
constexpr float kFurnitureFill = 0.2f;

constexpr int kOcclusionRays = 14;
constexpr float kOcclusionReach = 0.9f;
// What a ray counts for when it hits something at the very end of its reach; nearer hits count for
// less.
constexpr float kNearMissLight = 0.7f;
// Four in whole numbers, and the test asks for more, so it takes five of the fourteen rays.
constexpr int kBackFacesWhenBuried = kOcclusionRays / 3;
constexpr int kShadowRays = 2;
constexpr float kFaintestLight = 0.008f;
/// Phases repeat over a square of this many texels, which is also the size of the blur.
constexpr int kPhaseSquare = 3;
constexpr int kPhases = kPhaseSquare * kPhaseSquare;

int PhaseOf(Size2 texel) {
  constexpr int kShuffle = 4;
  // Four and nine share no factor, so the nine texels of a square get nine different phases: texel
  // (1, 2) gives 5 * 4 % 9 = 2.
  return (texel.x % kPhaseSquare * kPhaseSquare + texel.y % kPhaseSquare) * kShuffle % kPhases;
}

/// For each vertex of the Indoor parts, the middle of a triangle that it belongs to.
std::vector<std::optional<Vec3>> IndoorNeighbourhoods(const MeshData& mesh) {
  std::vector<std::optional<Vec3>> middles(mesh.vertices.size());
  for (const MeshPart& part : mesh.parts) {
    if (part.material->shading != Shading::Indoor) continue;
    for (std::uint32_t first = 0; first < part.indexCount; first += 3) {
      const std::span triangle(&mesh.indices[part.firstIndex + first], 3);
      Vec3 middle;
      for (const std::uint32_t index : triangle) middle += mesh.vertices[index].position / 3.0f;
      for (const std::uint32_t index : triangle) middles[index] = middle;
    }
  }
  return middles;
}

}  // namespace

void RoomLighter::Bake(MeshData& mesh, float texelSize) const {
  LightVertices(mesh);
  PaintLightmap(mesh, texelSize);
}

RoomLighter::Sample RoomLighter::LightAt(Vec3 point, Vec3 normal, int phase) const {
  float openness = 0;
  int backFaces = 0;
  // Phases take interleaved shares of 126 directions: phase 2 gets 2, 11, 20 and so on. Nine
  // texels together cover them all.
  for (int ray = 0; ray < kOcclusionRays; ++ray) {
    const Vec3 direction =
        HemisphereDirection(normal, ray * kPhases + phase, kOcclusionRays * kPhases);
    const auto hit = occluders_.NearestHit({point, direction}, kOcclusionReach);
    openness += (hit ? kNearMissLight * hit->distance / kOcclusionReach : 1) / kOcclusionRays;
    backFaces += hit && hit->isBackFace;
  }
  // Squaring the openness deepens the corners: at one half, the light has come only a quarter of
  // the way from kDeepestCorner to kOpenSurface.
  Vec3 light = kAmbient * glm::mix(kTintFromBelow, kTintFromAbove, (normal.y + 1) / 2) *
               glm::mix(kDeepestCorner, kOpenSurface, openness * openness);
  for (const LightSource& source : sources_) light += LightFrom(source, point, normal, phase);
  return {light, backFaces > kBackFacesWhenBuried};
}

Vec3 RoomLighter::LightFrom(const LightSource& source, Vec3 point, Vec3 normal, int phase) const {
  constexpr float kGoldenRatio = 0.618f;
  float share = 0;
  for (int ray = 0; ray < kShadowRays; ++ray) {
    const float number = ray * kPhases + phase + 0.5f;
    const Vec2 spread(number / (kShadowRays * kPhases), glm::fract(number * kGoldenRatio));
    const Vec3 target =
        source.position + source.across * (2 * spread.x - 1) + source.along * (2 * spread.y - 1);
    const float distance = glm::distance(point, target);
    const Vec3 direction = Direction(target - point);
    // Falls with the square of the distance, and softness limits it close to the source. It is
    // negative on a surface turned away, which the test below skips.
    float weight = glm::dot(normal, direction) / (distance * distance + source.softness);
    // A zero facing stands for a source that shines all round.
    if (source.facing != Vec3()) {
      weight *= std::sqrt(std::max(-glm::dot(direction, source.facing), 0.0f));
    }
    // Comes before the shadow ray, to save casting it where the light would hardly show.
    if (weight * source.power.r < kFaintestLight) continue;
    if (!occluders_.HitsAnything({point, direction}, distance)) share += weight / kShadowRays;
  }
  return source.power * share;
}

void RoomLighter::LightVertices(MeshData& mesh) const {
  constexpr float kLift = 0.025f;
  constexpr float kOutOfCreases = 0.3f;
  const std::vector<std::optional<Vec3>> middles = IndoorNeighbourhoods(mesh);
  for (size_t index = 0; index < middles.size(); ++index) {
    if (!middles[index]) continue;
    Vertex& vertex = mesh.vertices[index];
    // At the vertex itself, rays would start in a crease or on the surface and could hit the faces
    // that meet there.
    const Vec3 point =
        glm::mix(vertex.position, *middles[index], kOutOfCreases) + vertex.Normal() * kLift;
    const Vec3 light = (LightAt(point, vertex.Normal(), 0).light +
                        LightAt(point, vertex.Normal(), kPhases / 2).light) /
                       2.0f;
    vertex.SetLight(light + kAmbient * kFurnitureFill);
  }
}

void RoomLighter::PaintLightmap(MeshData& mesh, float texelSize) const {
  // Buried samples count for almost nothing, so they show only where all around are buried too.
  constexpr float kBuriedWeight = 0.01f;
  const LightAtlas atlas = UnwrapForLight(mesh, texelSize);
  Image lightmap(atlas.size.x, atlas.size.y);
  for (const LightChart& chart : atlas.charts) {
    std::vector<Vec4> sums(chart.texels.x * chart.texels.y);
    for (int index = 0; index < std::ssize(sums); ++index) {
      const Size2 texel(index % chart.texels.x, index / chart.texels.x);
      const Sample sample = LightAt(chart.PointOf(texel), chart.Normal(), PhaseOf(texel));
      // Clamped to the chart, so that light does not spill into others beside it in the atlas.
      const Size2 low = glm::max(texel - 1, 0);
      const Size2 high = glm::min(texel + 1, chart.texels - 1);
      for (int row = low.y; row <= high.y; ++row) {
        for (int column = low.x; column <= high.x; ++column) {
          sums[row * chart.texels.x + column] +=
              Vec4(sample.light, 1) * (sample.isBuried ? kBuriedWeight : 1);
        }
      }
    }
    // The fourth component holds the summed weights. It is above zero, as each texel gets at least
    // its own sample.
    for (int index = 0; index < std::ssize(sums); ++index) {
      lightmap.At(chart.firstTexel.x + index % chart.texels.x,
                  chart.firstTexel.y + index / chart.texels.x) =
          EncodeLight(Vec3(sums[index]) / sums[index].w);
    }
  }

  const TexturePtr texture = Texture::Create(std::move(lightmap));
  for (MeshPart& part : mesh.parts) {
    if (part.material->shading == Shading::Lightmapped) part.material->lightmap = texture;
  }
}

}  // namespace morvane
