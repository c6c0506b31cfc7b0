#pragma once

#include <memory>

#include "platform/render/overlay.h"
#include "platform/render/stage.h"
#include "platform/scene/event.h"
#include "platform/scene/service.h"

namespace morvane {

class FramePainter;

struct FrameStats {
  /// Of the world, for all cameras.
  int triangles = 0;
  /// Drawn to bring the cached shadow map up to date.
  int shadowTriangles = 0;
  int overlayTriangles = 0;
  int drawCalls = 0;
};

/// Draws what the cameras see, and the overlay on top. Nothing touches OpenGL until the first
/// picture is asked for; that opens the Window, or throws FatalError. Drawing changes nothing
/// that the game can observe.
class Graphics : public Service<Graphics> {
 public:
  Graphics();
  ~Graphics();

  Stage stage;
  /// Raised for each picture, to fill its overlay.
  Event<Overlay&> drawOverlay;

  /// Draws the next frame of a running game and shows it.
  void DrawFrame();
  /// Draws the screen as things stand, with all shadows up to date, and returns it.
  Image Capture();
  /// The same for the cameras that draw into `target`. What they leave clear stays transparent.
  Image Capture(const Texture& target);
  /// Waits until the last frame has been drawn to the end.
  void Finish();

  /// Of the last picture.
  const FrameStats& Stats() const { return stats_; }

  /// A white disc that fades towards its rim.
  const TexturePtr& SoftDot() const { return softDot_; }

 private:
  FramePainter& Painter();
  const Overlay& FillOverlay();

  TexturePtr softDot_;
  Overlay overlay_;
  FrameStats stats_;
  std::unique_ptr<FramePainter> painter_;
};

}  // namespace morvane
