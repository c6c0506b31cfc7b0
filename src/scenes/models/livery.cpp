/*
 * Paints a car's side view by turning each pixel into a point in metres and asking the look's
 * pattern for the index of the colour there. The look is read and checked at once, while the
 * painting is a function handed to the streamed texture.
 */
#include "scenes/models/livery.h"

#include <cmath>

#include "platform/render/noise.h"
#include "platform/storage/data_file.h"

namespace morvane {
namespace {

constexpr Size2 kPixels{480, 200};

/// Which of a look's colours lies at a point: x metres ahead of the middle, y above the belt.
using Pattern = int (*)(Vec2 point);

int Plain(Vec2 /*point*/) {
  return 0;
}

int TwoTone(Vec2 point) {
  const bool isStripe = point.y > -0.34f && point.y < -0.24f;
  return point.y > 0.06f || isStripe;
}

int Chequered(Vec2 point) {
  constexpr float kSquare = 0.14f;
  const glm::ivec2 square = glm::floor(point / kSquare);
  // Keeps three rows of squares, from 0.56 to 0.14 below the belt. The sum's lowest bit then
  // alternates between colours 1 and 2, for negative squares too.
  if (square.y < -4 || square.y > -2) return 0;
  return 1 + ((square.x + square.y) & 1);
}

int Flames(Vec2 point) {
  constexpr float kTonguePitch = 0.21f;
  const float height = point.y + 0.04f * std::sin(point.x * 5);
  // Runs from 1 down to 0 and back within each pitch. Where it is 1, the first flame colour
  // reaches back to x -0.6; where it is 0, only to 0.7.
  const float tongue = 2 * std::abs(glm::fract(height / kTonguePitch) - 0.5f);
  const float heat = point.x + 1.3f * tongue * tongue;
  if (point.y > 0.02f) return 0;
  return (heat > 0.7f) + (heat > 1.6f);
}

int Tiger(Vec2 point) {
  constexpr float kStripePitch = 0.42f;
  const float along = point.x + 0.35f * point.y + 0.3f * SmoothNoise(point * 2.5f + 20.0f);
  return glm::fract(along / kStripePitch) < 0.34f;
}

int Camouflage(Vec2 point) {
  const Vec2 patch = point * Vec2(2.6f, 4.5f) + 20.0f;
  if (SmoothNoise(patch) > 0.62f) return 1;
  // Sampled far from the first noise, so that the two colours' patches don't follow each other.
  // The first wins where they overlap.
  return SmoothNoise(patch + 40.0f) > 0.6f ? 2 : 0;
}

}  // namespace

TexturePtr PaintLivery(const DataNode& look, float belt) {
  const auto pattern = look["pattern"].OneOf<Pattern>({{"plain", Plain},
                                                       {"two-tone", TwoTone},
                                                       {"chequered", Chequered},
                                                       {"flames", Flames},
                                                       {"tiger", Tiger},
                                                       {"camouflage", Camouflage}});
  const auto colors = look["colors"].As<std::vector<Color>>();
  // Has to come before the painting, which divides by the number of colours.
  if (colors.empty()) look.Fail("needs a colour");
  // Copies what it needs, so it doesn't depend on `look` or on this call's variables.
  const auto paint = [=] {
    Image image(kPixels.x, kPixels.y);
    for (int y = 0; y < kPixels.y; ++y) {
      for (int x = 0; x < kPixels.x; ++x) {
        const Vec2 share = Vec2(x, y) / Vec2(kPixels);
        // The inverse of LiveryPoint. Row 0 is the top, 2.1 m up, so with a belt of 0.9 it gets y
        // 1.2; column 0 is 2.5 m behind the middle.
        const Vec2 point = Vec2(share.x - 0.5f, 1 - share.y) * kLiverySize - Vec2(0, belt);
        // A look with fewer colours than its pattern uses starts over: with two, index 2 gives the
        // first.
        image.At(x, y) = ToPixel(colors[pattern(point) % colors.size()]);
      }
    }
    return image;
  };
  return Texture::Streamed(kPixels.x, kPixels.y, paint, {.hasMipmaps = true});
}

}  // namespace morvane
