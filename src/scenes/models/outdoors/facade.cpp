/*
 * Builds the parts of a house front from boxes, panels and quads: walls with holes, windows,
 * doors, balconies, ledges and porches. OnWall gives the frame of one wall; the part builders take
 * positions on that face and often hold a further frame at their own sill or foot, so that their
 * numbers count from there. The builder's level, near, middle or far, decides how many pieces are
 * drawn. The flat layers of a window or door are kept apart only by small steps in z, so a changed
 * depth must keep their order. Porches, steps and walled boxes also add solids, whose extent does
 * not depend on the level.
 */
#include "scenes/models/outdoors/facade.h"

#include <algorithm>
#include <set>

#include "scenes/models/outdoors/greenery.h"
#include "scenes/models/outdoors/roofs.h"

namespace morvane {
namespace {

using namespace faces;
using palette::kIron;
using palette::kTrim;

constexpr float kPlinthHeight = 0.45f;
constexpr float kFrameWidth = 0.09f;
// The other layers of a window are placed around this depth: far shutters at 0.01, the backing
// panel at 0.02, the glass at 0.04, curtains at 0.046 and glazing bars at 0.056. Two layers at one
// depth would flicker through each other.
constexpr float kPaneZ = 0.04f;
constexpr float kShutterWidth = 0.37f;
constexpr float kLitWindowShare = 0.1f;
constexpr float kCurtainShare = 0.7f;

// Lines the hole with four boxes that have no thickness, and draws of each only the face that
// looks into the opening. They run from z = -depth up to the wall's face at 0.
void AddReveal(ShapeBuilder& shapes, const WallOpening& opening, float depth,
               const Surface& surface) {
  const auto& [from, to] = opening;
  shapes.AddBox({from, -depth}, {from.x, to.y, 0}, surface, faces::kRight);
  shapes.AddBox({to.x, from.y, -depth}, {to, 0}, surface, kLeft);
  shapes.AddBox({from, -depth}, {to.x, from.y, 0}, surface, kTop);
  shapes.AddBox({from.x, to.y, -depth}, {to, 0}, surface, kBottom);
}

// The parts of a window, about the middle of its sill.

void AddCurtains(ShapeBuilder& shapes, Vec2 size) {
  constexpr Surface kCloth{.color = Rgb(0xD9D4CC), .occlusion = Occlusion::None};
  const auto corner = [&](float x, float y, float shade) {
    return Corner{{x, y, kPaneZ + 0.006f}, kForward, kCloth.Shaded(shade)};
  };
  // Negative and positive `edge` give mirrored halves, each narrow at the sill and wide at the
  // top, as if tied back. In a window 1.1 wide a curtain covers 0.11 at the bottom (0.55 to 0.44)
  // and 0.33 at the top (0.55 to 0.22).
  for (const float edge : {-size.x / 2, size.x / 2}) {
    shapes.AddQuad(corner(edge, 0, 0.7f), corner(edge * 0.8f, 0, 0.7f),
                   corner(edge * 0.4f, size.y, 1), corner(edge, size.y, 1));
  }
}

void AddGlazingBars(ShapeBuilder& shapes, Vec2 size, const Surface& frame) {
  constexpr float kBarWidth = 0.05f;
  constexpr float kBarZ = kPaneZ + 0.016f;
  const float transom = size.y * 0.55f;
  shapes.AddPanel({-kBarWidth / 2, 0}, {kBarWidth / 2, size.y}, kBarZ, frame);
  shapes.AddPanel({-size.x / 2, transom}, {size.x / 2, transom + kBarWidth}, kBarZ, frame);
}

void AddWindowSurround(ShapeBuilder& shapes, const WindowStyle& style, const Surface& frame) {
  const float half = style.size.x / 2;
  const float height = style.size.y;
  // An opening without a pane needs separate side pieces at any level, because the single panel of
  // the other branch would close it. With a pane this branch is for the near level only.
  if (shapes.IsNear() || !style.hasPane) {
    for (const float side : {-1.0f, 1.0f}) {
      shapes.AddBox({side * half, 0, 0}, {side * (half + kFrameWidth), height, 0.08f}, frame,
                    shapes.IsNear() ? kFront | kSides : kFront);
    }
  } else {
    // One panel behind the glass does for both sides: the pane hides its middle, and a margin of
    // kFrameWidth shows to the left and right.
    shapes.AddPanel({-half - kFrameWidth, 0}, {half + kFrameWidth, height}, kPaneZ / 2, frame);
  }
  const float ledgeHalf = half + 0.15f;
  shapes.AddBox({-ledgeHalf, height, 0}, {ledgeHalf, height + 0.16f, 0.13f}, frame,
                shapes.IsNear() ? kFront | kSides | kBottom : kFront);
  // The sill reaches down to y = -0.1, which is where the top of the box in AddFlowerBox begins.
  // Move the two together.
  shapes.AddBox({-ledgeHalf, -0.1f, 0}, {ledgeHalf, 0, 0.17f}, frame,
                shapes.IsNear() ? kMounted : kFront);
}

void AddShutters(ShapeBuilder& shapes, Vec2 size, Color color) {
  const Surface paint{.color = color, .occlusion = Occlusion::None};
  const float hinge = size.x / 2 + kFrameWidth + 0.02f;
  // From afar one panel behind the window stands for both shutters. With a window 1.1 wide it
  // reaches 1.03 to each side, and the backing panel that AddWindow puts in front covers the inner
  // 0.65, so a strip of paint is left on either side.
  if (shapes.IsFar()) {
    const float reach = hinge + kShutterWidth;
    return shapes.AddPanel({-reach, 0}, {reach, size.y}, kPaneZ / 4, paint);
  }
  constexpr float kStile = 0.065f;
  // On the left, `side` makes the first corner's x the larger one (-0.66 before -1.03 for a window
  // 1.1 wide), so AddBox and AddPanel have to take corners in either order here.
  for (const float side : {-1.0f, 1.0f}) {
    shapes.AddBox({side * hinge, 0, 0}, {side * (hinge + kShutterWidth), size.y, 0.05f}, paint,
                  shapes.IsNear() ? kFront | kSides : kFront);
    if (!shapes.IsNear()) continue;
    shapes.AddPanel({side * (hinge + kStile), 0.1f},
                    {side * (hinge + kShutterWidth - kStile), size.y - 0.1f}, 0.056f,
                    paint.Shaded(0.8f));
  }
}

void AddFlowerBox(ShapeBuilder& shapes, float width, Color flowers) {
  constexpr Surface kBox{.color = Rgb(0x8A5A3A), .occlusion = Occlusion::None};
  shapes.AddBox({-width / 2, -0.33f, 0}, {width / 2, -0.1f, 0.28f}, kBox, kMounted);
  for (const float x : BayMiddles(-width / 2, width / 2, 0.25f)) {
    AddFloweringSprig(shapes, {x, -0.03f, 0.24f}, flowers);
  }
}

void AddPorchRail(SceneryBuilder& scenery, float fromX, float toX, float floor, float z) {
  // A gap this short gets neither rail nor solid. For longer ones the solid is added before the
  // far level returns, so that the rail blocks the way whether or not it is drawn.
  if (toX - fromX < 0.6f) return;
  const float top = floor + 0.88f;
  scenery.AddSolid({fromX, floor, z - 0.05f}, {toX, top, z + 0.05f});
  if (scenery.IsFar()) return;
  scenery.AddBox({fromX, top - 0.08f, z - 0.05f}, {toX, top, z + 0.05f}, kTrim,
                 kFront | kBack | kTop);
  for (const float x : BayMiddles(fromX, toX, scenery.IsNear() ? 0.24f : 0.4f)) {
    scenery.AddBox({x - 0.03f, floor, z - 0.025f}, {x + 0.03f, top - 0.08f, z + 0.025f}, kTrim,
                   scenery.IsNear() ? kAround : kFront);
  }
}

void AddPorchPost(SceneryBuilder& scenery, Vec3 foot, float height) {
  // The frame is never read, but it has to be held to the end: the boxes below are given about the
  // foot of the post.
  const auto atFoot = scenery.At(foot);
  scenery.AddSolidBox({-0.08f, 0, -0.08f}, {0.08f, height, 0.08f}, kTrim,
                      scenery.IsFar() ? kFront : kAround);
  if (scenery.IsNear())
    scenery.AddBox({-0.12f, 0, -0.12f}, {0.12f, 0.25f, 0.12f}, kTrim, kStanding);
}

void AddPorchRoof(SceneryBuilder& scenery, const Porch& porch, float beamTop) {
  if (porch.isGabled) {
    const auto overDeck = scenery.At({(porch.fromX + porch.toX) / 2, 0, porch.depth / 2 - 0.1f});
    return AddGableRoof(scenery, {.size = {porch.toX - porch.fromX, porch.depth},
                                  .eaves = beamTop,
                                  .rise = 0.9f,
                                  .wall = kTrim,
                                  .tiles = porch.roof,
                                  .overhang = 0.3f});
  }
  constexpr float kPitch = 17;
  // `slope` is the length along the tilted roof that covers the porch's depth and 0.45 beyond it,
  // and `atWall` is the height at which it must start to come down to `beamTop` just at the deck's
  // edge. For a depth of 2 that is 2.45 / cos 17° = 2.56 long, starting 0.61 above the beam.
  const float slope = (porch.depth + 0.45f) / std::cos(glm::radians(kPitch));
  const float atWall = beamTop + porch.depth * std::tan(glm::radians(kPitch));
  const auto sloping = scenery.Turned({kPitch, 0, 0}, {0, atWall, 0});
  const Vec3 from(porch.fromX - 0.2f, -0.08f, 0);
  const Vec3 to(porch.toX + 0.2f, 0.09f, slope);
  // The top face is left out because the tiles are laid over it, at the same height `to.y`.
  scenery.AddBox(from, to, kTrim.With(Occlusion::CastsAndReceives), kFront | kSides | kBottom);
  // The tiles' rows climb towards +z, so they are laid from the other way round.
  const auto fromWall = scenery.At({}, 180);
  // The half turn negates x and z, so the negated corners cover the same area as the box beneath.
  // This frame is nested in `sloping`, which must still be held for the tiles to tilt with the
  // roof.
  scenery.AddFloor({-from.x, 0}, {-to.x, -slope}, to.y, porch.roof);
}

}  // namespace

ShapeBuilder::Frame OnWall(ShapeBuilder& shapes, Vec2 size, Side side) {
  // The yaw comes straight from the order of the enum: Front 0, Right 90, Back 180, Left 270.
  // Reordering Side would send parts to the wrong walls.
  const float yaw = 90.0f * static_cast<int>(side);
  // Taking the wall's own width from the sum leaves the building's extent across it. For a `size`
  // of (10, 8), the right wall is 8 wide and the depth is 10, so the frame moves out by 5.
  const float depth = size.x + size.y - WallWidth(size, side);
  return shapes.At(FromYaw(yaw) * kForward * (depth / 2), yaw);
}

float WallWidth(Vec2 size, Side side) {
  return side == Side::Front || side == Side::Back ? size.x : size.y;
}

// Cuts the wall into a grid along the openings' edges and draws the cells that lie in no opening.
// A wall from (0, 0) to (4, 3) with a hole from (1, 1) to (2, 2) has columns at 0, 1, 2, 4 and
// rows at 0, 1, 2, 3: nine cells, of which eight are drawn. In the wall and in each opening,
// `from` must not exceed `to`, as glm::clamp needs ordered bounds.
void AddWall(ShapeBuilder& shapes, Vec2 from, Vec2 to, const Surface& surface,
             const std::vector<WallOpening>& openings, float revealDepth) {
  // Cutting right across at every opening's edges leaves no vertex in the middle of an edge.
  std::array<std::set<float>, 2> cuts{{{from.x, to.x}, {from.y, to.y}}};
  for (const WallOpening& opening : openings) {
    for (const Vec2& corner : {opening.from, opening.to}) {
      // An opening that passes the edge of the wall is cut off there, so no cell lies outside the
      // wall. Edges shared by several openings, such as a common sill height, fall together in the
      // set.
      const Vec2 onWall = glm::clamp(corner, from, to);
      cuts[0].insert(onWall.x);
      cuts[1].insert(onWall.y);
    }
    if (shapes.IsNear()) AddReveal(shapes, opening, revealDepth, kTrim);
  }
  const std::vector<float> columns(cuts[0].begin(), cuts[0].end());
  const std::vector<float> rows(cuts[1].begin(), cuts[1].end());
  for (size_t column = 1; column < columns.size(); ++column) {
    for (size_t row = 1; row < rows.size(); ++row) {
      const Vec2 low(columns[column - 1], rows[row - 1]);
      const Vec2 high(columns[column], rows[row]);
      const Vec2 middle = (low + high) / 2.0f;
      // Testing the middle is enough: the cuts follow the openings' edges, so a cell is wholly
      // inside an opening or wholly outside it. The exact comparison works because clamp returns a
      // point within the bounds unchanged.
      const bool isOpen = std::ranges::any_of(openings, [&](const WallOpening& opening) {
        return glm::clamp(middle, opening.from, opening.to) == middle;
      });
      if (!isOpen) shapes.AddPanel(low, high, 0, surface, kWallCell);
    }
  }
}

void AddCornerBoards(ShapeBuilder& shapes, Vec2 size, float bottom, float top) {
  if (shapes.IsFar()) return;
  for (const float x : {-size.x / 2, size.x / 2}) {
    for (const float z : {-size.y / 2, size.y / 2}) {
      shapes.AddBox({x - 0.1f, bottom, z - 0.1f}, {x + 0.1f, top, z + 0.1f}, kTrim, kAround);
    }
  }
}

void AddWalledBox(SceneryBuilder& scenery, Vec2 size, float height, const Surface& wall) {
  const Vec2 half = size / 2.0f;
  // The plinth stands 0.05 out from the walls. The solid takes this wider footprint for its full
  // height, while the opaque core and the map mark keep to the walls' own size.
  const Vec2 base = half + 0.05f;
  scenery.AddBox({-half.x, kPlinthHeight, -half.y}, {half.x, height, half.y}, wall, kAround,
                 kWallCell);
  scenery.AddBox({-base.x, 0, -base.y}, {base.x, kPlinthHeight, base.y}, palette::kPlinth,
                 scenery.IsFar() ? kAround : kStanding);
  AddCornerBoards(scenery, size, kPlinthHeight, height);
  scenery.AddSolid({-base.x, 0, -base.y}, {base.x, height, base.y});
  scenery.AddOpaqueCore(size, height);
  scenery.AddMapMark(MapMark::Kind::Building, -half, half, wall.color);
}

void AddPane(ShapeBuilder& shapes, Vec2 from, Vec2 to, float z, bool isLit) {
  const Color low = isLit ? Rgb(0xFFD488) : Rgb(0x2C4466);
  const Color high = isLit ? Rgb(0xD8904A) : Rgb(0x6F9FC6);
  // The lower left corner picks where the pane's strip of the texture starts, so that panes in
  // different places need not show the same streaks. The strip is then 0.5 wide and 0.6 high,
  // whatever the pane's size.
  const float streaksFrom = ChanceAt(shapes, {from, 0});
  const auto corner = [&](Vec2 share) {
    return Corner{.position = {glm::mix(from, to, share), z},
                  .surface = {.color = glm::mix(low, high, share.y),
                              .detail = Detail::Pane,
                              .glow = isLit ? 0.5f : 0.3f,
                              .occlusion = Occlusion::None},
                  .uv = Vec2(streaksFrom + share.x * 0.5f, share.y * 0.6f)};
  };
  shapes.AddQuad(corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1}));
}

