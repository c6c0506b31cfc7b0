#pragma once

#include <array>
#include <optional>
#include <vector>

#include "platform/render/gl/surface_painter.h"
#include "platform/render/stage.h"

namespace morvane {

/// The sun's view of everything that stays put, around the camera. The world is divided into
/// square tiles, and the texture wraps round: as the camera moves, the tiles that fall behind make
/// room for those ahead, and nothing else is drawn again. So shadows neither crawl nor stutter.
class ShadowMap {
 public:
  ShadowMap(Stage& stage, SurfacePainter& painter);

  /// Redraws the tiles that are missing or out of date, the nearest first, until about
  /// `triangleBudget` triangles have been drawn. After a leap it redraws the whole map at once.
  void Follow(Vec3 eye, int triangleBudget);
  /// Lets the view sample the map.
  void Describe(ViewBlock& view) const;

 private:
  using Tile = glm::ivec2;

  static constexpr Tile kTileCount{16, 8};

  std::optional<Tile>& SlotOf(Tile tile);
  void ForgetChangedTiles();
  std::vector<Tile> MissingTiles();
  void RedrawAll();
  /// The tiles from `first` up to but not including `end`, which must not wrap round.
  int Redraw(Tile first, Tile end);

  Stage& stage_;
  SurfacePainter& painter_;
  DrawQueue queue_;
  GlTexture depth_;
  GlFramebuffer framebuffer_;
  /// In tiles, as the sun sees it.
  Vec2 centre_{0};
  Tile firstTile_{0};
  /// The tile that each square of the texture now shows.
  std::array<std::optional<Tile>, kTileCount.x * kTileCount.y> slots_;
};

}  // namespace morvane
