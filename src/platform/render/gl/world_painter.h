#pragma once

#include <optional>
#include <span>

#include "platform/render/gl/screen_passes.h"
#include "platform/render/gl/shadow_map.h"
#include "platform/render/graphics.h"

namespace morvane {

class Visibility;

/// A running game spreads its work over frames; a still must be complete at once.
enum class Pace { Running, Still };

/// Draws the world as cameras see it.
class WorldPainter {
 public:
  WorldPainter(Stage& stage, Uploads& uploads);

  /// Draws the cameras into the canvas one over another. The first one is its main view.
  void Paint(std::span<Camera* const> cameras, const Canvas& canvas, Pace pace, FrameStats& stats);

 private:
  void PaintView(const Camera& camera, const Canvas& canvas, bool isMainView, FrameStats& stats);
  void PoseSkinnedMeshes(const Camera& camera, const Visibility& visibility);
  void FillQueue(const Camera& camera, const Visibility& visibility, bool isMainView);
  ViewBlock ViewOf(const Camera& camera) const;

  Stage& stage_;
  DrawQueue queue_;
  SurfacePainter surfaces_;
  ShadowMap shadows_;
  std::optional<SkyPass> sky_;
  SpotLightPass spotLight_;
  bool isWarm_ = false;
};

}  // namespace morvane
