/*
 * Models a head about the origin: a skull of stacked rings, a cap of hair, and features laid flat
 * on the front. The painter finds that front from the very rings the skull is drawn with, so eyes
 * and mouth keep to the surface when the jaw changes. One eye is described and a mirrored frame
 * yields the other. The far model keeps skull, hair, eyes and brows, with glasses if worn, and
 * goes without the rest.
 */
#include "bake/people/head.h"

#include <algorithm>

#include "bake/people/rings.h"

namespace morvane {
namespace {

constexpr Vec2 kEye{0.05f, 0.018f};
constexpr float kMouthHeight = -0.08f;
constexpr Surface kEyeWhite{.glow = 0.25f};
constexpr Surface kGlint{.glow = 0.8f};
constexpr Surface kLash{.color = Rgb(0x26242E)};
constexpr Surface kTeeth{.color = Rgb(0xF6F2EA), .glow = 0.15f};

// The jaw acts fully on the two lowest wide rings, by its square root at the cheeks and not at all
// from there up: a jaw of 1.21 widens them by 1.21, 1.1 and 1. Heights must keep rising for
// FrontOf. A mask colours just the band from -0.012 to 0.056, where the eyes are.
Rings SkullRings(const PersonLook& look) {
  const Surface skin = look.Paint("skin");
  const SkinWeight head = Follow(Bone::Head);
  const float jaw = look.build.jaw;
  return {{-0.15f, Vec2(0), head, skin, {0, 0.035f}},
          {-0.138f, {0.055f * jaw, 0.06f}, head, skin, {0, 0.03f}},
          {-0.1f, {0.096f * jaw, 0.1f}, head, skin, {0, 0.014f}},
          {-0.05f, {0.116f * std::sqrt(jaw), 0.12f}, head, skin, {0, 0.004f}},
          {-0.012f, {0.123f, 0.125f}, head, look.PaintOr("mask", skin)},
          {0.056f, {0.123f, 0.126f}, head, skin},
          {0.11f, {0.1f, 0.108f}, head, skin},
          {0.142f, {0.058f, 0.062f}, head, skin},
          {0.155f, Vec2(0), head}};
}

/// Lays flat shapes on the front of a skull. Those on a higher layer cover those on a lower.
class FacePainter {
 public:
  struct StrokePoint {
    Vec2 place;
    float halfWidth;
  };

  // Keeps references, so the builder and the rings must outlive the painter.
  FacePainter(ShapeBuilder& shapes, const Rings& skull) : shapes_(shapes), skull_(skull) {}

  // A fan of triangles about the centre. The last one closes the rim, since a full turn leads back
  // to the first point. `nearSides` has no effect on far models, which get 5.
  void Spot(Vec2 centre, Vec2 radii, int layer, const Surface& surface, int nearSides = 10) {
    const int sides = shapes_.IsNear() ? nearSides : 5;
    const auto rim = [&](int side) {
      const float angle = 2 * kPi * side / sides;
      return OnFace(centre + radii * Vec2(std::sin(angle), std::cos(angle)), layer, surface);
    };
    for (int side = 0; side < sides; ++side) {
      shapes_.AddTriangle(OnFace(centre, layer, surface), rim(side), rim(side + 1));
    }
  }

  // The width is measured up and down, so this suits strokes that run across the face; an upright
  // one would have no breadth.
  void Stroke(const std::vector<StrokePoint>& points, int layer, const Surface& surface) {
    const auto edge = [&](size_t index, float upward) {
      return OnFace(points[index].place + Vec2(0, upward * points[index].halfWidth), layer,
                    surface);
    };
    for (size_t index = 0; index + 1 < points.size(); ++index) {
      shapes_.AddQuad(edge(index, -1), edge(index, 1), edge(index + 1, 1), edge(index + 1, -1));
    }
  }

 private:
  Corner OnFace(Vec2 point, int layer, const Surface& surface) const {
    constexpr float kLayerThickness = 0.0016f;
    // The layers are thin steps outwards, which keeps shapes from sharing one plane with the skull
    // or each other: layer 5 is 0.008 in front.
    const float front = FrontOf(skull_, point) + layer * kLayerThickness;
    return {.position = {point, front},
            .normal = glm::normalize(Vec3(point.x * 0.8f, point.y * 0.5f, front)),
            .surface = surface.With(Occlusion::None)};
  }

