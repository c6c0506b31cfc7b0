/*
 * Draws fences, railings and garden walls along a line between two ground points. Each builder
 * first holds the frame from AlongLine, so that the rest is laid out along +x from 0 to the
 * length, with z across the fence. Solids run the full length at any level, while pickets, bars
 * and posts are thinned out or dropped with distance. ForEachPost places posts on both ends, and
 * BayMiddles places the thinner uprights between them.
 */
#include "scenes/models/outdoors/fences.h"

namespace morvane {
namespace {

using namespace faces;
using palette::kTrim;

/// Calls `add` with the x of each post of a fence, the two ends among them.
void ForEachPost(float length, float leastSpacing, const std::function<void(float)>& add) {
  // Rounding down makes the bays at least `leastSpacing` wide: a length of 7 at 2.6 gives 2 bays
  // and posts at 0, 3.5 and 7. A fence shorter than one spacing still gets one bay, which also
  // avoids a division by zero.
  const int bays = std::max(1, static_cast<int>(length / leastSpacing));
  for (int post = 0; post <= bays; ++post) add(length * post / bays);
}

void AddPicket(ShapeBuilder& shapes, float x, float halfWidth) {
  constexpr float kShoulder = 0.9f;
  const Surface paint = kTrim.With(Occlusion::None);
  for (const float side : {-1.0f, 1.0f}) {
    // Builds the same corner for the front and the back face, with `side` flipping both z and the
    // normal. The lower corners are less open, so the paint darkens towards the ground; the
    // shoulder and the tip are fully open.
    const auto corner = [&](float across, float y) {
      return Corner{.position = {x + across, y, side * 0.03f},
                    .normal = kForward * side,
                    .surface = paint,
                    .openness = y < kShoulder ? 0.55f : 1};
    };
    shapes.AddQuad(corner(-halfWidth, 0.06f), corner(halfWidth, 0.06f),
                   corner(halfWidth, kShoulder), corner(-halfWidth, kShoulder));
    if (!shapes.IsNear()) continue;
    shapes.AddTriangle(corner(-halfWidth, kShoulder), corner(halfWidth, kShoulder),
                       corner(0, kShoulder + 0.09f));
  }
  if (!shapes.IsNear()) return;
  shapes.AddBox({x - halfWidth, 0.06f, -0.03f}, {x + halfWidth, kShoulder, 0.03f},
                paint.Shaded(0.92f), kSides);
}

}  // namespace

ShapeBuilder::Frame AlongLine(ShapeBuilder& shapes, Vec2 from, Vec2 to) {
  // A yaw of 0 faces +z, but the fence is laid out along +x, hence the 90 degrees less. A line
  // towards +x has a yaw of 90 and so needs no turn. The second part of each point is a z, not a
  // height.
  return shapes.At({from.x, 0, from.y}, YawOf({to.x - from.x, 0, to.y - from.y}) - 90);
}

void AddPicketFence(SceneryBuilder& scenery, Vec2 from, Vec2 to) {
  const auto along = AlongLine(scenery, from, to);
  const float length = glm::distance(from, to);
  scenery.AddSolid({0, 0, -0.06f}, {length, 1, 0.06f});
  // From afar the pickets are gone, and broader rails stand in for their whiteness.
  const float railHeight = scenery.IsFar() ? 0.22f : 0.08f;
  for (const float y : {0.26f, 0.64f}) {
    scenery.AddBox({0, y, -0.02f}, {length, y + railHeight, 0.02f}, kTrim.Shaded(0.9f),
                   kFront | kBack);
  }
  if (scenery.IsFar()) return;

  const float spacing = scenery.IsNear() ? 0.24f : 0.42f;
  // The half width grows with the spacing, so pickets cover 54% of the length at both levels: 0.13
  // of each 0.24 when near, 0.23 of each 0.42 farther off. The fence keeps its whiteness when the
  // level changes.
  for (const float x : BayMiddles(0, length, spacing)) AddPicket(scenery, x, spacing * 0.27f);
  ForEachPost(length, 2.6f, [&](float x) {
    scenery.AddBox({x - 0.06f, 0, -0.06f}, {x + 0.06f, 1.08f, 0.06f}, kTrim,
                   scenery.IsNear() ? kStanding : kAround);
    if (scenery.IsNear()) scenery.AddBall({x, 1.14f, 0}, Vec3(0.07f), kTrim, 5, 3);
  });
}

void AddBoardFence(SceneryBuilder& scenery, Vec2 from, Vec2 to, float height) {
  constexpr Surface kBoards{.color = palette::kTimber.color, .detail = Detail::Siding};
  const auto along = AlongLine(scenery, from, to);
  const float length = glm::distance(from, to);
  scenery.AddSolidBox({0, 0, -0.05f}, {length, height, 0.05f}, kBoards,
                      scenery.IsNear() ? kStanding : kFront | kBack, 4);
  // The posts stand only 0.04 proud of the boards and 0.12 above them, so just the near level
  // draws them.
  if (!scenery.IsNear()) return;
  ForEachPost(length, 2.6f, [&](float x) {
    scenery.AddBox({x - 0.07f, 0, -0.09f}, {x + 0.07f, height + 0.12f, 0.09f},
                   palette::kTimber.Shaded(0.82f).With(Occlusion::Receives), kStanding);
  });
}

void AddRailings(SceneryBuilder& scenery, Vec2 from, Vec2 to, float height) {
  constexpr float kBaseHeight = 0.3f;
  const auto along = AlongLine(scenery, from, to);
  const float length = glm::distance(from, to);
  scenery.AddSolid({0, 0, -0.12f}, {length, height, 0.12f});
  scenery.AddBox({0, 0, -0.12f}, {length, kBaseHeight, 0.12f}, palette::kStone, kStanding, 6);
  scenery.AddBox({0, height - 0.2f, -0.025f}, {length, height - 0.14f, 0.025f}, palette::kIron,
                 kFront | kBack | kTop);
  ForEachPost(length, 3, [&](float x) {
    scenery.AddBox({x - 0.05f, kBaseHeight, -0.05f}, {x + 0.05f, height + 0.08f, 0.05f},
                   palette::kIron, scenery.IsFar() ? kFront | kBack : kStanding);
  });
  // Base, top rail and posts are already in place and carry the outline from afar; only the thin
  // bars are left out.
  if (scenery.IsFar()) return;
  for (const float x : BayMiddles(0, length, scenery.IsNear() ? 0.25f : 0.5f)) {
    scenery.AddBox({x - 0.02f, kBaseHeight, -0.02f}, {x + 0.02f, height, 0.02f}, palette::kIron,
                   scenery.IsNear() ? kAround : kFront | kBack);
  }
}

void AddGardenWall(SceneryBuilder& scenery, Vec2 from, Vec2 to, float height,
                   const Surface& masonry) {
  const auto along = AlongLine(scenery, from, to);
  const float length = glm::distance(from, to);
  // The coping covers the top of the masonry and the wider, taller piers cover its ends, so front
  // and back are enough.
  scenery.AddSolidBox({0, 0, -0.15f}, {length, height, 0.15f}, masonry, kFront | kBack, 4);
  scenery.AddBox({0, height, -0.2f}, {length, height + 0.08f, 0.2f}, palette::kStone,
                 kFront | kBack | kTop);
  for (const float x : {0.0f, length}) {
    const float top = height + 0.25f;
    scenery.AddBox({x - 0.24f, 0, -0.24f}, {x + 0.24f, top, 0.24f}, masonry, kAround);
    scenery.AddBox({x - 0.3f, top, -0.3f}, {x + 0.3f, top + 0.1f, 0.3f}, palette::kStone,
                   scenery.IsFar() ? kTop : kStanding);
  }
}

}  // namespace morvane
