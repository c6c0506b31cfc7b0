// Rugs, pictures, books and other things that only dress a room.

#include <algorithm>
#include <array>
#include <tuple>

#include "bake/places/piece.h"
#include "platform/scene/random.h"

namespace morvane {
namespace {

/// The step between flat layers of colour.
constexpr float kLayer = 0.002f;

// For layers laid flat on something else. The boxes that the makers add keep their surface's own
// occlusion.
Surface Flush(const Surface& surface) {
  return surface.With(Occlusion::Receives);
}

// The radii run from the centre to the corners, so the diamond is twice as wide and as long as
// they are.
void AddDiamond(ShapeBuilder& shapes, Vec3 centre, Vec2 radii, const Surface& surface) {
  const Vec3 across = kRight * radii.x;
  const Vec3 along = kForward * radii.y;
  shapes.AddPolygon({centre + across, centre + along, centre - across, centre - along}, kUp,
                    Flush(surface));
}

// A rug's patterns. Each fills `field`, on the frame's floor.

void WeaveDiamonds(ShapeBuilder& shapes, const Area& field, const std::vector<Surface>& tints) {
  // The pitch is only a target: a field 2 wide holds 5.4 of them, which is cut to 5 motifs
  // standing 0.4 apart. A field narrower than one pitch gets its ground and no motifs.
  constexpr float kPitch = 0.37f;
  shapes.AddFloor(field.min, field.max, 0, Flush(tints[3]));
  const Size2 motifs = field.Size() / kPitch;
  for (int index = 0; index < motifs.x * motifs.y; ++index) {
    const Size2 cell(index % motifs.x, index / motifs.x);
    const Vec2 centre = field.min + field.Size() * (Vec2(cell) + 0.5f) / Vec2(motifs);
    // Odd and even cells take different tints, as on a chequerboard. The small diamond goes one
    // layer higher, since two faces in the same plane would flicker.
    AddDiamond(shapes, AtHeight(centre, kLayer), Vec2(0.15f), tints[(cell.x + cell.y) % 2 ? 2 : 0]);
    AddDiamond(shapes, AtHeight(centre, 2 * kLayer), Vec2(0.06f), tints[3]);
  }
}

// The diamonds are placed about the frame's origin and not the field's own centre, so the field
// has to be centred there. The shares are radii: 0.46 makes a diamond that spans 92% of the field.
void WeaveMedallion(ShapeBuilder& shapes, const Area& field, const std::vector<Surface>& tints) {
  shapes.AddFloor(field.min, field.max, 0, Flush(tints[0].Shaded(0.9f)));
  float height = 0;
  for (const auto& [share, tint] :
       {std::pair{0.46f, 3}, {0.42f, 2}, {0.26f, 1}, {0.22f, 0}, {0.08f, 3}}) {
    // Every diamond is smaller than the one before and half a layer higher, from 0.001 up to
    // 0.005, so each leaves a rim of the last in view.
    AddDiamond(shapes, kUp * (height += kLayer / 2), field.Size() * share, tints[tint]);
  }
  for (const Vec2& corner : {Vec2(-1, -1), {-1, 1}, {1, -1}, {1, 1}}) {
    // These share a height with the second diamond but cannot touch it. In shares of the field,
    // their points have x + y of at least 0.66, while the largest central diamond ends at 0.46.
    AddDiamond(shapes, AtHeight(corner * field.Size() * 0.37f, kLayer), field.Size() * 0.08f,
               tints[1]);
  }
}

void WeaveStripes(ShapeBuilder& shapes, const Area& field, const std::vector<Surface>& tints) {
  constexpr std::array kOrder{3, 2, 3, 1, 0, 1};
  constexpr float kWidth = 0.14f;
  // The extra stripe rounds the count up, so there is at least one and none is wider than kWidth.
  // A field 1.85 wide gives 13 + 1 = 14 stripes of about 0.132, which fill it exactly.
  const int stripes = static_cast<int>(field.Size().x / kWidth) + 1;
  const float width = field.Size().x / stripes;
  for (int stripe = 0; stripe < stripes; ++stripe) {
    const float left = field.min.x + stripe * width;
    shapes.AddFloor({left, field.min.y}, {left + width, field.max.y}, 0,
                    Flush(tints[kOrder[stripe % kOrder.size()]]));
  }
}

/// Tints: border, inner band, motif, ground.
void MakeRug(Workshop& workshop, Piece& rug) {
  // Lifts the whole rug two layers, so that its lowest layer does not share a plane with the
  // floor.
  const auto onFloor = workshop.shapes.At(kUp * (2 * kLayer));
  Area field{OnPlan(rug.Low()), OnPlan(rug.High())};
  // Each pass fills the ring between `field` and a smaller area, then carries on inside it. The
  // three rings take 0.09 + 0.05 + 0.06 = 0.2 from every side, and the weave gets the rest.
  for (const auto& [tint, width] : {std::pair{0, 0.09f}, {3, 0.05f}, {1, 0.06f}}) {
    const Area inner = field.Grown(-width);
    for (const Area& band : CutOut(field, {&inner, 1})) {
      workshop.shapes.AddFloor(band.min, band.max, 0, Flush(rug.tints[tint]));
    }
    field = inner;
  }
  using Weave = decltype(&WeaveDiamonds);
  const Weave weave = !rug.entry.Has("style")
                          ? WeaveDiamonds
                          : rug.entry["style"].OneOf<Weave>({{"diamonds", WeaveDiamonds},
                                                             {"medallion", WeaveMedallion},
                                                             {"stripes", WeaveStripes}});
  weave(workshop.shapes, field, rug.tints);
}

/// Lays flat shapes one over another on a picture. Coordinates run from -0.5 to 0.5.
class Canvas {
 public:
  Canvas(ShapeBuilder& shapes, Vec2 size, float depth)
      : shapes_(shapes), size_(size), depth_(depth) {}