// Works from the back of the window to the front and leaves early when few triangles are wanted.
// Far or plain windows with a pane end after the backing panel, without surround, curtains or
// flowers, though a plain one still gets glazing bars when near. Shutters come before that exit
// and so appear at any level. An opening without a pane goes straight on to the surround.
void AddWindow(ShapeBuilder& shapes, Vec2 sill, const WindowStyle& style) {
  const auto atSill = shapes.At({sill, 0});
  const Surface frame = style.frame.With(Occlusion::None);
  const Vec2 topRight(style.size.x / 2, style.size.y);
  if (style.shutters) AddShutters(shapes, style.size, *style.shutters);
  if (style.hasPane) {
    AddPane(shapes, {-topRight.x, 0}, topRight, kPaneZ, ChanceAt(shapes, {}) < kLitWindowShare);
    if (shapes.IsFar() || style.isPlain) {
      // The panel lies behind the glass and stands in for the surround, showing 0.1 at the sides
      // and 0.14 above and below.
      const Vec2 border(0.1f, 0.14f);
      shapes.AddPanel(Vec2(-topRight.x, 0) - border, topRight + border, kPaneZ / 2, frame);
      if (shapes.IsNear()) AddGlazingBars(shapes, style.size, frame);
      return;
    }
    AddGlazingBars(shapes, style.size, frame);
    // Question 1 keeps this draw apart from the one that lights the window. With the same draw, a
    // lit window (below 0.1) would always have curtains too (below 0.7).
    if (shapes.IsNear() && ChanceAt(shapes, {}, 1) < kCurtainShare) AddCurtains(shapes, style.size);
  }
  AddWindowSurround(shapes, style, frame);
  if (style.flowers && shapes.IsNear()) AddFlowerBox(shapes, style.size.x, *style.flowers);
}

