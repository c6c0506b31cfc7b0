#pragma once

#include <vector>

#include "platform/render/renderer.h"

namespace morvane {

/// An unlit ribbon through a list of points. Its material's texture runs across it in u, and
/// along it in v, once for each width of length. For a beam, use Shading::Additive.
class LineRenderer : public Renderer {
 public:
  LineRenderer();

  std::vector<Vec3> points;
  /// Otherwise the points are relative to the object.
  bool isInWorldSpace = true;
  float width = 0.1f;
  Color color = kWhite;
  /// Lies level, like paint on a road, instead of turning to the camera.
  bool liesFlat = false;

  Bounds WorldBounds() const override;
  void Submit(DrawQueue& queue) override;

 private:
  Vec3 WorldPoint(int index) const;
};

}  // namespace morvane
