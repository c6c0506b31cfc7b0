#pragma once

#include <memory>
#include <span>

#include "platform/ui/geometry.h"
#include "platform/ui/picture.h"

namespace morvane {

class Object;
class Overlay;
class Typeface;
struct Letter;
struct OverlayVertex;
struct Stamp;
struct UiResources;

/// Turns a UI tree into the overlay's triangles. A Graphic draws with it in the space of its own
/// rectangle; the pose, fading and masks of the tree above it are applied for it.
class Painter {
 public:
  static constexpr Box2 kWhole{{0, 0}, {1, 1}};

  /// Whether the middle of a shape, inside its corners, is drawn.
  enum class Middle { Filled, Skipped };

  Painter(Overlay& overlay, UiResources& resources, const Box2& screen, float pixelsPerUnit);

  void DrawTree(const Object& object, const Box2& parentBox);

  void DrawRounded(const Box2& box, float radius, const Gradient& colors,
                   Middle middle = Middle::Filled);
  /// A band along the inside of a rounded rectangle's edge.
  void DrawRing(const Box2& box, float radius, float width, Color color);
  /// With round ends.
  void DrawLine(Vec2 from, Vec2 to, float width, Color color);
  /// That share of the disc in `box`, clockwise from the top.
  void DrawSector(const Box2& box, float share, const Gradient& colors);

  /// Draws `part` of the picture (0 to 1, +y up) where it lies when the whole fills `box`.
  void DrawPicture(const Picture& picture, const Box2& box, Color color, const Box2& part = kWhole);
  void DrawSliced(const Picture& picture, const Box2& box, float border, Color color);
  void DrawSector(const Picture& picture, const Box2& box, float share, Color color);
  /// The largest box of the picture's shape in the middle of `box`.
  Box2 Fitted(const Picture& picture, const Box2& box) const;

  void DrawLetter(const Typeface& typeface, const Letter& letter, Vec2 pen, Color color,
                  float spread = 0);

 private:
  /// What a rectangle inherits from those around it.
  struct State {
    /// To pixels from the top left corner.
    Transform2 pose;
    Box2 clip;
    float alpha = 1;
    bool isGreyed = false;
  };

  /// Where a grid line lies, and its texture coordinate.
  struct Cut {
    float position;
    float uv;
  };

  /// The cells between the lines, from left to right and from the bottom up.
  void DrawGrid(std::span<const Cut> columns, std::span<const Cut> rows,
                const std::shared_ptr<Texture>& texture, const Gradient& colors, Middle middle);
  void DrawCorners(const Box2& box, float radius, float width, const Gradient& colors,
                   Middle middle);
  /// `uvAt` takes a point from -1 to 1 across the box.
  template <class UvAt>
  void DrawFan(const Box2& box, float share, const std::shared_ptr<Texture>& texture,
               const Gradient& colors, UvAt uvAt);
  bool IsInSight(const Box2& box) const;
  OverlayVertex VertexAt(Vec2 point, Vec2 uv, Color color) const;
  /// The nearest point that lies between pixels, unless the rectangle is turned or scaled.
  Vec2 Snapped(Vec2 point) const;

  Overlay& overlay_;
  UiResources& resources_;
  float pixelsPerUnit_;
  State state_;
};

}  // namespace morvane
