/*
 * Keeps a depth texture of the scene as the sun sees it, in tiles numbered across the world and
 * stored modulo the texture's size. Follow centres the window of tiles near the eye, empties the
 * slots that changes touch, lists the tiles whose slot holds something else, and has Redraw fill
 * them. Describe passes on the centre that Follow last set. Redraw leaves its own framebuffer
 * bound and the painter's view set to the sun's.
 */
#include "platform/render/gl/shadow_map.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/daylight.h"
#include "platform/render/frustum.h"
#include "platform/render/mesh_renderer.h"

namespace morvane {
namespace {

constexpr int kTileTexels = 256;
constexpr float kTileMetres = 10;
/// Casters count up to this far from the origin, towards the sun and away from it.
constexpr float kDepthReach = 640;
/// Buildings stand above the eye, so the map is centred a little higher.
constexpr float kCentreHeight = 3;
/// With more than this share of the tiles missing, one pass over everything is cheaper.
constexpr float kLeapShare = 0.3f;

Quat SunRotation() {
  return LookRotation(-daylight::kToSun);
}

/// x and y in tiles, z from -1 to 1.
Mat4 WorldToSun() {
  // No camera position enters here, so a tile's number stays fixed to the world and its texels
  // stay valid as the eye moves.
  const Vec3 scale(1 / kTileMetres, 1 / kTileMetres, 1 / kDepthReach);
  return glm::scale(Mat4(1), scale) * glm::mat4_cast(glm::inverse(SunRotation()));
}

glm::ivec2 Wrapped(glm::ivec2 tile, glm::ivec2 count) {
  // The remainder of a negative number is negative, hence the second round: x = -5 of 16 columns
  // gives -5 + 16 = 11.
  return (tile % count + count) % count;
}

}  // namespace

ShadowMap::ShadowMap(Stage& stage, SurfacePainter& painter) : stage_(stage), painter_(painter) {
  const Size2 size = kTileCount * kTileTexels;
  BindTexture(TextureUnit::Shadows, depth_);
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, size.x, size.y);
  SetSampling(GL_LINEAR, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_, 0);
}

void ShadowMap::Follow(Vec3 eye, int triangleBudget) {
  centre_ = WorldToSun() * Vec4(eye + kUp * kCentreHeight, 1);
  firstTile_ = Tile(glm::round(centre_)) - kTileCount / 2;
  ForgetChangedTiles();

  const std::vector<Tile> missing = MissingTiles();
  // With 128 slots, 39 missing tiles or more take this path, which ignores the budget. The first
  // call does so, as every slot is empty.
  if (missing.size() > slots_.size() * kLeapShare) {
    RedrawAll();
    return;
  }
  for (const Tile& tile : missing) {
    triangleBudget -= Redraw(tile, tile + 1);
    // Checked after drawing, so even a spent budget lets one tile through. Tiles left over still
    // mismatch their slots and are listed again next time.
    if (triangleBudget <= 0) break;
  }
}

void ShadowMap::Describe(ViewBlock& view) const {
  const Vec2 tileToUv = 1.0f / Vec2(kTileCount);
  view.worldToShadow = ComposeMatrix({0, 0, 0.5f}, {}, {tileToUv, 0.5f}) * WorldToSun();
  view.shadowCentre = centre_ * tileToUv;
}

std::optional<ShadowMap::Tile>& ShadowMap::SlotOf(Tile tile) {
  const Tile slot = Wrapped(tile, kTileCount);
  return slots_[slot.y * kTileCount.x + slot.x];
}

void ShadowMap::ForgetChangedTiles() {
  stage_.meshRenderers.ForEach([](MeshRenderer& renderer) { renderer.ReportShadowChange(); });
  const Mat4 worldToSun = WorldToSun();
  for (const Bounds& change : std::exchange(stage_.shadowChanges, {})) {
    const Bounds seen = change.Transformed(worldToSun);
    for (std::optional<Tile>& slot : slots_) {
      if (slot && Overlap(seen, {Vec3(*slot, -1), Vec3(*slot + 1, 1)})) slot.reset();
    }
  }
}

std::vector<ShadowMap::Tile> ShadowMap::MissingTiles() {
  std::vector<Tile> missing;
  for (int y = 0; y < kTileCount.y; ++y) {
    for (int x = 0; x < kTileCount.x; ++x) {
      const Tile tile = firstTile_ + Tile(x, y);
      if (SlotOf(tile) != tile) missing.push_back(tile);
    }
  }
  // Distance counts in shares of the map, as in the shader's fade: 4 of 16 columns away ties with
  // 2 of 8 rows.
  std::ranges::sort(missing, {}, [&](Tile tile) {
    return glm::length((Vec2(tile) + 0.5f - centre_) / Vec2(kTileCount));
  });
  return missing;
}

void ShadowMap::RedrawAll() {
  // The texture's edges cut the tiles into four blocks.
  const Tile end = firstTile_ + kTileCount;
  // For firstTile_ (-5, -5), end is (11, 3) and the wrapped corner (11, 3), so the seam is (0, 0).
  // If the corner wraps to 0, seam equals end and Redraw skips the empty blocks.
  const Tile seam = end - Wrapped(firstTile_, kTileCount);
  Redraw(firstTile_, seam);
  Redraw({seam.x, firstTile_.y}, {end.x, seam.y});
  Redraw({firstTile_.x, seam.y}, {seam.x, end.y});
  Redraw(seam, end);
}

int ShadowMap::Redraw(Tile first, Tile end) {
  if (first.x == end.x || first.y == end.y) return 0;
  for (int y = first.y; y < end.y; ++y) {
    for (int x = first.x; x < end.x; ++x) SlotOf({x, y}) = Tile(x, y);
  }
  const Mat4 viewProjection =
      glm::orthoLH_NO<float>(first.x, end.x, first.y, end.y, -1, 1) * WorldToSun();
  const Frustum frustum(viewProjection);
  queue_.Begin({}, SunRotation(), false);
  stage_.meshRenderers.ForEach([&](const MeshRenderer& renderer) {
    if (frustum.Touches(renderer.ShadowBounds())) renderer.SubmitShadow(queue_);
  });
  queue_.Sort();

  const Size2 corner = Wrapped(first, kTileCount) * kTileTexels;
  const Size2 size = (end - first) * kTileTexels;
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glViewport(corner.x, corner.y, size.x, size.y);
  glScissor(corner.x, corner.y, size.x, size.y);
  // glClear ignores the viewport but obeys the scissor and the depth mask; without these two calls
  // it could wipe other tiles or clear nothing.
  glEnable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
  painter_.SetView({.viewProjection = viewProjection,
                    .eyeInClip = viewProjection[3],
                    .right = {SunRotation() * kRight, 0},
                    .up = {SunRotation() * kUp, 0}});
  painter_.DrawShadows(queue_.Items());
  glDisable(GL_SCISSOR_TEST);

  int triangles = 0;
  for (const DrawItem& item : queue_.Items()) triangles += item.indexCount / 3;
  return triangles;
}

}  // namespace morvane
