#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/render/texture.h"

namespace morvane {

/// Positions are pixels from the top left corner of the window.
struct OverlayVertex {
  Vec2 position{0};
  Vec2 uv{0};
  Pixel color = kWhitePixel;
};

struct PixelRect {
  Vec2 min{0};
  Vec2 max{0};

  bool operator==(const PixelRect&) const = default;
};

/// The flat triangles that are blended over a finished frame, in the order in which they were
/// added. Neighbours with the same texture and clip rectangle share a draw call.
class Overlay {
 public:
  struct Batch {
    TexturePtr texture;
    std::optional<PixelRect> clip;
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
  };

  /// `indices` count from the first of `vertices`. With no texture the colours are drawn as they
  /// are. Either winding shows.
  void AddTriangles(std::span<const OverlayVertex> vertices, std::span<const uint32_t> indices,
                    const TexturePtr& texture = nullptr, const std::optional<PixelRect>& clip = {});
  /// The whole of `texture`, stretched over `rect`.
  void AddRect(const PixelRect& rect, Pixel color, const TexturePtr& texture = nullptr);
  void Clear();

  const std::vector<OverlayVertex>& Vertices() const { return vertices_; }
  const std::vector<uint32_t>& Indices() const { return indices_; }
  const std::vector<Batch>& Batches() const { return batches_; }

 private:
  std::vector<OverlayVertex> vertices_;
  std::vector<uint32_t> indices_;
  std::vector<Batch> batches_;
};

}  // namespace morvane
