/*
 * Turns a list of points into a ribbon of quads. Submit walks the points, works out a left and a
 * right edge at each, and joins them to the edges of the point before.
 */
#include "platform/render/line_renderer.h"

#include <algorithm>

#include "platform/render/draw_queue.h"
#include "platform/scene/object.h"

namespace morvane {

LineRenderer::LineRenderer() {
  materials = {MakeMaterial(Shading::Sprite)};
}

Vec3 LineRenderer::WorldPoint(int index) const {
  // Clamping lets Submit ask for the neighbours of the end points: index -1 gives the first point
  // again, so the distance travelled there is 0.
  const Vec3 point = points[std::clamp<int>(index, 0, points.size() - 1)];
  return isInWorldSpace ? point : Owner().PointToWorld(point);
}

Bounds LineRenderer::WorldBounds() const {
  Bounds bounds;
  for (int index = 0; index < std::ssize(points); ++index) {
    // A margin of the full width is enough even for the sharpest corner, where half the width is
    // at most doubled.
    bounds.Add(Bounds{WorldPoint(index) - width, WorldPoint(index) + width});
  }
  return bounds;
}

void LineRenderer::Submit(DrawQueue& queue) {
  constexpr float kSharpestMitre = 0.5f;
  const Pixel pixel = ToPixel(color);
  Vertex lastLeft;
  Vertex lastRight;
  float travelled = 0;
  for (int index = 0; index < std::ssize(points); ++index) {
    const Vec3 point = WorldPoint(index);
    const Vec3 arriving = point - WorldPoint(index - 1);
    const Vec3 heading = Direction(arriving) + Direction(WorldPoint(index + 1) - point);
    const bool isEnd = index == 0 || index + 1 == std::ssize(points);
    // A corner is wider, so that the ribbon keeps its width on both sides of it.
    const float mitre = isEnd ? 1 : std::max(glm::length(heading) / 2, kSharpestMitre);
    const Vec3 facing = liesFlat ? kUp : queue.Eye() - point;
    const Vec3 side = Direction(glm::cross(facing, heading)) * (width / 2 / mitre);
    travelled += glm::length(arriving) / width;

    const Vertex left{.position = point - side, .uv = {0, travelled}, .color = pixel};
    const Vertex right{.position = point + side, .uv = {1, travelled}, .color = pixel};
    if (index > 0) queue.AddQuad(*materials.at(0), {lastLeft, left, right, lastRight});
    lastLeft = left;
    lastRight = right;
  }
}

}  // namespace morvane
