#pragma once

#include <optional>
#include <vector>

#include "platform/render/gl/overlay_painter.h"
#include "platform/render/gl/world_painter.h"

namespace morvane {

/// Puts a frame together: the cameras that have targets, those of the screen, smoothing and the
/// overlay. It owns every OpenGL object, so it lives only while the Window is open.
class FramePainter {
 public:
  explicit FramePainter(Stage& stage);

  FrameStats Paint(const Overlay& overlay, Pace pace);
  /// What Paint has just drawn.
  Image ReadScreen();
  Image PaintAndRead(const Texture& target);
  void Finish() { glFinish(); }

 private:
  /// What only pictures with a camera in them need. A screen of menus comes up sooner without.
  struct SceneTools {
    WorldPainter world;
    SmoothingPass smoothing;
  };

  SceneTools& Tools();
  /// Those whose work shows, in the order of drawing. Null stands for the screen.
  std::vector<Camera*> CamerasOf(const Texture* target);
  void PaintTarget(const Texture& target, Pace pace, FrameStats& stats);
  void PaintTargets(Pace pace, FrameStats& stats);
  void BindScreen();

  Stage& stage_;
  Uploads uploads_;
  OverlayPainter overlay_;
  std::unique_ptr<SceneTools> tools_;
  std::optional<Canvas> scene_;
  /// Stands in for the window when there is no display.
  std::optional<Canvas> offscreen_;
};

}  // namespace morvane
