#pragma once

#include "platform/render/graphics.h"

namespace morvane {

enum class Pace { Running, Still };

class FramePainter {
 public:
  explicit FramePainter(Stage&) {}
  FrameStats Paint(const Overlay&, Pace) { return {}; }
  Image ReadScreen() { return Image(1, 1); }
  Image PaintAndRead(const Texture&) { return Image(1, 1); }
  void Finish() {}
};

}  // namespace morvane
