#pragma once

#include "platform/scene/component.h"
#include "platform/ui/geometry.h"

namespace morvane {

class Painter;

/// Something drawn in its object's UiRect, beneath the children. A disabled one is not drawn.
class Graphic : public Component {
 public:
  virtual void Draw(Painter& painter, const Box2& box) = 0;

  /// Multiplies an image's colours, and is the colour of a text.
  Color color = kWhite;
};

}  // namespace morvane