  ShapeBuilder& shapes_;
  const Rings& skull_;
};

/// The right eye and what goes with it.
void PaintEye(FacePainter& painter, const PersonLook& look, bool isNear) {
  const Expression& face = look.face;
  const float height = face.eyeHeight;
  // A disc with a smaller skin-coloured one on top leaves a rim of 0.007. The eye then starts on
  // layer 3, above both. The short stroke is half of the bridge; the mirrored side adds the other
  // half.
  if (look.Has("glasses")) {
    painter.Spot(kEye, {0.043f, 0.04f}, 1, look.Paint("glasses"));
    painter.Spot(kEye, {0.036f, 0.033f}, 2, look.Paint("skin").Shaded(1.05f));
    painter.Stroke({{{0, 0.024f}, 0.003f}, {{0.012f, 0.024f}, 0.003f}}, 1, look.Paint("glasses"));
  }
  const Vec2 iris = kEye - Vec2(0.003f, 0.001f);
  painter.Spot(kEye, {0.026f, height}, 3, kEyeWhite);
  // Narrowed eyes flatten the iris too, or it would stick out above and below the white.
  painter.Spot(iris, {0.015f, std::min(height, 0.018f)}, 4, look.Paint("eyes"), 8);
  const float browWidth = face.brows;
  // A frown pulls the inner end down and lifts the outer one: at 0.01 the three heights become
  // 0.056, 0.069 and 0.067.
  painter.Stroke({{{0.02f, 0.066f - face.frown}, browWidth},
                  {{0.055f, 0.072f - face.frown * 0.3f}, browWidth},
                  {{0.085f, 0.063f + face.frown * 0.4f}, browWidth / 2}},
                 3, look.Paint("hair").Shaded(0.7f));
  if (!isNear) return;

  // Shrinks with the eye: a height of 0.012 gives 0.003.
  const float glint = std::min(0.0048f, height / 4);
  painter.Spot(iris + Vec2(-0.005f, height * 0.28f), Vec2(glint), 5, kGlint, 4);
  painter.Stroke({{{0.023f, kEye.y + height * 0.4f}, 0.001f},
                  {{0.036f, kEye.y + height * 0.92f}, 0.003f},
                  {{0.06f, kEye.y + height * 0.98f}, 0.0035f},
                  {{0.077f + face.lashes, kEye.y + height * 0.35f + face.lashes}, 0.001f}},
                 5, kLash);
  if (look.Has("blush")) painter.Spot({0.07f, -0.04f}, {0.02f, 0.013f}, 1, look.Paint("blush"), 6);
}

void PaintMouth(FacePainter& painter, const PersonLook& look) {
  constexpr float kHalfWidth = 0.04f;
  const Expression& face = look.face;
  // `across` runs from -1 at one corner of the mouth to 1 at the other.
  const auto at = [&](float across, float above = 0) {
    // The square lifts both corners alike, while the smirk tilts the line. A smile of 0.01 and a
    // smirk of 0.005 raise one corner by 0.019 and the other by 0.009.
    return Vec2(
        across * kHalfWidth,
        kMouthHeight + above + (0.004f + face.smile) * across * across + face.smirk * across);
  };
  const float open = face.mouth;
  painter.Stroke({{at(-1), 0.001f},
                  {at(-0.5f), open * 0.85f},
                  {at(0), open},
                  {at(0.5f), open * 0.85f},
                  {at(1), 0.001f}},
                 2, look.Paint("lips"));
  // The teeth reach 0.4 of the opening plus 0.003 upwards, which at 0.005 is as high as the lips
  // themselves, so a narrower mouth has no room for them.
  if (open < 0.005f) return;
  const float lift = open * 0.4f;
  painter.Stroke({{at(-0.7f, lift / 2), 0.001f},
                  {at(-0.35f, lift), 0.003f},
                  {at(0.35f, lift), 0.003f},
                  {at(0.7f, lift / 2), 0.001f}},
                 3, kTeeth);
}

/// How far down from the crown the hair reaches, in radians, at `behind` from 0 (the forehead) to
/// 1 (the nape).
float HairLine(float behind, bool isLong) {
  // About 1.57 would be level with the middle of the cap. Short hair stops near that at the sides
  // and long hair goes on to 2.22; at the nape both reach 2.25.
  const float sides = glm::mix(1.0f, isLong ? 2.22f : 1.62f, glm::smoothstep(0.2f, 0.45f, behind));
  return glm::mix(sides, 2.25f, glm::smoothstep(0.5f, 0.8f, behind));
}

/// A cap over the skull, whose last ring tucks back in.
void AddHair(ShapeBuilder& shapes, const PersonLook& look) {
  constexpr Vec3 kRadii{0.143f, 0.165f, 0.15f};
  constexpr Vec3 kCentre{0, 0.014f, -0.004f};
  constexpr int kBands = 3;
  const bool isLong = look.hair == HairLength::Long;
  const int sides = shapes.IsNear() ? 14 : 8;
  // One ring at the crown, one at the end of each band, and the one that tucks in.
  Loft loft{.rings = std::vector<std::vector<Vec3>>(kBands + 2),
            .surfaceAt = [&](int, int) { return look.Paint("hair"); }};
  for (int side = 0; side < sides; ++side) {
    const float around = 2 * kPi * side / sides;
    // 0 at the forehead, 1 at the nape, and the same on the left as on the right.
    const float behind = 1 - std::abs(around / kPi - 1);
    // Pulls single points down into a fringe. Of 14 sides, the first to either side of the middle
    // has a `behind` of 0.14 and gets a tuft. Of 8 it has 0.25, so far models have none.
    const float tuft = behind < 0.2f && side % 2 == 1 ? 0.1f : 0;
    for (int ring = 0; ring < kBands + 2; ++ring) {
      // The last two rings share one angle, and the scaling below sets them apart.
      const float down = (HairLine(behind, isLong) + tuft) * std::min(ring, kBands) / kBands;
      Vec3 point = kRadii * Vec3(std::sin(down) * std::sin(around), std::cos(down),
                                 std::sin(down) * std::cos(around));
      if (ring > kBands) point *= Vec3(0.84f, 0.9f, 0.84f);
      if (isLong && behind > 0.35f && ring >= kBands) {
        // Drops the lower edge of long hair to one level, 0.02 below the chin, and spreads it.
        // Both end rings go to the same height, so the edge has a thickness.
        point = {point.x * 1.42f, -0.184f, point.z * 1.2f - 0.02f};
      }
      loft.rings[ring].push_back(point + kCentre);
    }
  }
  shapes.AddLoft(loft);
  if (!isLong) return;
  // Long hair is also seen from inside, past the cheeks.
  loft.rings.erase(loft.rings.begin(), loft.rings.begin() + kBands - 1);
  loft.isInsideOut = true;
  shapes.AddLoft(loft);
}

}  // namespace

void AddHead(ShapeBuilder& shapes, const PersonLook& look) {
  const Rings skull = SkullRings(look);
  AddRings(shapes, skull, shapes.IsNear() ? 14 : 8);
  if (look.hair != HairLength::None) AddHair(shapes, look);

  const Surface skin = look.Paint("skin").With(Occlusion::Receives);
  // Must be given the same rings that were drawn above, or the features would float or sink in.
  FacePainter painter(shapes, skull);
  for (const Side side : kBothSides) {
    const auto onSide = shapes.Scaled({SignOf(side), 1, 1});
    PaintEye(painter, look, shapes.IsNear());
    if (!shapes.IsNear()) continue;
    // Set at the very side of the skull, whose radius is 0.123 there, so that about half of it
    // sticks out.
    shapes.AddBall({0.124f, -0.008f, -0.005f}, {0.017f, 0.033f, 0.023f}, skin.Shaded(0.97f), 5, 3);
  }
  if (!shapes.IsNear()) return;
  PaintMouth(painter, look);
  // The tint takes away some green and blue, which makes the nose a little redder than the face.
  shapes.AddBall({0, -0.022f, 0.126f}, Vec3(0.021f, 0.024f, 0.025f) * look.face.nose,
                 skin.Colored(skin.color * Color(1, 0.92f, 0.9f, 1)), 6, 4);
}

}  // namespace morvane