void AddDoorFrame(ShapeBuilder& shapes, Vec2 foot, Vec2 size, const Surface& frame) {
  constexpr float kWidth = 0.14f;
  constexpr float kDepth = 0.08f;
  const auto atFoot = shapes.At({foot, 0});
  const float half = size.x / 2;
  for (const float side : {-1.0f, 1.0f}) {
    shapes.AddBox({side * half, 0, 0}, {side * (half + kWidth), size.y, kDepth}, frame,
                  shapes.IsNear() ? kFront | kSides : kFront);
  }
  shapes.AddBox({-half - kWidth, size.y, 0}, {half + kWidth, size.y + kWidth, kDepth}, frame,
                shapes.IsNear() ? kMounted : kFront);
}

void AddDoor(ShapeBuilder& shapes, Vec2 foot, Color color) {
  constexpr Vec2 kSize{0.96f, 2.1f};
  constexpr Surface kBrass{.color = Rgb(0xFFCF50), .occlusion = Occlusion::None};
  const Surface paint{.color = color, .occlusion = Occlusion::None};
  // Called before `atFoot` is taken, because AddDoorFrame moves to `foot` itself. Inside that
  // frame the offset would count twice.
  AddDoorFrame(shapes, foot, kSize);
  const auto atFoot = shapes.At({foot, 0});
  shapes.AddPanel({-kSize.x / 2, 0}, {kSize.x / 2, kSize.y}, 0.055f, paint);
  // The layers step forward from the door at 0.055 through the panels at 0.065 and the glass at
  // 0.07 to the knob at 0.09, just ahead of the frame's face at 0.08.
  AddPane(shapes, {-0.3f, 1.3f}, {0.3f, 1.9f}, 0.07f, true);
  if (!shapes.IsNear()) return;
  for (const float side : {-1.0f, 1.0f}) {
    shapes.AddPanel({side * 0.04f, 0.2f}, {side * 0.34f, 1.05f}, 0.065f, paint.Shaded(0.8f));
  }
  shapes.AddDisc({0.39f, 1.08f, 0.09f}, Vec2(0.04f), kBrass, 6);
}

