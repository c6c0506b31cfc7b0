/*
 * Records, next to the visible shapes, the boxes that block movement, the camera or the view, and
 * the marks for the map. Each record is taken through the frame in force at the moment of the
 * call, so the frame must be set first and later changes do not move it. Two free functions help
 * models to vary and to divide their parts repeatably.
 */
#include "scenes/models/outdoors/scenery_builder.h"

#include <algorithm>

#include "platform/scene/random.h"

namespace morvane {

BoxForm TransformedBox(const BoxForm& box, const Mat4& transform) {
  const Mat4 frame = transform * ComposeMatrix(box.center, box.rotation);
  // The lengths of the axes hold the scale, which goes into the size because a box form has no
  // scale of its own.
  const Vec3 scale(glm::length(frame[0]), glm::length(frame[1]), glm::length(frame[2]));
  return {
      .size = box.size * scale, .center = frame[3], .rotation = LookRotation(frame[2], frame[1])};
}

void SceneryBuilder::AddSolid(Vec3 from, Vec3 to) {
  solids_.push_back(TransformedBox({glm::abs(to - from), (from + to) / 2.0f}, Transform()));
}

void SceneryBuilder::AddDeck(Vec3 from, Vec3 to) {
  // Must come before `AddSolid`: the current count is the index that the new box will get.
  decks_.push_back(solids_.size());
  AddSolid(from, to);
}

void SceneryBuilder::AddCameraScreen(Vec3 from, Vec3 to) {
  cameraScreens_.push_back(TransformedBox({glm::abs(to - from), (from + to) / 2.0f}, Transform()));
}

void SceneryBuilder::AddSolidBox(Vec3 from, Vec3 to, const Surface& surface, unsigned shownFaces,
                                 float cell) {
  AddBox(from, to, surface, shownFaces, cell);
  AddSolid(from, to);
}

void SceneryBuilder::AddOpaqueCore(Vec2 size, float height) {
  // Clear of the shallow recesses of windows and doors.
  constexpr float kInset = 0.3f;
  // A building of 10 by 8 and 6 high gets a core of 9.4 by 7.4 and 5.7 high.
  const Vec2 half = size / 2.0f - kInset;
  opaqueCores_.push_back(TransformedBox({.size = Vec3(2 * half.x, height - kInset, 2 * half.y),
                                         .center = {0, (height - kInset) / 2, 0}},
                                        Transform()));
}

void SceneryBuilder::AddMapMark(MapMark::Kind kind, Vec2 from, Vec2 to, Color color) {
  MapMark mark{.kind = kind, .color = color};
  for (const Vec2& corner : {from, to}) mark.bounds.Add(Vec3(corner.x, 0, corner.y));
  mapMarks_.push_back(mark.Transformed(Transform()));
}

void SceneryBuilder::AddPath(Vec2 from, Vec2 to, const Surface& surface, int layer) {
  constexpr float kLayerHeight = 0.012f;
  constexpr float kCell = 2.2f;
  AddFloor(from, to, layer * kLayerHeight, surface.With(Occlusion::Receives), kCell);
}

float ChanceAt(const ShapeBuilder& shapes, Vec3 point, int question) {
  const Vec3 centimetres = shapes.Transform() * Vec4(point, 1) * 100.0f;
  std::uint64_t seed = question;
  for (int axis = 0; axis < 3; ++axis) {
    // Each axis is mixed into the result of the one before, so swapped coordinates give different
    // seeds. Rounding to centimetres absorbs tiny differences in the arithmetic.
    seed = RandomStream(seed + std::lround(centimetres[axis])).Next();
  }
  return RandomStream(seed).Unit();
}

std::vector<float> BayMiddles(float from, float to, float leastWidth) {
  // From 0 to 7 with a least width of 2.2 gives 3 bays, with middles near 1.17, 3.5 and 5.83.
  const int count = std::max(1, static_cast<int>((to - from) / leastWidth));
  std::vector<float> middles;
  for (int bay = 0; bay < count; ++bay) middles.push_back(glm::mix(from, to, (bay + 0.5f) / count));
  return middles;
}

}  // namespace morvane