  void Fill(std::uint32_t colour) { Shape({{-.5, -.5}, {.5, -.5}, {.5, .5}, {-.5, .5}}, colour); }

  // Every shape lies half a layer in front of the one before, so the order of calls decides what
  // covers what. Painters must therefore work from the back to the front.
  void Shape(const std::vector<Vec2>& outline, std::uint32_t colour) {
    depth_ += kLayer / 2;
    std::vector<Vec3> points;
    for (const Vec2& point : outline) points.emplace_back(point * size_, depth_);
    shapes_.AddPolygon(points, kForward, Flush({Rgb(colour)}));
  }

  void Arc(Vec2 centre, float radius, float degrees, std::uint32_t colour) {
    constexpr int kSteps = 14;
    // The radius is a share of the shorter side, and dividing by the size keeps the circle round
    // on an oblong picture. On a canvas of 0.8 by 0.4, a radius of 0.2 becomes (0.1, 0.2), which
    // is 0.08 both ways once scaled.
    const Vec2 radii = radius * std::min(size_.x, size_.y) / size_;
    std::vector<Vec2> outline;
    // The outline holds only points of the arc, so less than a full turn is closed by a straight
    // chord: 180 degrees gives a half disc with a flat base.
    for (int step = 0; step <= kSteps; ++step) {
      const float angle = glm::radians(degrees * step / kSteps);
      outline.push_back(centre + radii * Vec2(std::cos(angle), std::sin(angle)));
    }
    Shape(outline, colour);
  }