void AddGarageDoor(ShapeBuilder& shapes, Vec2 foot, Vec2 size, Color color) {
  AddDoorFrame(shapes, foot, size);
  // No frame is held here, so `foot` is added to both corners by hand.
  shapes.AddPanel(foot - Vec2(size.x / 2, 0), foot + Vec2(size.x / 2, size.y), 0.065f,
                  {.color = color, .detail = Detail::Siding, .occlusion = Occlusion::Receives});
}

void AddBalcony(ShapeBuilder& shapes, Vec2 floor, float width) {
  if (shapes.IsFar()) return;
  constexpr float kDepth = 0.62f;
  constexpr float kRailHeight = 0.85f;
  const auto atFloor = shapes.At({floor, 0});
  const float half = width / 2;
  shapes.AddBox({-half, -0.15f, 0}, {half, 0, kDepth + 0.03f}, kTrim,
                shapes.IsNear() ? kMounted : kFront | kBottom);
  shapes.AddBox({-half, kRailHeight - 0.05f, kDepth - 0.04f}, {half, kRailHeight, kDepth}, kIron,
                kFront | kBottom);
  for (const float x : BayMiddles(-half, half, shapes.IsNear() ? 0.2f : 0.33f)) {
    shapes.AddPanel({x - 0.022f, 0}, {x + 0.022f, kRailHeight}, kDepth - 0.01f, kIron);
  }
  if (!shapes.IsNear()) return;
  // The right-hand start is moved in by the rail's thickness of 0.04, so that both side rails and
  // corner posts stay within `width`.
  for (const float x : {-half, half - 0.04f}) {
    shapes.AddBox({x, kRailHeight - 0.05f, 0}, {x + 0.04f, kRailHeight, kDepth}, kIron, kSides);
    shapes.AddBox({x, 0, kDepth - 0.04f}, {x + 0.04f, kRailHeight, kDepth}, kIron, kFront | kSides);
  }
}

