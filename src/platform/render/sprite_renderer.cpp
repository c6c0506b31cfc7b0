/*
 * Draws a flat picture as one quad: Submit sets the texture on the renderer's own material and
 * queues the quad, while WorldBounds gives a box that encloses it.
 */
#include "platform/render/sprite_renderer.h"

#include "platform/render/draw_queue.h"
#include "platform/scene/object.h"

namespace morvane {

SpriteRenderer::SpriteRenderer(TexturePtr picture, Vec2 metres)
    : sprite(std::move(picture)), size(metres) {
  materials = {MakeMaterial(Shading::Sprite)};
}

Bounds SpriteRenderer::WorldBounds() const {
  // Half the diagonal, so the box holds the quad however it is turned, towards the camera too: a 3
  // by 4 sprite at scale 1 reaches 2.5 each way.
  const Vec3 reach(glm::length(size * Vec2(Owner().WorldScale())) / 2);
  return {Owner().Position() - reach, Owner().Position() + reach};
}

void SpriteRenderer::Submit(DrawQueue& queue) {
  const Vec2 half = size * Vec2(Owner().WorldScale()) / 2.0f;
  const Quat facing = facesCamera ? queue.ViewRotation() : Owner().Rotation();
  Material& material = OwnMaterial();
  material.texture = sprite;
  queue.AddQuad(material, Owner().Position(), facing * kRight * half.x, facing * kUp * half.y,
                color);
}

}  // namespace morvane
