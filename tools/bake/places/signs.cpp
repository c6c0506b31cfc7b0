// Signs and emblems: what tells one place from another.

#include "bake/places/piece.h"
#include "scenes/models/lettering.h"
#include "scenes/models/outdoors/palette.h"

namespace morvane {
namespace {

/// "text" is one line, or a list whose first line is the largest.
void AddLines(ShapeBuilder& shapes, const DataNode& text, const Area& space, float z,
              Color colour) {
  constexpr float kSmallPrint = 0.45f;
  const std::vector<DataNode> lines = text.IsList() ? text.Items() : std::vector{text};
  // Chosen so that the lines fill the space exactly: three lines in a height of 0.95 give 0.95 /
  // 1.9 = 0.5 for the first and 0.225 for the other two.
  const float unit = space.Size().y / (1 + kSmallPrint * (lines.size() - 1));
  float top = space.max.y;
  for (const DataNode& line : lines) {
    const float height = &line == &lines.front() ? unit : unit * kSmallPrint;
    // Lines are centred on x = 0, so `space` has to be centred there too.
    AddLettering(shapes, line.As<std::string>(), {0, top - height / 2, z}, {space.Size().x, height},
                 {.color = colour, .glow = 0.35f});
    top -= height;
  }
}

/// Tints: board, letters, border.
void MakeSign(Workshop& workshop, Piece& sign) {
  // A sign 1.05 tall gets a border of 0.0735; from about 1.43 upwards it stays at 0.1.
  const float border = std::min(sign.size.y * 0.07f, 0.1f);
  const Area board = Area{sign.Low(), sign.High()}.Grown(-border);
  // The paint lies one step in front of the box and the letters two, since surfaces at the same
  // depth would flicker. Outdoors, where signs are seen from further off, the step is larger.
  const float step = workshop.IsIndoors() ? 0.004f : 0.02f;
  Surface paint = sign.tints[0].With(Occlusion::None);
  paint.glow = 0.12f;
  Surface rim = sign.tints[2].With(Occlusion::Casts);
  rim.glow = paint.glow;
  workshop.shapes.AddBox(sign.Low(), sign.High(), rim);
  workshop.shapes.AddPanel(board.min, board.max, sign.High().z + step, paint);
  AddLines(workshop.shapes, sign.entry["text"],
           {board.min + Vec2(2 * border, 0), board.max - Vec2(2 * border, 0)},
           sign.High().z + 2 * step, sign.tints[1].color);
}

/// A sign, lettered on both sides, on two posts that are "height" tall in all. Tints as a sign's.
void MakeStandingSign(Workshop& workshop, Piece& sign) {
  constexpr float kBoardShape = 0.5f;
  const float post = sign.size.z * 0.6f;
  // Each post stands just outside the board, its inner side touching the board's edge, and rises a
  // little above it.
  for (const float x : {sign.Low().x - post, sign.High().x + post}) {
    const Bounds upright{{x - post, 0, -post}, {x + post, sign.size.y + post, post}};
    workshop.shapes.AddBox(upright.min, upright.max, sign.tints[2], faces::kStanding);
    if (sign.entry.Or("solid", true)) workshop.shapes.AddSolid(upright.min, upright.max);
  }
  // A copy, because MakeSign takes its measurements from the piece. The default size gives a board
  // 1.2 by 0.6 and 0.04 thick, with its lower edge at 1.5 - 0.6 = 0.9.
  Piece board = sign;
  board.size = {sign.size.x, sign.size.x * kBoardShape, sign.size.z / 2};
  // Two signs of half the thickness stand back to back, each moved out by half its own depth so
  // that their backs meet in the middle.
  for (const float yaw : {0, 180}) {
    const auto side = workshop.shapes.At(
        FromYaw(yaw) * Vec3(0, sign.size.y - board.size.y, board.size.z / 2), yaw);
    MakeSign(workshop, board);
  }
}

/// Painted straight on to a wall.
void MakeLettering(Workshop& workshop, Piece& letters) {
  AddLines(workshop.shapes, letters.entry["text"], {letters.Low(), letters.High()},
           letters.High().z, letters.tints[0].color);
}

/// The pawnbroker's three golden balls, on a bracket.
void MakeGoldenBalls(Workshop& workshop, Piece& emblem) {
  constexpr float kRadius = 0.27f;
  const Surface gold{.color = emblem.tints[0].color, .glow = 0.25f, .occlusion = Occlusion::None};
  const float arm = emblem.size.y;
  SceneryBuilder& shapes = workshop.shapes;
  shapes.AddBox({-0.04f, arm - 0.08f, emblem.Low().z}, {0.04f, arm, emblem.High().z},
                palette::kIron);
  for (const int ball : {-1, 0, 1}) {
    // The middle ball hangs lowest, its underside at the piece's foot, and the outer two hang one
    // diameter higher.
    const Vec3 centre(0, ball == 0 ? kRadius : 3 * kRadius, 0.2f + ball * 0.5f);
    shapes.AddBall(centre, Vec3(kRadius), gold, shapes.ByLod(12, 8, 5), shapes.ByLod(7, 5, 3));
    shapes.AddTube({{centre, 0.015f}, {{0, arm, centre.z}, 0.015f}}, palette::kIron, 4);
  }
}

/// Rings of colour, one for each tint from the rim inwards: a disc, a badge, a target.
void MakeRoundel(Workshop& workshop, Piece& roundel) {
  const int rings = static_cast<int>(roundel.tints.size());
  const float radius = roundel.size.x / 2;
  // The disc is made twice, once for each side, and raised by its radius so that its rim rests on
  // the piece's foot.
  for (const float yaw : {0, 180}) {
    const auto side = workshop.shapes.At(kUp * radius, yaw);
    for (int ring = 0; ring < rings; ++ring) {
      const Surface paint{
          .color = roundel.tints[ring].color, .glow = 0.25f, .occlusion = Occlusion::None};
      // Each ring is a whole disc, smaller and slightly further forward than the one before, which
      // shows only around its edge. With three tints and a radius of 0.8 the discs measure 0.8,
      // 0.53 and 0.27.
      workshop.shapes.AddDisc(kForward * (0.012f * ring), Vec2(radius * (rings - ring) / rings),
                              paint, workshop.shapes.ByLod(24, 16, 10));
    }
  }
}

/// On a pole. Each tint is a stripe.
void MakeFlag(Workshop& workshop, Piece& flag) {
  constexpr int kRipples = 5;
  SceneryBuilder& shapes = workshop.shapes;
  shapes.AddTube({{{}, 0.07f}, {kUp * flag.size.y, 0.04f}}, palette::kTrim, 6);
  shapes.AddBall(kUp * flag.size.y, Vec3(0.1f), {Rgb(0xF2BC3A)}, 6, 4);
  shapes.AddSolid({-0.07f, 0, -0.07f}, {0.07f, flag.size.y, 0.07f});
  // The cloth is 0.6 times as high as it is long, shared among the stripes: 1.9 long with two
  // tints gives 0.57 each. The default tint keeps the divisor from being 0.
  const float stripeHeight = flag.size.x * 0.6f / flag.tints.size();
  // A corner of the cloth's grid. `fly` runs from 0 at the pole to 1 at the free end, which droops
  // by 0.25, and odd columns come forward by 0.16 to make the ripples.
  const auto point = [&](int ripple, int stripe) {
    const float fly = static_cast<float>(ripple) / kRipples;
    return Vec3(-fly * flag.size.x, flag.size.y - 0.15f - stripe * stripeHeight - 0.25f * fly * fly,
                ripple % 2 * 0.16f);
  };
  for (int stripe = 0; stripe < std::ssize(flag.tints); ++stripe) {
    for (int ripple = 0; ripple < kRipples; ++ripple) {
      // The cloth has no thickness, so each patch is added once for either side.
      for (const Vec3& facing : {kForward, -kForward}) {
        shapes.AddPolygon({point(ripple, stripe), point(ripple + 1, stripe),
                           point(ripple + 1, stripe + 1), point(ripple, stripe + 1)},
                          facing, flag.tints[stripe].With(Occlusion::None));
      }
    }
  }
}

}  // namespace

Makers SignMakers() {
  // Each kind lists its function, size and tints. A maker that indexes its tints must list at
  // least that many here, as MakeSign does with three.
  return {
      {"sign", {MakeSign, {6, 1.05f, 0.24f}, {"wine", "gold", "gold"}}},
      {"standing sign", {MakeStandingSign, {1.2f, 1.5f, 0.08f}, {"pine", "trim", "trim"}}},
      {"lettering", {MakeLettering, {4, 1, 0.04f}, {"trim"}}},
      {"golden balls", {MakeGoldenBalls, {0.5f, 1.5f, 2}, {"gold"}}},
      {"roundel", {MakeRoundel, {1.6f, 1.6f, 0.2f}, {"gold"}}},
      {"flag", {MakeFlag, {1.9f, 8, 0.2f}, {"blue"}}},
  };
}

}  // namespace morvane