void AddStringCourse(ShapeBuilder& shapes, float fromX, float toX, float y) {
  shapes.AddBox({fromX, y, 0}, {toX, y + 0.15f, 0.07f}, kTrim.Shaded(0.93f),
                shapes.IsFar() ? kFront : kFront | kBottom);
}

void AddCornice(ShapeBuilder& shapes, float fromX, float toX, float y) {
  const Surface ledge = kTrim.With(Occlusion::CastsAndReceives);
  shapes.AddBox({fromX, y - 0.25f, 0}, {toX, y + 0.1f, 0.18f}, kTrim.Shaded(0.95f),
                shapes.IsFar() ? kFront : kFront | kSides | kBottom);
  // The ledge starts 0.3 behind the wall's face to cover the top of the wall. The brackets below
  // fill the corner under it, from the face of the band at 0.18 to 0.42, and stop 0.08 short of
  // its edge.
  shapes.AddBox({fromX - 0.15f, y + 0.1f, -0.3f}, {toX + 0.15f, y + 0.32f, 0.5f}, ledge);
  if (shapes.IsFar()) return;
  for (const float x : BayMiddles(fromX, toX, 0.9f)) {
    shapes.AddBox({x - 0.1f, y - 0.18f, 0.18f}, {x + 0.1f, y + 0.1f, 0.42f}, kTrim,
                  shapes.IsNear() ? kFront | kSides | kBottom : kFront);
  }
}

