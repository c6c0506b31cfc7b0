#pragma once

#include "platform/ui/control.h"
#include "platform/ui/geometry.h"

namespace morvane {

class UiRect;

/// Lets the player drag, fling and wheel a larger child through its rectangle, which should clip.
class ScrollView : public Control {
 public:
  /// From 0 at the bottom to 1 at the top.
  void SetVerticalPosition(float position);
  /// Scrolls just far enough to show a rectangle somewhere in the content.
  void Reveal(const UiRect& inner);

  bool Scrolls() const override { return true; }
  void OnTouchMove(const Touch& touch) override;
  void OnWheel(float notches) override;
  void OnAfterFrame() override;

  Handle<UiRect> content;
  bool horizontal = false;
  bool vertical = true;
  /// Optional: a rectangle that fills its track, and is shrunk to show the part in view. The track
  /// fades out while everything fits.
  Handle<UiRect> thumb;

 private:
  Box2 ViewBox() const;
  Box2 ContentBox() const;
  /// Stops at the content's edges. Content that fits rests at the top left.
  void Scroll(Vec2 by);
  void PlaceThumb() const;

  Vec2 dragged_;
  Vec2 velocity_;
};

/// Lines up the active children of its rectangle in rows from the top left, and sizes the
/// rectangle to hold them. While it is disabled they stay where they are put.
class Grid : public Component {
 public:
  struct Cells {
    /// A width of 0 shares out the grid's own.
    Vec2 size;
    Vec2 gap;
    /// With 0 all stand in one row, and the grid grows sideways.
    int columns = 1;
    float margin = 0;
  };

  explicit Grid(const Cells& wanted) : cells(wanted) {}

  /// Happens after every frame; call it to measure sooner.
  void Arrange();
  void OnAfterFrame() override { Arrange(); }

  Cells cells;
};

}  // namespace morvane
