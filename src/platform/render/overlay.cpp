/*
 * Gathers triangles into shared vertex and index lists, with batches marking which run of indices
 * uses which texture and clip rectangle.
 */
#include "platform/render/overlay.h"

#include <array>

namespace morvane {

void Overlay::AddTriangles(std::span<const OverlayVertex> vertices,
                           std::span<const uint32_t> indices, const TexturePtr& texture,
                           const std::optional<PixelRect>& clip) {
  // Only the last batch may grow, which keeps the drawing order: textures A, B, A make three
  // batches. A new one must note its start before the indices are appended.
  if (batches_.empty() || batches_.back().texture != texture || batches_.back().clip != clip) {
    batches_.push_back(
        {.texture = texture, .clip = clip, .firstIndex = static_cast<uint32_t>(indices_.size())});
  }
  batches_.back().indexCount += indices.size();

  const auto firstVertex = static_cast<uint32_t>(vertices_.size());
  vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
  // With four vertices already stored, index 2 becomes 6.
  for (const uint32_t index : indices) indices_.push_back(firstVertex + index);
}

void Overlay::AddRect(const PixelRect& rect, Pixel color, const TexturePtr& texture) {
  const std::array<OverlayVertex, 4> corners{{
      {rect.min, {0, 0}, color},
      {{rect.max.x, rect.min.y}, {1, 0}, color},
      {rect.max, {1, 1}, color},
      {{rect.min.x, rect.max.y}, {0, 1}, color},
  }};
  constexpr std::array<uint32_t, 6> kIndices{0, 1, 2, 0, 2, 3};
  AddTriangles(corners, kIndices, texture);
}

void Overlay::Clear() {
  vertices_.clear();
  indices_.clear();
  batches_.clear();
}

}  // namespace morvane
