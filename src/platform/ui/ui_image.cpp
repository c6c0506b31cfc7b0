/*
 * Paints plates and pictures in layers from back to front, cut down to the filled share. Draw
 * picks the way to fill: a clockwise plate becomes a sector, any other plate is drawn in a smaller
 * box, and the picture follows on top. DrawPlate first has DrawBacking lay the shadow, ring, lip
 * and highlight, then adds the face, the gloss and last the outline, so a change of order would
 * change which edges show.
 */
#include "platform/ui/ui_image.h"

#include "platform/ui/painter.h"
#include "platform/ui/ui.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_resources.h"

namespace morvane {
namespace {

constexpr Color kShadowShare{1, 1, 1, 0.4f};
constexpr Gradient kGloss{{1, 1, 1, 0.27f}, {1, 1, 1, 0.08f}};
constexpr float kGlossMargin = 6;

/// Shadow, ring, lip and highlight: the layers that the face then covers but for an edge.
void DrawBacking(Painter& painter, const Plate& plate, const Box2& box, float radius, Color tint) {
  // Leaving out what will be covered saves most of a large panel's pixels.
  const bool isCovered = radius >= plate.shadow + plate.lip + plate.outline + plate.ring;
  // A plate with shadow 4, lip 6, outline 4 and no ring needs a radius of 14 for this.
  const auto middle = isCovered ? Painter::Middle::Skipped : Painter::Middle::Filled;
  // Ink, ring and shadow take only the opacity of the tint; lip, highlight and face take its
  // colour too.
  const Color fade{1, 1, 1, tint.a};
  const Box2 outside = box.Inset(-plate.ring);
  if (plate.shadow > 0) {
    painter.DrawRounded(outside.Moved({0, -plate.shadow}), radius + plate.ring,
                        {plate.ink * kShadowShare * fade}, middle);
  }
  if (plate.ring > 0) {
    // Both bands are one unit wider than what shows of them, so that each runs under the layer
    // drawn next.
    painter.DrawRing(outside.Inset(-plate.outline), radius + plate.ring + plate.outline,
                     plate.outline + 1, plate.outline > 0 ? plate.ink * fade : kClear);
    painter.DrawRing(outside, radius + plate.ring, plate.ring + 1, plate.ringColor * fade);
  }
  const float inset = plate.outline / 2;
  if (plate.lip > 0) {
    // This fills the whole plate; it shows as a lip because the face stops short of the bottom.
    painter.DrawRounded(box.Inset(inset), radius - inset, {plate.lipColor * tint}, middle);
  }
  if (plate.highlight > 0) {
    // Brightens each channel without passing 1: 0.5 becomes 0.75 and 0.8 becomes 0.96.
    const Color light = kWhite - (kWhite - plate.face.top) * (kWhite - plate.face.top);
    const Box2 top = box.Inset(inset).Inset({.bottom = plate.lip + plate.highlight});
    painter.DrawRounded(top, radius - inset, {light * tint}, middle);
  }
}

}  // namespace

void UiImage::SetNativeSize() {
  if (picture) Owner().Get<UiRect>().size = Ui::Get().Resources().pictures.SizeOf(picture);
}

Box2 UiImage::FilledShare() const {
  Box2 share = Painter::kWhole;
  share.max[fillMode == FillMode::Upwards ? 1 : 0] = std::min(fillAmount, 1.0f);
  return share;
}

void UiImage::Draw(Painter& painter, const Box2& box) {
  // Written this way round, the test also turns away NaN.
  if (!(fillAmount > 0)) return;
  if (plate && fillMode == FillMode::Clockwise) {
    painter.DrawSector(box, fillAmount, plate->face * color);
  } else if (plate) {
    // A bar 200 wide that is a quarter full is drawn as a whole plate 50 wide, so its filled end
    // is rounded too.
    DrawPlate(painter, {box.min, box.At(FilledShare().max)});
  }
  if (picture) DrawPicture(painter, box);
}

void UiImage::DrawPlate(Painter& painter, const Box2& box) const {
  // In a box of 100 by 40 a radius of kRound comes out as 20.
  const float radius = std::min({plate->radius, box.Size().x / 2, box.Size().y / 2});
  const Color fade{1, 1, 1, color.a};
  DrawBacking(painter, *plate, box, radius, color);

  // The face reaches under the outline, so that no seam shows between them.
  const float inset = plate->outline / 2;
  // With outline 4, highlight 3 and lip 6 the face starts 7 below the top and ends 10 above the
  // bottom. The outline covers 4 of each, which leaves the full 3 and 6 to see.
  const Box2 face =
      box.Inset(inset).Inset({.top = plate->highlight > 0 ? plate->highlight + inset : 0,
                              .bottom = plate->lip > 0 ? plate->lip + inset : 0});
  painter.DrawRounded(face, radius - inset, plate->face * color);
  if (plate->gloss > 0) {
    Box2 gloss = face.Inset({kGlossMargin + inset, kGlossMargin / 2, kGlossMargin + inset, 0});
    // The height is a share of the whole face, not of the narrowed box: half of a face 40 high is
    // 20.
    gloss.min.y = gloss.max.y - face.Size().y * plate->gloss;
    painter.DrawRounded(gloss, radius - kGlossMargin, kGloss * fade);
  }
  if (plate->outline > 0) painter.DrawRing(box, radius, plate->outline, plate->ink * fade);
}

void UiImage::DrawPicture(Painter& painter, Box2 box) const {
  // Slices stretch to the box by design, so keepsAspect has no say here.
  if (border > 0) {
    return painter.DrawSliced(picture, {box.min, box.At(FilledShare().max)}, border, color);
  }
  if (keepsAspect) box = painter.Fitted(picture, box);
  if (fillMode == FillMode::Clockwise) return painter.DrawSector(picture, box, fillAmount, color);
  painter.DrawPicture(picture, box, color, FilledShare());
}

}  // namespace morvane
