/*
 * Sorts a mesh's lightmapped triangles into flat charts, gives each chart a grid of texels, packs
 * the grids into one atlas and writes the vertices' coordinates in it. Grid sizes have to be set
 * before packing, and coordinates after it, since they need each chart's place and the atlas size.
 * LightChart::PointOf leads from a texel back to a point in the mesh's space, so both ways must
 * place texels alike.
 */
#include "bake/places/lightmap_charts.h"

#include <algorithm>
#include <span>

namespace morvane {
namespace {

constexpr float kThickestChart = 0.027f;
constexpr float kSampleLift = 0.006f;
constexpr float kSampleInset = 0.02f;
constexpr int kNarrowestAtlas = 256;

LightChart ChartOfTriangle(const MeshData& mesh, std::span<const std::uint32_t> triangle) {
  const Vec3 normal = mesh.vertices[triangle[0]].Normal();
  // Up crossed with a vertical normal would give no direction, so floors and ceilings take forward
  // instead.
  const Vec3 across =
      glm::normalize(glm::cross(std::abs(normal.y) > 0.99f ? kForward : kUp, normal));
  LightChart chart{.axes = glm::transpose(glm::mat3(across, glm::cross(normal, across), normal)),
                   .vertices = {triangle.begin(), triangle.end()}};
  Bounds bounds;
  for (const std::uint32_t index : triangle) bounds.Add(chart.axes * mesh.vertices[index].position);
  chart.extent = {bounds.min, bounds.max};
  chart.lowest = bounds.min.z;
  chart.highest = bounds.max.z;
  return chart;
}

/// Takes `other` in if it faces the same way, lies at nearly the same depth and touches.
bool Absorb(LightChart& chart, const LightChart& other) {
  constexpr float kTouching = 0.02f;
  const float lowest = std::min(chart.lowest, other.lowest);
  const float highest = std::max(chart.highest, other.highest);
  // The axes must match exactly. Depth is measured over the whole merged chart, so layers cannot
  // creep: once 0 and 0.02 are joined, one at 0.04 is refused.
  if (chart.axes != other.axes || highest - lowest > kThickestChart ||
      !chart.extent.Grown(kTouching).Overlaps(other.extent)) {
    return false;
  }
  chart.lowest = lowest;
  chart.highest = highest;
  chart.extent = {glm::min(chart.extent.min, other.extent.min),
                  glm::max(chart.extent.max, other.extent.max)};
  chart.vertices.insert(chart.vertices.end(), other.vertices.begin(), other.vertices.end());
  return true;
}

std::vector<LightChart> FindCharts(const MeshData& mesh) {
  std::vector<LightChart> charts;
  for (const MeshPart& part : mesh.parts) {
    if (part.material->shading != Shading::Lightmapped) continue;
    for (std::uint32_t first = 0; first < part.indexCount; first += 3) {
      LightChart chart = ChartOfTriangle(mesh, {&mesh.indices[part.firstIndex + first], 3});
      std::erase_if(charts, [&](const LightChart& other) { return Absorb(chart, other); });
      charts.push_back(std::move(chart));
    }
  }
  return charts;
}

/// In rows, tallest first. Coordinates never pass a chart's outer texel centres, so no gaps are
/// needed.
Size2 Pack(std::vector<LightChart>& charts) {
  std::ranges::stable_sort(charts, std::greater(),
                           [](const LightChart& chart) { return chart.texels.y; });
  Size2 size(kNarrowestAtlas, 0);
  for (const LightChart& chart : charts) size.x = std::max(size.x, chart.texels.x);
  Size2 next;
  for (LightChart& chart : charts) {
    // A row's first chart is its tallest, so size.y is already where the next row starts. At a
    // width of 256, charts of 200 by 50 and 100 by 40 land at (0, 0) and (0, 50).
    if (next.x + chart.texels.x > size.x) next = {0, size.y};
    chart.firstTexel = next;
    next.x += chart.texels.x;
    size.y = std::max(size.y, next.y + chart.texels.y);
  }
  return size;
}

}  // namespace

Vec3 LightChart::PointOf(Size2 texel) const {
  // A sample right on the rim could touch a wall that stands there, so points are drawn in by
  // 0.02, or to the middle of a chart narrower than 0.04.
  const Vec2 inset = glm::min(extent.Size() / 2.0f, kSampleInset);
  const Vec2 point = extent.min + extent.Size() * Vec2(texel) / Vec2(texels - 1);
  return Vec3(glm::min(glm::max(point, extent.min + inset), extent.max - inset),
              highest + kSampleLift) *
         axes;
}

LightAtlas UnwrapForLight(MeshData& mesh, float texelSize) {
  LightAtlas atlas{.charts = FindCharts(mesh)};
  for (LightChart& chart : atlas.charts) {
    // Nothing stands near a ceiling, so its light changes slowly.
    const float step = chart.Normal().y < -0.9f ? 2 * texelSize : texelSize;
    // There is a texel on both edges, so one more than there are steps: a width of 1 at a step of
    // 0.3 takes 4 steps and 5 texels. With at least 2, texels - 1 is never zero.
    chart.texels = glm::max(Size2(glm::ceil(chart.extent.Size() / step)), 1) + 1;
  }
  atlas.size = Pack(atlas.charts);

  mesh.lightmapUvs.assign(mesh.vertices.size(), {});
  for (const LightChart& chart : atlas.charts) {
    for (const std::uint32_t index : chart.vertices) {
      const Vec2 point = chart.axes * mesh.vertices[index].position;
      const Vec2 share = (point - chart.extent.min) / chart.extent.Size();
      // Edges map to the centres of the outer texels: 5 texels from 100 on, in an atlas 256 wide,
      // span 100.5 / 256 to 104.5 / 256. A vertex holds one coordinate, so triangles of different
      // charts must not share vertices.
      mesh.lightmapUvs[index] =
          (Vec2(chart.firstTexel) + 0.5f + share * Vec2(chart.texels - 1)) / Vec2(atlas.size);
    }
  }
  return atlas;
}

}  // namespace morvane
