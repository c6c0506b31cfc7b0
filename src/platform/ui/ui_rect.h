#pragma once

#include <string>

#include "platform/scene/object.h"
#include "platform/ui/geometry.h"

namespace morvane {

/// Makes an object a part of the UI: a rectangle anchored in its parent's. Its offset from the
/// anchors, its scale and its turn are the object's local pose, so tweens work on it. A turn about
/// x or y foreshortens it. Later children lie on top of earlier ones.
class UiRect : public Component {
 public:
  /// Changes how the rectangle and its children are drawn, but not where they can be touched.
  struct Flourish {
    Vec2 offset;
    float scale = 1;
    bool isGreyed = false;
  };

  /// In the rectangle's own space, whose origin is the pivot.
  Box2 LocalBox() const;
  Box2 LocalBoxWithin(const Box2& parentBox) const;
  /// From its own space to the parent's.
  Transform2 PoseWithin(const Box2& parentBox) const;
  /// From its own space to the screen's, in units from the bottom left corner.
  Transform2 PoseOnScreen() const;
  Box2 BoxOnScreen() const { return PoseOnScreen() * LocalBox(); }

  /// Also moves the object.
  void SetLayout(const Layout& layout);

  Vec2 anchorMin = anchor::kCenter;
  Vec2 anchorMax = anchor::kCenter;
  Vec2 pivot = anchor::kCenter;
  /// Added to the span between the anchors.
  Vec2 size;

  /// Of the rectangle and its children. At 0 they cannot be touched either.
  float alpha = 1;
  /// Touches, and keys, do not reach what lies beneath. Controls always block.
  bool blocksTouches = false;
  /// A mask: children are seen and touched only inside the rectangle.
  bool clipsChildren = false;
  /// Says that it paints over the whole screen, so that the UI beneath need not be drawn.
  bool hidesAllBeneath = false;
  Flourish flourish;

 private:
  Box2 ParentBox() const;
};

/// The root of a UI tree, covering the screen. One of a higher order lies on top.
class Canvas : public Component {
 public:
  explicit Canvas(int order) : order_(order) {}

  int Order() const { return order_; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  int order_;
};

/// While one of these runs, the mouse is a finger and does not turn the view. Panels carry one.
class FreesPointer : public Component {
 public:
  void OnEnable() override;
  void OnDisable() override;
};

/// A new root object with a canvas.
Object& CreateCanvas(std::string name, int order = 0);
/// A new last child with a rectangle and nothing to see.
Object& AddRect(Object& parent, std::string name, const Layout& layout = Fill());
/// Gives a rectangle to an object that has none, such as the root of a Template.
UiRect& MakeRect(Object& object, const Layout& layout);

}  // namespace morvane
