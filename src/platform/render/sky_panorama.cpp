/*
 * Paints a strip of sky that joins up sideways, from back to front: a gradient, clouds, hills,
 * then two rows of towers. Row 0 is the horizon and rows count upwards. Each cloud gathers puffs
 * into its own field of density before shading it into the image, while hills and towers are built
 * from single columns that fade into haze. Seeds are fixed, so the picture comes out the same each
 * time.
 */
#include "platform/render/sky_panorama.h"

#include <algorithm>
#include <cmath>

#include "platform/render/daylight.h"
#include "platform/render/noise.h"

// Lengths here are pixels of the panorama.

namespace morvane {
namespace {

// Must be a power of two, as Blend wraps columns with a mask.
constexpr int kWidth = 4096;
constexpr int kHeight = 640;

constexpr Vec3 kCloudShade{0.84f, 0.79f, 0.86f};
constexpr Vec3 kCloudLight{1.0f, 0.95f, 0.855f};
constexpr Vec3 kHills{0.706f, 0.776f, 0.824f};

// Column -3 lands on 4093, so clouds may straddle the seam. Rows are not wrapped and must lie
// within the image.
void Blend(Image& sky, int x, int y, Vec3 color, float share) {
  Pixel& pixel = sky.At(x & (kWidth - 1), y);
  const Color below = ToColor(pixel);
  const Vec3 blended = glm::mix(Vec3(below.r, below.g, below.b), color, share);
  pixel = ToPixel({blended.r, blended.g, blended.b, 1});
}

void PaintGradient(Image& sky) {
  for (int y = 0; y < kHeight; ++y) {
    const float height = static_cast<float>(y) / kHeight;
    // The bands overlap to avoid visible edges. Row 320, at height 0.5, is past the first two and
    // mixes only the middle and high colours.
    Vec3 color = daylight::kHaze;
    color = glm::mix(color, daylight::kLowSky, glm::smoothstep(0.0f, 0.13f, height));
    color = glm::mix(color, daylight::kMiddleSky, glm::smoothstep(0.05f, 0.3f, height));
    color = glm::mix(color, daylight::kHighSky, glm::smoothstep(0.12f, 0.85f, height));
    std::fill_n(&sky.At(0, y), kWidth, ToPixel({color.r, color.g, color.b, 1}));
  }
}

/// A heap of round puffs on a flat base, as a field of density around the middle of its base.
class Cloud {
 public:
  Cloud(glm::ivec2 base, float scale, NoiseSequence& noise)
      : base_(base),
        scale_(scale),
        reach_(Vec2(130, 90) * scale),
        density_((2 * reach_.x + 1) * (reach_.y + kBelowBase + 1)) {
    constexpr int kPuffs = 22;
    for (int index = 0; index < kPuffs; ++index) {
      const float along = noise.Between(-1, 1);
      // 1 in the middle and 0 at the ends, so the heap rises there: radii run up to 28 in the
      // middle but only 15 at the ends, before scaling.
      const float bulge = 1 - along * along;
      const Vec2 centre(along * 88, 5 + noise.Between(0, 30) * bulge);
      AddPuff(centre * scale, noise.Between(9, 15 + 13 * bulge) * scale);
    }
  }

  void Paint(Image& sky) const {
    for (int y = -kBelowBase; y <= reach_.y; ++y) {
      for (int x = -reach_.x; x <= reach_.x; ++x) PaintPixel(sky, {x, y});
    }
  }

 private:
  static constexpr int kBelowBase = 12;

  bool Holds(glm::ivec2 point) const {
    return std::abs(point.x) <= reach_.x && point.y >= -kBelowBase && point.y <= reach_.y;
  }

  // At scale 1 a row holds 261 values, so the middle of the base is 12 * 261 + 130 = 3262.
  int IndexOf(glm::ivec2 point) const {
    return (point.y + kBelowBase) * (2 * reach_.x + 1) + point.x + reach_.x;
  }

  void AddPuff(Vec2 centre, float radius) {
    // Two radii out sideways, a puff adds only about 0.002, so little is lost by stopping there.
    const int extent = static_cast<int>(radius * 2);
    for (int y = -extent; y <= extent; ++y) {
      for (int x = -extent; x <= extent; ++x) {
        const glm::ivec2 point = glm::ivec2(centre) + glm::ivec2(x, y);
        if (!Holds(point)) continue;
        // The 0.7 makes puffs wider than tall; the smoothstep on height below cuts them to a flat
        // base.
        const float distanceSquared = (0.7f * x * x + y * y) / (radius * radius);
        density_[IndexOf(point)] += std::exp(-2.2f * distanceSquared) *
                                    glm::smoothstep(-7.0f, 5.0f, static_cast<float>(point.y));
      }
    }
  }

  float Density(Vec2 point) const {
    const glm::ivec2 cell(glm::floor(point));
    // Blending reads the next column and row as well, so both corners must be in the field.
    if (!Holds(cell) || !Holds(cell + 1)) return 0;
    const Vec2 blend = glm::fract(point);
    const auto row = [&](int index) {
      return glm::mix(density_[index], density_[index + 1], blend.x);
    };
    return glm::mix(row(IndexOf(cell)), row(IndexOf(cell + glm::ivec2(0, 1))), blend.y);
  }

