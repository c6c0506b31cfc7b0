/*
 * Assembles a shop's face in the frame of its wall, where z = 0 is the wall's face and +z points
 * to the street. `AddShopFront` derives every position from the width: pilasters at the ends, the
 * display on the left, the door on the right, then the sign with the awning below it. Distant
 * shops swap the recessed display for a flat lit panel and the striped awning for one plain sheet.
 */
#include "scenes/models/outdoors/shop_front.h"

#include "scenes/models/lettering.h"
#include "scenes/models/outdoors/facade.h"

namespace morvane {
namespace {

using namespace faces;
using palette::kTrim;

constexpr float kDisplayDepth = 0.8f;
constexpr float kDisplayBottom = 0.65f;
constexpr float kDisplayTop = 2.95f;
constexpr float kFasciaTop = kShopFrontHeight - 0.2f;
constexpr float kPilasterWidth = 0.5f;
constexpr float kDoorwayWidth = 1.6f;

/// (z, y) of the canvas from the wall to its hem.
constexpr std::array<Vec2, 4> kAwningProfile{
    {{0.1f, 0}, {0.75f, -0.22f}, {1.25f, -0.58f}, {1.27f, -0.76f}}};

Vec3 OnAwning(float x, int step) {
  // The profile holds (z, y), hence the swap.
  return {x, kAwningProfile[step].y, kAwningProfile[step].x};
}

void AddAwningStripe(ShapeBuilder& shapes, float fromX, float toX, const Surface& canvas) {
  // Away from the viewer the fold at step 1 is dropped, which leaves two quads. Steps 0 and 3 must
  // stay, so that the outline keeps its reach and drop.
  const std::vector<int> folds = shapes.IsNear() ? std::vector{0, 1, 2, 3} : std::vector{0, 2, 3};
  for (size_t fold = 1; fold < folds.size(); ++fold) {
    shapes.AddQuad(OnAwning(fromX, folds[fold]), OnAwning(toX, folds[fold]),
                   OnAwning(toX, folds[fold - 1]), OnAwning(fromX, folds[fold - 1]), canvas);
  }
  if (!shapes.IsNear()) return;
  // One flat sheet serves as the underside. Its corners run the opposite way round to those above,
  // so that it faces down.
  shapes.AddQuad(OnAwning(fromX, 0), OnAwning(toX, 0), OnAwning(toX, 2), OnAwning(fromX, 2),
                 canvas.Shaded(0.8f));
  const float quarter = (toX - fromX) / 4;
  const Vec3 scallop = kUp * 0.1f;
  shapes.AddPolygon({OnAwning(fromX, 3), OnAwning(fromX + quarter, 3) - scallop,
                     OnAwning(toX - quarter, 3) - scallop, OnAwning(toX, 3)},
                    kForward, canvas);
}

/// The back of a display, brightest under the lamps at its top.
void AddLitBackdrop(ShapeBuilder& shapes, Vec2 low, Vec2 high, float z, const Surface& lining) {
  const auto corner = [&](float x, float y) {
    // The shade is set per corner, so it blends from 0.7 at the bottom to 1.35 at the top.
    return Corner{{x, y, z}, kForward, lining.Shaded(y > low.y ? 1.35f : 0.7f)};
  };
  shapes.AddQuad(corner(low.x, low.y), corner(high.x, low.y), corner(high.x, high.y),
                 corner(low.x, high.y));
}

void AddDisplay(ShapeBuilder& shapes, float fromX, float toX, const Surface& paint, Wares wares) {
  constexpr Surface kLining{.color = Rgb(0xB88C5C), .glow = 0.42f, .occlusion = Occlusion::None};
  constexpr Surface kGlass{.color = Rgb(0x88B8D8, 0.1f), .gloss = 0.5f, .shading = Shading::Glass};
  const Vec2 low(fromX, kDisplayBottom);
  const Vec2 high(toX, kDisplayTop);
  shapes.AddBox({fromX, 0, -kDisplayDepth}, {toX, kDisplayBottom, 0.05f}, paint.Shaded(0.85f),
                kFront | kTop | faces::kRight);
  // The flat backdrop moves forward to the wall's face, as there is no recess to look into.
  if (shapes.IsFar()) return AddLitBackdrop(shapes, low, high, 0, kLining);

  AddLitBackdrop(shapes, low, high, -kDisplayDepth, kLining);
  // A box without width: a single face that looks into the display. It stops at -0.06, where the
  // side of the pilaster takes over.
  shapes.AddBox({low, -kDisplayDepth}, {fromX, high.y, -0.06f}, kLining.Shaded(0.8f),
                faces::kRight);
  shapes.AddBox({toX, low.y, -kDisplayDepth}, {high, 0}, kLining.Shaded(0.8f), kLeft);
  {
    // Lifts the wares onto the display's floor; the block ends the lift before the bars are added.
    const auto onFloor = shapes.At(kUp * kDisplayBottom);
    AddWares(shapes, wares, fromX, toX, kDisplayDepth);
  }
  const std::vector<float> bays = BayMiddles(fromX, toX, 2.2f);
  for (const float middle : bays) {
    // The right edge of the bay. A display from -3.5 to 1.9 has two bays of 2.7, with bars that
    // end at -0.8 and 1.9; the pilaster closes the left end.
    const float x = middle + (toX - fromX) / bays.size() / 2;
    shapes.AddBox({x - 0.1f, low.y, -0.05f}, {x, high.y, 0.05f}, paint, kFront | kSides);
  }
  if (shapes.IsNear()) shapes.AddPanel(low, high, 0, kGlass);
}

}  // namespace

void AddSign(ShapeBuilder& shapes, Vec2 centre, const Sign& sign) {
  constexpr float kDepth = 0.28f;
  const float border = sign.height * 0.09f;
  // Allows half the height per `char` plus one height of margin: six letters at 0.92 ask for 3.68.
  // A character of several bytes counts more than once.
  const float wanted = sign.height * (0.5f * sign.text.size() + 1);
  const Vec2 size(std::min(wanted, sign.maxWidth), sign.height);
  const Vec2 inner = size - 2 * border;
  shapes.AddBevelledBox({centre, kDepth / 2}, {size, kDepth}, 0.06f, kTrim.Colored(sign.border));
  // Board and letters stand 0.015 and 0.035 in front of the box, so that the three layers stay
  // apart.
  shapes.AddPanel(centre - inner / 2.0f, centre + inner / 2.0f, kDepth + 0.015f,
                  {.color = sign.board, .glow = 0.08f, .occlusion = Occlusion::None});
  AddLettering(shapes, sign.text, {centre, kDepth + 0.035f}, {inner.x - 3 * border, inner.y},
               {.color = sign.letters, .glow = 0.35f});
}

void AddAwning(SceneryBuilder& shapes, float fromX, float toX, float top, Color color) {
  const auto atTop = shapes.At(kUp * top);
  shapes.AddCameraScreen({fromX, kAwningProfile.back().y, 0}, {toX, 0, kAwningProfile.back().x});
  const Surface canvas{.color = color, .glow = 0.05f, .occlusion = Occlusion::Casts};
  if (shapes.IsFar()) {
    // A blend with nearly half trim approximates the stripes seen from afar.
    return AddAwningStripe(shapes, fromX, toX, canvas.Colored(glm::mix(color, kTrim.color, 0.45f)));
  }
  // Setting the lowest bit makes the count odd, so both outer stripes have the awning's own
  // colour: 6.5 m gives 14, then 15. It also rules out a count of zero.
  const int stripeCount = static_cast<int>((toX - fromX) / 0.45f) | 1;
  const float stripeWidth = (toX - fromX) / stripeCount;
  for (int stripe = 0; stripe < stripeCount; ++stripe) {
    AddAwningStripe(shapes, fromX + stripe * stripeWidth, fromX + (stripe + 1) * stripeWidth,
                    stripe % 2 ? canvas.Colored(kTrim.color) : canvas);
  }
  for (const float x : {fromX, toX}) {
    const Vec3 onWall(x, kAwningProfile[2].y, kAwningProfile[0].x);
    for (const float side : {-1.0f, 1.0f}) {
      // Each end is added twice, facing either way, since it can be seen from outside and from
      // under the canvas.
      shapes.AddPolygon({OnAwning(x, 0), OnAwning(x, 1), OnAwning(x, 2), onWall}, {side, 0, 0},
                        canvas);
    }
  }
}

void AddShopFront(SceneryBuilder& shapes, float width, const ShopFront& shop) {
  const Surface paint{.color = shop.paint};
  const float half = width / 2;
  const float inner = half - kPilasterWidth;
  for (const float side : {-1.0f, 1.0f}) {
    shapes.AddBox({side * inner, 0, -0.06f}, {side * half, kFasciaTop, 0.14f}, paint,
                  kFront | kSides);
    if (!shapes.IsNear()) continue;
    // The base ends 2 mm short of the pilaster's outer side, so that their faces do not coincide.
    shapes.AddBox({side * (inner - 0.03f), 0, -0.05f}, {side * (half - 0.002f), 0.5f, 0.2f},
                  paint.Shaded(0.8f), kFront | kSides | kTop);
  }
  shapes.AddBox({-inner, kDisplayTop, -kDisplayDepth}, {inner, kFasciaTop, 0.06f}, paint,
                kFront | kBottom);
  shapes.AddBox({-half, kFasciaTop, 0}, {half, kShopFrontHeight, 0.3f}, kTrim.Shaded(0.95f),
                shapes.IsFar() ? kFront | kBottom : kMounted);

  // For a width of 8, `inner` is 3.5 and the doorway runs from 1.9 to 3.5. The width must exceed
  // 2.6, or nothing is left for the display.
  const float doorway = inner - kDoorwayWidth;
  AddDisplay(shapes, -inner, doorway, paint, shop.wares);
  const Surface door = paint.Shaded(0.8f).With(Occlusion::None);
  shapes.AddPanel({doorway, 0}, {inner, kDisplayTop}, -0.05f, door);
  AddPane(shapes, {doorway + 0.35f, 0.8f}, {inner - 0.35f, 2.3f}, -0.03f);

  // At the default height the sign spans 3.39 to 4.31, which fits between the awning's top at 3.3
  // and the cornice at 4.4.
  AddSign(shapes, {0, 3.85f},
          {.text = shop.name, .board = paint.Shaded(0.7f).color, .maxWidth = 2 * inner});
  if (shop.awning) AddAwning(shapes, -inner, inner, 3.3f, *shop.awning);
}

}  // namespace morvane
