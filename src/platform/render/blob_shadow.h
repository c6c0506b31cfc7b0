#pragma once

#include "platform/render/renderer.h"

namespace morvane {

/// The shadow of something that moves: a soft dark patch on the ground, which is taken to be the
/// object's own x-z plane. Outdoors a second patch stretches away from the sun.
class BlobShadow : public Renderer {
 public:
  /// `casterSize` is the width, height and length of what casts it; a height of 0 gives only the
  /// patch beneath.
  explicit BlobShadow(Vec3 casterSize, float darkness = 0.42f);

  Vec3 size;
  float strength;
  /// How far above the object's origin the ground lies.
  float groundHeight = 0;

  Bounds WorldBounds() const override;
  void Submit(DrawQueue& queue) override;
};

}  // namespace morvane