  void PaintPixel(Image& sky, glm::ivec2 offset) const {
    // Skips empty pixels before the costly noise.
    if (density_[IndexOf(offset)] < 0.005f) return;
    const glm::ivec2 pixel = base_ + offset;
    const Vec2 grain = Vec2(pixel) * 0.09f;
    // Shifts the lookup by up to 3.5 pixels each way to roughen the outline. The offset of 9 gives
    // y a different noise from x.
    const Vec2 ruffled =
        Vec2(offset) + 7.0f * (Vec2(SmoothNoise(grain), SmoothNoise(grain + 9.0f)) - 0.5f);
    const float density = Density(ruffled);
    // Positive where the cloud is thinner 5 pixels left and 6 up, which lights it from the upper
    // left.
    const float facesSun = density - Density(ruffled + Vec2(-5, 6));
    const float lit = 0.3f + ruffled.y / (53 * scale_) + 0.35f * facesSun;
    // Half haze up to row 64, none from row 256.
    const float haze =
        0.5f * (1 - glm::smoothstep(0.1f, 0.4f, static_cast<float>(pixel.y) / kHeight));
    const Vec3 color = glm::mix(kCloudShade, kCloudLight, std::clamp(lit, 0.0f, 1.0f));
    Blend(sky, pixel.x, pixel.y, glm::mix(color, daylight::kHaze, haze),
          0.94f * glm::smoothstep(0.08f, 0.5f, density));
  }

  glm::ivec2 base_;
  float scale_;
  // Must stay declared before density_, whose size is computed from it during construction.
  glm::ivec2 reach_;
  std::vector<float> density_;
};

void PaintClouds(Image& sky) {
  constexpr int kClouds = 34;
  // Shared by all clouds, so an extra draw in one changes every later one.
  NoiseSequence noise(11);
  for (int index = 0; index < kClouds; ++index) {
    const bool isDistant = index % 2 == 1;
    const float x = index * kWidth / kClouds + noise.Between(-40, 40);
    const float y = isDistant ? noise.Between(110, 200) : noise.Between(230, 420);
    // Higher clouds are larger. The largest scale is 1.35 * 1.15, about 1.55, which reaches 139
    // rows above a base at 420 and stays within the image.
    const float scale = (0.35f + y / 420) * noise.Between(0.7f, 1.15f);
    Cloud(glm::ivec2(x, y), scale, noise).Paint(sky);
  }
}

/// Smooth noise that joins up after one turn, with `waves` (a power of two) on the way.
float RoundNoise(int x, int waves, int seed) {
  // With 16 waves, column 4095 is at 15.996 and blends towards cell 16, which wraps to 0 and so
  // meets column 0.
  return SmoothNoise({static_cast<float>(x) * waves / kWidth, seed}, waves);
}

/// A column of something distant, which dissolves into the haze at its foot.
void PaintColumn(Image& sky, int x, float height, Vec3 color) {
  constexpr float kHazeHeight = 70;
  // The topmost row is blended by the fraction left over, to soften the edge: a height of 30.4
  // gives row 30 a share of 0.4. A height of 0 or less paints nothing.
  for (int y = 0; y < height; ++y) {
    Blend(sky, x, y, glm::mix(daylight::kHaze, color, std::min(1.0f, y / kHazeHeight)),
          std::min(1.0f, height - y));
  }
}

void PaintHills(Image& sky) {
  for (int x = 0; x < kWidth; ++x) {
    PaintColumn(sky, x, 22 + 30 * RoundNoise(x, 16, 3) + 10 * RoundNoise(x, 64, 7), kHills);
  }
}

struct TowerRow {
  int towerWidth;
  float heightScale;
  Vec3 color;
};

void PaintTowers(Image& sky, const TowerRow& row) {
  constexpr Vec3 kSunlitSide{0.07f, 0.04f, 0};
  // Only whole towers are painted: at width 17 there are 240, leaving the last 16 columns free.
  for (int left = 0; left + row.towerWidth <= kWidth; left += row.towerWidth) {
    // Where this is 0 the towers have no height, which leaves gaps in the skyline.
    const float downtown = glm::smoothstep(0.3f, 0.7f, RoundNoise(left, 16, 5));
    // Squared below to make tall towers rare: 0.5 gives 57.5 out of at most 140.
    const float luck = HashNoise(left, row.towerWidth);
    const float height = (30 + 110 * luck * luck) * downtown * row.heightScale;
    const float setBack = HashNoise(left, 9) > 0.5f ? 8 : 0;
    // Starting at 2 leaves a gap between neighbours.
    for (int x = 2; x < row.towerWidth; ++x) {
      const bool isEdge = x < 4 || x > row.towerWidth - 5;
      PaintColumn(sky, left + x, height - (isEdge ? setBack : 0),
                  x < 7 ? row.color + kSunlitSide : row.color);
    }
  }
}

}  // namespace

Image PaintSkyPanorama() {
  Image sky(kWidth, kHeight);
  PaintGradient(sky);
  PaintClouds(sky);
  PaintHills(sky);
  PaintTowers(sky, {.towerWidth = 17, .heightScale = 1.1f, .color = {0.737f, 0.776f, 0.855f}});
  // Lower and darker, and painted last so that it stands in front of the taller row.
  PaintTowers(sky, {.towerWidth = 23, .heightScale = 0.8f, .color = {0.667f, 0.714f, 0.816f}});
  return sky;
}

}  // namespace morvane
