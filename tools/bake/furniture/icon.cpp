/*
 * Draws a soup as a square icon: it picks a view from the model's proportions, rasterises at three
 * times the final size, shades the covered pixels and scales the result down inside a margin,
 * which smooths the edges.
 */
#include "icon.h"

#include <algorithm>

#include "raster.h"
#include "scenes/models/model_files.h"

namespace morvane {
namespace {

constexpr int kMargin = 8;
constexpr int kOversampling = 3;
constexpr float kTurn = -32;
constexpr float kLookDown = 20;
constexpr float kLookDownOnFlatThings = 52;
constexpr float kFlatness = 0.2f;

// In the view's own terms: right, down, at the viewer.
constexpr Vec3 kTowardsKeyLight(-0.45f, -0.65f, 0.61f);
constexpr Vec3 kKeyLight(0.85f, 0.78f, 0.66f);
constexpr Vec3 kFillLight(0.50f, 0.52f, 0.58f);

glm::mat3 PortraitView(const Soup& soup) {
  float height = 0;
  for (const Face& face : soup.faces) height = std::max(height, face.corners[0].position.y);
  // Flat things would be seen nearly edge-on, so with a diagonal of 1 anything lower than 0.2 is
  // viewed from 52 degrees up instead of 20.
  const bool isFlat = height < kFlatness * soup.diagonal;
  const float pitch = glm::radians(isFlat ? kLookDownOnFlatThings : kLookDown);
  const float yaw = glm::radians(kTurn);
  return ViewFrom(
      {std::sin(yaw) * std::cos(pitch), std::sin(pitch), std::cos(yaw) * std::cos(pitch)}, kUp);
}

Pixel Shade(const Soup& soup, const Raster::Pixel& pixel, const glm::mat3& view) {
  const Face& face = soup.faces[pixel.face];
  const auto blend = [&](auto FaceCorner::* field) {
    const auto first = face.corners[0].*field;
    // The two weights belong to corners 1 and 2; corner 0 gets the rest.
    return first + (face.corners[1].*field - first) * pixel.weights.x +
           (face.corners[2].*field - first) * pixel.weights.y;
  };
  Vec3 colour = blend(&FaceCorner::colour);
  const int skin = soup.finishes[face.finish].skin;
  if (skin >= 0) colour *= SampleSkin(soup.skins[skin], blend(&FaceCorner::uv));

  const Vec3 normal = view * glm::normalize(blend(&FaceCorner::normal));
  // A face seen from behind is lit as if its normal pointed at the viewer, so thin sheets do not
  // go dark.
  const float facing = glm::dot(pixel.showsBack ? -normal : normal, kTowardsKeyLight);
  const Vec3 light = (kFillLight + kKeyLight * std::max(facing, 0.0f)) *
                     glm::mix(0.5f, 1.0f, blend(&FaceCorner::openness));
  // The square root lifts dim light: 0.25 becomes 0.5.
  const Vec3 lit = colour * glm::sqrt(light);
  return ToPixel({lit.r, lit.g, lit.b, 1});
}

}  // namespace

Image DrawIcon(const Soup& soup) {
  constexpr int kInner = kModelIconSize - 2 * kMargin;
  constexpr int kDrawn = kInner * kOversampling;
  const glm::mat3 view = PortraitView(soup);
  Raster raster(kDrawn);
  raster.Draw(soup, view, Raster::Fit::KeepShape);

  Image drawing(kDrawn, kDrawn);
  // Pairs pixels one to one, so drawing and raster must have the same size.
  std::ranges::transform(
      raster.Pixels(), drawing.Pixels().begin(), [&](const Raster::Pixel& pixel) {
        return pixel.face == Raster::kNoFace ? Pixel{} : Shade(soup, pixel, view);
      });
  Image icon(kModelIconSize, kModelIconSize);
  icon.Paste(drawing.Resized(kInner, kInner), kMargin, kMargin);
  return icon;
}

}  // namespace morvane