 private:
  ShapeBuilder& shapes_;
  Vec2 size_;
  float depth_;
};

// The second hill comes last because it covers part of the first one's foot.
void PaintHills(Canvas& canvas) {
  canvas.Fill(0xF2B67C);
  canvas.Arc({-0.15f, 0.14f}, 0.2f, 360, 0xFFF0C8);
  canvas.Shape({{0.5f, -0.5f}, {0.2f, 0.22f}, {-0.25f, -0.5f}}, 0xC4603F);
  canvas.Shape({{0.2f, -0.5f}, {-0.24f, -0.02f}, {-0.5f, -0.5f}}, 0x2F6470);
}

void PaintBoat(Canvas& canvas) {
  canvas.Fill(0x27566A);
  canvas.Shape({{0, -0.2f}, {0, 0.38f}, {-0.34f, -0.2f}}, 0xF6F1E6);
  canvas.Shape({{0.32f, -0.2f}, {0.04f, 0.24f}, {0.04f, -0.2f}}, 0xF0B840);
  canvas.Shape({{-0.36f, -0.24f}, {0.34f, -0.24f}, {0.24f, -0.34f}, {-0.26f, -0.34f}}, 0xD0583C);
}

// The smaller half disc lies on the larger one, which leaves a band 0.42 - 0.25 = 0.17 of the
// shorter side wide.
void PaintArches(Canvas& canvas) {
  canvas.Fill(0xE9D8B8);
  canvas.Arc({0, -0.35f}, 0.42f, 180, 0xC8583C);
  canvas.Arc({0, -0.35f}, 0.25f, 180, 0xF0B848);
  canvas.Arc({0, 0.22f}, 0.2f, 360, 0x2F6470);
}

// Each stem tapers to a point at the centre of its bloom, which then hides the tip. The vase is
// painted last, as its rim at -0.14 has to cover the stems' feet at -0.2.
void PaintFlowers(Canvas& canvas) {
  canvas.Fill(0xBCD4C8);
  for (const auto& [bloom, colour] : {std::pair{Vec2(-0.24f, 0.14f), 0xD8583Cu},
                                      {{0, 0.28f}, 0xF0B848u},
                                      {{0.25f, 0.1f}, 0xF6F1E6u}}) {
    canvas.Shape({{-0.03f, -0.2f}, {0.03f, -0.2f}, bloom}, 0x3F7A4A);
    canvas.Arc(bloom, 0.14f, 360, colour);
  }
  canvas.Shape({{-0.1f, -0.14f}, {0.1f, -0.14f}, {0.17f, -0.44f}, {-0.17f, -0.44f}}, 0x35456E);
}

// The half disc stands on the line y = -0.02, which is also the top of the water, so the sun seems
// to be half sunk.
void PaintSunset(Canvas& canvas) {
  canvas.Fill(0xF4C88C);
  canvas.Shape({{-0.5f, 0.1f}, {0.5f, 0.1f}, {0.5f, 0.5f}, {-0.5f, 0.5f}}, 0xE8906C);
  canvas.Arc({0.12f, -0.02f}, 0.26f, 180, 0xFFE7B0);
  canvas.Shape({{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, -0.02f}, {-0.5f, -0.02f}}, 0x3F6F96);
  canvas.Shape({{-0.3f, -0.14f}, {0.36f, -0.14f}, {0.3f, -0.18f}, {-0.24f, -0.18f}}, 0x8FBFD0);
}

// Neighbouring blocks overlap by 0.02 to 0.04, so no sky shows between them, and the later block
// stands in front.
void PaintSkyline(Canvas& canvas) {
  canvas.Fill(0xA4D2F0);
  canvas.Arc({0.28f, 0.26f}, 0.12f, 360, 0xF6F1E6);
  for (const auto& [left, right, top, colour] : {std::tuple{-0.5f, -0.26f, 0.06f, 0x56607Cu},
                                                 {-0.3f, -0.06f, 0.3f, 0x2F6A66u},
                                                 {-0.08f, 0.12f, -0.06f, 0xC06A4Cu},
                                                 {0.1f, 0.34f, 0.16f, 0x6F4C48u},
                                                 {0.32f, 0.5f, -0.16f, 0xE8B048u}}) {
    canvas.Shape({{left, -0.5f}, {right, -0.5f}, {right, top}, {left, top}}, colour);
  }
}

void PaintStripes(Canvas& canvas) {
  canvas.Fill(0xF0E6D0);
  constexpr std::array kColours{0xC4795Au, 0x4F8391u, 0xE8B048u, 0x3F6F96u};
  for (int band = 0; band < 4; ++band) {
    const float left = -0.42f + band * 0.22f;
    // Even bands lean left and odd ones right. Bands 1 and 2 thus lean together: at the top one
    // ends at 0.02 and the other starts at -0.06, so band 2 covers a little of band 1.
    const float lean = band % 2 ? 0.08f : -0.08f;
    canvas.Shape(
        {{left, -0.4f}, {left + 0.14f, -0.4f}, {left + 0.14f + lean, 0.4f}, {left + lean, 0.4f}},
        kColours[band]);
  }
}

void PaintPears(Canvas& canvas) {
  canvas.Fill(0x7FA89C);
  canvas.Shape({{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, -0.22f}, {-0.5f, -0.22f}}, 0xBC8450);
  // Two overlapping discs of one colour make a single pear.
  canvas.Arc({-0.14f, -0.06f}, 0.17f, 360, 0xE8C848);
  canvas.Arc({-0.14f, 0.12f}, 0.1f, 360, 0xE8C848);
  canvas.Arc({0.16f, -0.08f}, 0.15f, 360, 0xC4582A);
  canvas.Shape({{-0.15f, 0.2f}, {-0.12f, 0.2f}, {-0.1f, 0.3f}}, 0x4A3226);
}

// Both streaks end on the right and top edges, so they run right up to the frame.
void PaintMirror(Canvas& canvas) {
  canvas.Fill(0xB4D2DC);
  canvas.Shape({{0.5f, -0.3f}, {0.5f, 0.05f}, {0.05f, 0.5f}, {-0.3f, 0.5f}}, 0xD4E8EC);
  canvas.Shape({{0.5f, -0.48f}, {0.5f, -0.4f}, {-0.4f, 0.5f}, {-0.48f, 0.5f}}, 0xD4E8EC);
}

void MakePicture(Workshop& workshop, Piece& picture) {
  constexpr float kFrameWidth = 0.028f;
  constexpr float kMountWidth = 0.05f;
  using Painter = void (*)(Canvas&);
  const Painter paint = !picture.entry.Has("style")
                            ? PaintHills
                            : picture.entry["style"].OneOf<Painter>({{"hills", PaintHills},
                                                                     {"boat", PaintBoat},
                                                                     {"arches", PaintArches},
                                                                     {"flowers", PaintFlowers},
                                                                     {"sunset", PaintSunset},
                                                                     {"skyline", PaintSkyline},
                                                                     {"stripes", PaintStripes},
                                                                     {"pears", PaintPears},
                                                                     {"mirror", PaintMirror}});
  // Moves the origin to the middle of the picture, so that the box, the mount and the canvas can
  // all be measured evenly from it.
  const auto centred = workshop.shapes.At(kUp * picture.size.y / 2.0f);
  const Vec2 half = Vec2(picture.size) / 2.0f;
  const float front = picture.High().z;
  workshop.shapes.AddBox({-half, picture.Low().z - 0.02f}, {half, front}, picture.tints[0],
                         faces::kMounted);
  workshop.shapes.AddPanel(kFrameWidth - half, half - kFrameWidth, front + kLayer,
                           Flush({Rgb(0xFAF5EA)}));
  // A mirror has no mount and fills its frame. At 0.8 by 0.6 a picture's canvas is 0.644 by 0.444,
  // and a mirror's is 0.744 by 0.544. The piece has to be larger than twice the margin both ways.
  const float margin = kFrameWidth + (paint == PaintMirror ? 0 : kMountWidth);
  Canvas canvas(workshop.shapes, 2.0f * (half - margin), front + kLayer);
  paint(canvas);
}

void MakeBooks(Workshop& workshop, Piece& row) {
  // Seeded from the row, so the same row comes out alike in every bake.
  RandomStream random(row.seed);
  // Stops once 0.03 or less is left, which is narrower than the thinnest book.
  for (float left = row.Low().x; left < row.High().x - 0.03f;) {
    const Vec3 corner(left + random.Float(0.035f, 0.065f), row.size.y * random.Float(0.7f, 1),
                      row.High().z - random.Float(0, 0.02f));
    workshop.shapes.AddBox({left, 0, row.Low().z}, corner, workshop.Curved(random.Pick(row.tints)),
                           faces::kFront | faces::kSides | faces::kTop);
    left = corner.x + 0.003f;
  }
}

/// Labelled packets, in runs of a kind.
void MakeGroceries(Workshop& workshop, Piece& row) {
  constexpr float kGap = 0.025f;
  RandomStream random(row.seed);
  for (float left = row.Low().x; left < row.High().x;) {
    const Vec2 packet(random.Float(0.11f, 0.2f), row.size.y * random.Float(0.55f, 1));
    const Surface wrapper = workshop.Curved(random.Pick(row.tints));
    // One run repeats a single size and wrapper. The first packet that would pass the end of the
    // row finishes the whole row, not just its run.
    for (int run = random.Int(2, 5); run > 0; --run, left += packet.x + kGap) {
      if (left + packet.x > row.High().x) return;
      workshop.shapes.AddBox({left, 0, row.Low().z}, {left + packet.x, packet.y, row.High().z},
                             wrapper, faces::kFront | faces::kSides | faces::kTop);
      // The label covers the middle 70% of the width, and from 0.405 to 0.755 of the height.
      const Area label =
          Area::Around({left + packet.x / 2, packet.y * 0.58f}, packet * Vec2(0.7f, 0.35f));
      workshop.shapes.AddPanel(label.min, label.max, row.High().z + kLayer,
                               Flush(wrapper.Colored(Rgb(0xFAF5EA))));
    }
  }
}

/// Tints: rim, face.
void MakeClock(Workshop& workshop, Piece& clock) {
  const float radius = clock.size.x / 2;
  // The centre is one radius up, so the rim's lowest point is at height 0. The radius comes from
  // the width alone, so the clock is round whatever its height.
  const auto centred = workshop.shapes.At({0, radius, clock.High().z});
  workshop.shapes.AddDisc({}, Vec2(radius), Flush(clock.tints[0]), 20);
  workshop.shapes.AddDisc(kForward * kLayer, Vec2(radius * 0.86f), Flush(clock.tints[1]), 20);
  // `from` and `to` are shares of the radius, measured from the centre; a negative `from` gives a
  // hand its short tail. An hour is 360 / 12 = 30 degrees.
  const auto addStroke = [&](float hour, float from, float to, float width) {
    // The turn lasts for this call only, so each stroke is measured from twelve and not from the
    // stroke before.
    const auto turned = workshop.shapes.Turned({0, 0, hour * 30});
    workshop.shapes.AddPanel(Vec2(-width, from) * radius, Vec2(width, to) * radius, 3 * kLayer,
                             Flush({Rgb(0x2A2C34)}));
  };
  for (int hour = 0; hour < 12; ++hour) addStroke(hour, 0.68f, 0.8f, 0.022f);
  // The short hand is at 4.2 hours, or 126 degrees, and the long one at the 2, or 60 degrees:
  // about ten past four.
  addStroke(4.2f, -0.08f, 0.42f, 0.04f);
  addStroke(2, -0.1f, 0.62f, 0.028f);
}

/// A facing on a wall: tiles behind a sink, a wainscot.
void MakePanel(Workshop& workshop, Piece& panel) {
  constexpr float kOntoTheWall = 0.018f;
  workshop.shapes.AddPanel(panel.Low(), panel.High(), panel.Low().z - kOntoTheWall,
                           Flush(panel.tints[0]));
}

/// Tints: the box, its top.
void MakeBox(Workshop& workshop, Piece& box) {
  // With a second tint the first box leaves out its top, since two tops in the same place would
  // flicker.
  const bool hasOwnTop = box.tints.size() > 1;
  workshop.shapes.AddBox(box.Low(), box.High(), box.tints[0],
                         hasOwnTop ? faces::kAround | faces::kBottom : faces::kAll,
                         workshop.IsIndoors() ? 0 : 2);
  if (hasOwnTop) workshop.shapes.AddBox(box.Low(), box.High(), box.tints[1], faces::kTop);
  // The box is solid unless its entry sets `solid` to false.
  if (box.entry.Or("solid", true)) workshop.shapes.AddSolid(box.Low(), box.High());
}

}  // namespace

// The makers pick tints by position, so the order of each list matters. MakeRug reads as far as
// the fourth, so a rug needs four tints, while books and groceries draw at random from however
// many there are.
Makers DecorMakers() {
  return {
      {"rug", {MakeRug, {2.25f, 0, 2.25f}, {"brick", "mustard", "teal", "linen"}}},
      {"picture", {MakePicture, {0.8f, 0.6f, 0.02f}, {"oak"}, 1.4f}},
      {"books",
       {MakeBooks, {0.4f, 0.26f, 0.17f}, {"red", "teal", "mustard", "linen", "navy", "sage"}}},
      {"groceries",
       {MakeGroceries, {1.4f, 0.32f, 0.24f}, {"red", "gold", "green", "blue", "orange", "pink"}}},
      {"clock", {MakeClock, {0.4f, 0.4f, 0.01f}, {"walnut", "trim"}, 1.85f}},
      {"panel", {MakePanel, {2, 0.6f, 0}, {"trim tiles"}, 0.86f}},
      {"box", {MakeBox, Vec3(1), {"oak"}}},
  };
}

}  // namespace morvane
