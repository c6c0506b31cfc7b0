#pragma once

#include "platform/render/renderer.h"

namespace morvane {

/// A flat, unlit picture in the world, centred on its object. It lies in the object's x-y plane
/// and reads the right way round to one who looks along the object's +z.
class SpriteRenderer : public Renderer {
 public:
  explicit SpriteRenderer(TexturePtr picture = nullptr, Vec2 metres = Vec2(1));

  /// Null draws a plain rectangle.
  TexturePtr sprite;
  Vec2 size;
  Color color = kWhite;
  /// Ignores the object's rotation.
  bool facesCamera = false;

  Bounds WorldBounds() const override;
  void Submit(DrawQueue& queue) override;
};

}  // namespace morvane
