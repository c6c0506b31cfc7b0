/*
 * Collects the draw calls of one view and puts them in drawing order. Begin empties the queue,
 * SetSubject stores distances and light, and each Add copies these into its item, so the subject
 * has to be set first. Quads turn into loose vertices, and neighbouring ones may share an item.
 * Sort then compares the tuples that SortKey makes.
 */
#include "platform/render/draw_queue.h"

#include <algorithm>
#include <tuple>

namespace morvane {
namespace {

/// Ground is near everywhere yet hides almost nothing, so it waits for all that stands on it.
constexpr float kGroundDelay = 1000;
constexpr float kThickestGround = 1;

enum class Phase { Solid, Dissolving, Blended, Highlight };

// The phase decides first. Solid items are grouped by shading and only then run from near to far.
// Negated distances put dissolving and blended items far to near: 9 away sorts as -9, ahead of -4.
// Highlights of one shading tie, and so keep the order they were added in.
auto SortKey(const DrawItem& item) {
  const Material& material = *item.material;
  const int shading = static_cast<int>(material.shading);
  if (IsHighlight(material.shading)) return std::tuple(Phase::Highlight, shading, 0.0f);
  if (material.shading > Shading::Unlit) {
    return std::tuple(Phase::Blended, material.drawOrder, -item.sortDistance);
  }
  if (item.opacity < 1) return std::tuple(Phase::Dissolving, 0, -item.sortDistance);
  return std::tuple(Phase::Solid, shading, item.sortDistance);
}

}  // namespace

void DrawQueue::Begin(Vec3 eye, Quat rotation, bool isMainView) {
  eye_ = eye;
  rotation_ = rotation;
  isMainView_ = isMainView;
  items_.clear();
  looseVertices_.clear();
}

void DrawQueue::SetSubject(const Bounds& bounds, const IndoorLight& light) {
  distance_ = glm::distance(eye_, bounds.ClosestPoint(eye_));
  centreDistance_ = glm::distance(eye_, bounds.Center());
  subjectIsFlat_ = bounds.Size().y < kThickestGround;
  light_ = light;
}

void DrawQueue::Add(DrawItem item) {
  if (item.indexCount == 0) return;
  const bool isGround = subjectIsFlat_ && item.material->shading == Shading::Outdoor;
  item.sortDistance = centreDistance_ + (isGround ? kGroundDelay : 0);
  item.indoorLight = light_;
  items_.push_back(item);
}

void DrawQueue::AddQuad(const Material& material, const std::array<Vertex, 4>& corners) {
  constexpr std::array kCorners{0, 1, 2, 0, 2, 3};
  // A run of quads grows one item, since their vertices lie end to end: two quads make one item of
  // 12. This relies on items_ still being in the order of adding, so quads come before Sort.
  if (!items_.empty() && !items_.back().mesh && items_.back().material == &material) {
    items_.back().indexCount += kCorners.size();
  } else {
    Add({.firstIndex = static_cast<uint32_t>(looseVertices_.size()),
         .indexCount = kCorners.size(),
         .material = &material});
  }
  for (const int corner : kCorners) looseVertices_.push_back(corners[corner]);
}

void DrawQueue::AddQuad(const Material& material, Vec3 centre, Vec3 right, Vec3 up,
                        const Color& color) {
  const auto corner = [&, pixel = ToPixel(color)](Vec2 uv) {
    const Vec2 side = uv * 2.0f - 1.0f;
    return Vertex{.position = centre + right * side.x - up * side.y, .uv = uv, .color = pixel};
  };
  AddQuad(material, {corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})});
}

void DrawQueue::Sort() {
  std::ranges::stable_sort(items_, {}, SortKey);
}

}  // namespace morvane
