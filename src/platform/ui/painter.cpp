/*
 * Walks a tree of UI objects and turns it into textured triangles for the overlay. DrawTree folds
 * pose, clip, alpha and greying into state_, lets the object's graphics draw, recurses into the
 * children and then restores the state. The shapes end in DrawGrid or DrawFan, whose vertices pass
 * through VertexAt, where pose, alpha and greying are applied. Shapes can therefore work in units
 * with +y up, while the overlay gets pixels with +y down.
 */
#include "platform/ui/painter.h"

#include <cmath>

#include "platform/render/overlay.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rich_text.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_resources.h"

namespace morvane {
namespace {

// White has brightness 1 and becomes the cool grey itself; pure red has 0.3 and becomes (0.24,
// 0.234, 0.27).
Color Greyed(Color color) {
  constexpr Vec3 kBrightness{0.3f, 0.59f, 0.11f};
  constexpr Vec3 kCoolGrey{0.8f, 0.78f, 0.9f};
  return {kCoolGrey * glm::dot(Vec3(color), kBrightness), color.a};
}

/// The middle of a corner stamp's first pixel, which stands for the centre of its circle.
Vec2 CentreUv(const Stamp& corner) {
  return corner.uv.At(1.5f / corner.pixels);
}

}  // namespace

Painter::Painter(Overlay& overlay, UiResources& resources, const Box2& screen, float pixelsPerUnit)
    : overlay_(overlay), resources_(resources), pixelsPerUnit_(pixelsPerUnit) {
  // The negative y axis flips the picture: at 2 pixels per unit on a screen 720 high, y = 720 goes
  // to pixel row 0 and y = 0 to row 1440.
  state_.pose = {.xAxis = {pixelsPerUnit, 0},
                 .yAxis = {0, -pixelsPerUnit},
                 .origin = {0, screen.max.y * pixelsPerUnit}};
  state_.clip = state_.pose * screen;
}

void Painter::DrawTree(const Object& object, const Box2& parentBox) {
  const UiRect* rect = object.IsActive() ? object.Find<UiRect>() : nullptr;
  if (!rect || rect->alpha <= 0) return;

  const State outer = state_;
  const auto& [offset, scale, isGreyed] = rect->flourish;
  const Box2 box = rect->LocalBoxWithin(parentBox);
  // The rightmost transform acts first: the flourish scales and shifts in the rectangle's own
  // space, then the parent's space is entered, and last the pixels.
  state_.pose =
      outer.pose * rect->PoseWithin(parentBox) * Transform2{{scale, 0}, {0, scale}, offset};
  state_.alpha *= rect->alpha;
  state_.isGreyed |= isGreyed;
  // Comes before the rectangle's own graphics, which must survive it. At an alpha below 1 the
  // things beneath still show through, so they are kept.
  if (rect->hidesAllBeneath && state_.alpha == 1) overlay_.Clear();

  // The margin is for shadows, rings and outlines, which reach beyond the rectangle.
  constexpr float kMargin = 24;
  // Culls just the object's own graphics. The children are visited all the same, since they may
  // lie outside their parent.
  if (IsInSight(box.Inset(-kMargin))) {
    object.ForEach<Graphic>([&](Graphic& graphic) {
      if (graphic.IsEnabled()) graphic.Draw(*this, box);
    });
  }
  // The clip is an upright box in pixels, so a turned rectangle clips to the box around it.
  // Overlapping means that a child can narrow the clip but not widen it.
  if (rect->clipsChildren) state_.clip = state_.clip.Overlap(state_.pose * box);
  if (!state_.clip.IsEmpty()) {
    for (const Object* child : object.Children()) DrawTree(*child, box);
  }
  state_ = outer;
}

bool Painter::IsInSight(const Box2& box) const {
  return !(state_.pose * box).Overlap(state_.clip).IsEmpty();
}

OverlayVertex Painter::VertexAt(Vec2 point, Vec2 uv, Color color) const {
  color.a *= state_.alpha;
  return {state_.pose * point, uv, ToPixel(state_.isGreyed ? Greyed(color) : color)};
}

Vec2 Painter::Snapped(Vec2 point) const {
  if (state_.pose.xAxis != Vec2(pixelsPerUnit_, 0)) return point;
  // Rounds in pixels and goes back to units. The extra 0.001 lets a half that came out slightly
  // low, such as 10.4995, still round up to 11.
  return state_.pose.Undo(glm::floor(state_.pose * point + 0.501f));
}

void Painter::DrawGrid(std::span<const Cut> columns, std::span<const Cut> rows,
                       const TexturePtr& texture, const Gradient& colors, Middle middle) {
  // The arrays have a fixed size, so neither axis may have more cuts than this.
  constexpr std::size_t kMostCuts = 4;
  std::array<OverlayVertex, kMostCuts * kMostCuts> vertices;
  std::array<uint32_t, (kMostCuts - 1) * (kMostCuts - 1) * 6> indices;
  const uint32_t stride = columns.size();
  const float height = rows.back().position - rows.front().position;
  if (height <= 0) return;

  auto nextIndex = indices.begin();
  for (uint32_t row = 0; row < rows.size(); ++row) {
    const Color color =
        glm::mix(colors.bottom, colors.top, (rows[row].position - rows.front().position) / height);
    for (uint32_t column = 0; column < stride; ++column) {
      const uint32_t here = row * stride + column;
      vertices[here] = VertexAt({columns[column].position, rows[row].position},
                                {columns[column].uv, rows[row].uv}, color);
      const bool isSkipped = middle == Middle::Skipped && row == 2 && column == 2;
      // Each vertex past the first row and column closes the cell to its lower left with two
      // triangles. Row 2 and column 2 thus close the centre of a grid of four by four cuts; a grid
      // of two by two has no such cell.
      if (row == 0 || column == 0 || isSkipped) continue;
      const uint32_t below = here - stride;
      nextIndex = std::ranges::copy(std::array{here, here - 1, below, below, here - 1, below - 1},
                                    nextIndex)
                      .out;
    }
  }
  overlay_.AddTriangles(std::span(vertices).first(stride * rows.size()),
                        {indices.begin(), nextIndex}, texture,
                        PixelRect{state_.clip.min, state_.clip.max});
}

// One quarter circle, mirrored, makes all four corners; its first row and column make the sides.
void Painter::DrawCorners(const Box2& wanted, float radius, float width, const Gradient& colors,
                          Middle middle) {
  const Box2 box{Snapped(wanted.min), Snapped(wanted.max)};
  if (box.IsEmpty() || (colors.top.a <= 0 && colors.bottom.a <= 0)) return;
  // A ring needs a radius greater than its width to have a hole, but half the box is the limit, or
  // opposite corners would overlap.
  radius = std::min({std::max(radius, width + 1), box.Size().x / 2, box.Size().y / 2});
  const int pixels = std::max(1, static_cast<int>(radius * pixelsPerUnit_ + 0.01f));
  // The inner radius in pixels: radius 12 and width 2 at 2 pixels per unit give 24 pixels and a
  // hole of 20.
  const float hole = width > 0 ? pixels - width * pixelsPerUnit_ : 0;
  const Stamp& stamp = resources_.atlas.Corner(pixels, hole);

  const float pixel = 1 / pixelsPerUnit_;
  const Box2 outer = box.Inset(-pixel);
  // With the extra pixel outside, a corner cell is pixels + 0.5 wide. The two inner cuts share one
  // texture coordinate, so the cells between them stretch a single line of the stamp.
  const Box2 inner = box.Inset((pixels - 0.5f) * pixel);
  const auto cuts = [&](int axis) {
    const float edge = stamp.uv.max[axis];
    const float centre = CentreUv(stamp)[axis];
    return std::array<Cut, 4>{{{outer.min[axis], edge},
                               {inner.min[axis], centre},
                               {inner.max[axis], centre},
                               {outer.max[axis], edge}}};
  };
  DrawGrid(cuts(0), cuts(1), stamp.page, colors, middle);
}

void Painter::DrawRounded(const Box2& box, float radius, const Gradient& colors, Middle middle) {
  DrawCorners(box, radius, 0, colors, middle);
}

void Painter::DrawRing(const Box2& box, float radius, float width, Color color) {
  DrawCorners(box, radius, width, {color}, Middle::Skipped);
}

void Painter::DrawLine(Vec2 from, Vec2 to, float width, Color color) {
  const float length = glm::distance(from, to);
  // Two equal points have no direction; any unit vector will do, and the result is a round dot.
  const Vec2 along = length > 0 ? (to - from) / length : Vec2(1, 0);
  const Transform2 outer = state_.pose;
  state_.pose = outer * Transform2{along, {-along.y, along.x}, from};
  // The ends reach half a width past both points: length 10 and width 4 fill x from -2 to 12.
  DrawRounded(Box2{{0, 0}, {length, 0}}.Inset(-width / 2), width / 2, {color});
  state_.pose = outer;
}

template <class UvAt>
void Painter::DrawFan(const Box2& box, float share, const TexturePtr& texture,
                      const Gradient& colors, UvAt uvAt) {
  constexpr uint32_t kSlices = 8;  // Their edges meet the corners of the box.
  const auto vertexAt = [&](Vec2 point) {
    const Vec2 fraction = (point + 1.0f) / 2.0f;
    return VertexAt(box.At(fraction), uvAt(point), glm::mix(colors.bottom, colors.top, fraction.y));
  };
  std::vector<OverlayVertex> vertices{vertexAt({0, 0}), vertexAt({0, 1})};
  std::vector<uint32_t> indices;
  // The last slice is cut short: a share of 0.3 takes three slices, which end at 1/8, 2/8 and 0.3
  // of a turn. Vertex 0 is the middle and vertex 1 the top.
  for (uint32_t slice = 0; slice < kSlices && slice < share * kSlices; ++slice) {
    const float angle = 2 * kPi * std::min(share, (slice + 1.0f) / kSlices);
    const Vec2 direction{std::sin(angle), std::cos(angle)};
    vertices.push_back(
        vertexAt(direction / std::max(std::abs(direction.x), std::abs(direction.y))));
    indices.insert(indices.end(), {0, slice + 1, slice + 2});
  }
  overlay_.AddTriangles(vertices, indices, texture, PixelRect{state_.clip.min, state_.clip.max});
}

void Painter::DrawSector(const Box2& box, float share, const Gradient& colors) {
  const int pixels = std::max(1, static_cast<int>(box.Size().x / 2 * pixelsPerUnit_));
  const Stamp& stamp = resources_.atlas.Corner(pixels, 0);
  // The absolute value mirrors one quarter disc into all four. This interpolates correctly because
  // no slice of the fan crosses an axis.
  DrawFan(box.Inset(-1 / pixelsPerUnit_), share, stamp.page, colors,
          [&](Vec2 point) { return glm::mix(CentreUv(stamp), stamp.uv.max, glm::abs(point)); });
}

void Painter::DrawSector(const Picture& picture, const Box2& box, float share, Color color) {
  DrawFan(box, share, resources_.pictures.TextureOf(picture), {color},
          [](Vec2 point) { return Vec2(1 + point.x, 1 - point.y) / 2.0f; });
}

void Painter::DrawPicture(const Picture& picture, const Box2& box, Color color, const Box2& part) {
  const Box2 shown{box.At(part.min), box.At(part.max)};
  const Cut columns[] = {{shown.min.x, part.min.x}, {shown.max.x, part.max.x}};
  const Cut rows[] = {{shown.min.y, 1 - part.min.y}, {shown.max.y, 1 - part.max.y}};
  DrawGrid(columns, rows, resources_.pictures.TextureOf(picture), {color}, Middle::Filled);
}

void Painter::DrawSliced(const Picture& picture, const Box2& box, float border, Color color) {
  // One unit of border covers one unit of the picture's size: 16 of 64 is 0.25. In a box too small
  // for both borders they are squeezed, not cropped, as this share stays the same.
  const Vec2 uv = border / resources_.pictures.SizeOf(picture);
  const Box2 inner = box.Inset(std::min({border, box.Size().x / 2, box.Size().y / 2}));
  const Cut columns[] = {
      {box.min.x, 0}, {inner.min.x, uv.x}, {inner.max.x, 1 - uv.x}, {box.max.x, 1}};
  const Cut rows[] = {{box.min.y, 1}, {inner.min.y, 1 - uv.y}, {inner.max.y, uv.y}, {box.max.y, 0}};
  DrawGrid(columns, rows, resources_.pictures.TextureOf(picture), {color}, Middle::Filled);
}

Box2 Painter::Fitted(const Picture& picture, const Box2& box) const {
  if (!picture) return {};
  const Vec2 size = resources_.pictures.SizeOf(picture);
  const Vec2 scales = box.Size() / size;
  // The smaller scale makes both sides fit: a picture of 200 by 100 in a box of 100 by 100 becomes
  // 100 by 50.
  return Box2::Around(box.Center(), size * std::min(scales.x, scales.y));
}

void Painter::DrawLetter(const Typeface& typeface, const Letter& letter, Vec2 pen, Color color,
                         float spread) {
  // Most of a long text that scrolls is out of sight.
  if (!IsInSight(Box2::Around(pen, Vec2(3 * letter.size)))) return;
  // The glyph is requested at its size in pixels, so 20 units at 1.5 pixels per unit ask for 30.
  // Scaling by the pose is not counted and stretches the stamp.
  const Stamp& stamp = resources_.atlas.Glyph(typeface, {.character = letter.character,
                                                         .size = letter.size * pixelsPerUnit_,
                                                         .isBold = letter.isBold,
                                                         .spread = spread * pixelsPerUnit_});
  const Vec2 corner = Snapped(pen) + stamp.corner / pixelsPerUnit_;
  const Vec2 size = stamp.pixels / pixelsPerUnit_;
  const Cut columns[] = {{corner.x, stamp.uv.min.x}, {corner.x + size.x, stamp.uv.max.x}};
  const Cut rows[] = {{corner.y - size.y, stamp.uv.max.y}, {corner.y, stamp.uv.min.y}};
  DrawGrid(columns, rows, stamp.page, {color}, Middle::Filled);
}

}  // namespace morvane