void AddSteps(SceneryBuilder& scenery, Vec3 top, float width) {
  constexpr float kRiser = 0.16f;
  constexpr float kTread = 0.32f;
  // Rounding up keeps the real rise at or below kRiser. For a top at 0.45 the count is 3 and the
  // rise 0.15; the loop builds two boxes, 0.30 and 0.15 high, since the last rise leads onto the
  // floor itself. A top no higher than 0.16 gets no steps.
  const int count = static_cast<int>(std::ceil(top.y / kRiser));
  for (int step = 1; step < count; ++step) {
    scenery.AddSolidBox({top.x - width / 2, 0, top.z + kTread * (step - 1)},
                        {top.x + width / 2, top.y * (count - step) / count, top.z + kTread * step},
                        palette::kStone, scenery.IsFar() ? kFront : kFront | kSides | kTop);
  }
}

void AddPorch(SceneryBuilder& scenery, const Porch& porch) {
  constexpr Surface kDeck{.color = Rgb(0xC9A47A)};
  constexpr float kDeckThickness = 0.09f;
  constexpr float kHeadroom = 2.3f;
  constexpr float kStepsWidth = 1.6f;
  const float floor = porch.floorHeight;
  // A floor lower than the deck's thickness would put the underside below the ground; it is held
  // at 0.
  const float deckBottom = std::max(floor - kDeckThickness, 0.0f);
  scenery.AddBox({porch.fromX, 0, 0}, {porch.toX, deckBottom, porch.depth - 0.06f},
                 palette::kPlinth, kFront | kSides);
  scenery.AddBox({porch.fromX - 0.04f, deckBottom, 0}, {porch.toX + 0.04f, floor, porch.depth},
                 kDeck, kFront | kSides | kTop);
  scenery.AddDeck({porch.fromX, 0, 0}, {porch.toX, floor, porch.depth});
  AddSteps(scenery, {porch.stepsX, floor, porch.depth}, kStepsWidth);

  const float postZ = porch.depth - 0.16f;
  const float beamBottom = floor + kHeadroom;
  scenery.AddBox({porch.fromX, beamBottom, postZ - 0.1f},
                 {porch.toX, beamBottom + 0.2f, postZ + 0.1f}, kTrim, kAround | kBottom);
  // Handles both ends with one body, `way` pointing inwards. For a porch from -3 to 3 with steps
  // at 0, the left corner post stands at -2.88 and the post beside the steps at -0.9, with a rail
  // between them. Where less than 0.9 is left, there is only the corner post and no rail.
  for (const auto& [end, way] : {std::pair{porch.fromX, 1.0f}, std::pair{porch.toX, -1.0f}}) {
    const float cornerX = end + way * 0.12f;
    const float besideSteps = porch.stepsX - way * (kStepsWidth / 2 + 0.1f);
    AddPorchPost(scenery, {cornerX, floor, postZ}, kHeadroom);
    if ((besideSteps - cornerX) * way < 0.9f) continue;
    AddPorchPost(scenery, {besideSteps, floor, postZ}, kHeadroom);
    // At the right end the corner has the larger x, and AddPorchRail would take the negative
    // length for a gap too short to fill, hence the min and max.
    AddPorchRail(scenery, std::min(cornerX, besideSteps), std::max(cornerX, besideSteps), floor,
                 postZ);
  }
  AddPorchRoof(scenery, porch, beamBottom + 0.2f);
}

}  // namespace morvane
