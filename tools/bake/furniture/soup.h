#pragma once

#include <array>
#include <vector>

#include "platform/math.h"

namespace morvane {

/// The side of the square that every texture of a model is scaled to.
constexpr int kSkinSize = 128;

/// A texture of kSkinSize squared colours, top row first.
using Skin = std::vector<Vec3>;

/// One material of a model in the making.
struct Finish {
  Vec3 colour{0.75f};
  int skin = -1;
  bool isGlass = false;
  /// How many pixels of it are seen from all round. The most visible finish is the main one.
  float visibility = 0;
};

struct FaceCorner {
  Vec3 position{0};
  Vec2 uv{0};
  Vec3 normal{0, 1, 0};
  Vec3 colour{1};
  float openness = 1;
  float glow = 0;
};

struct Face {
  std::array<FaceCorner, 3> corners;
  int finish = 0;
  /// Which connected part it belongs to: normals are never smoothed from one part to another.
  int part = 0;

  /// Points to the front, and is twice as long as the face is large.
  Vec3 AreaVector() const {
    return glm::cross(corners[1].position - corners[0].position,
                      corners[2].position - corners[0].position);
  }
  float Area() const { return glm::length(AreaVector()) / 2; }
  Vec3 Normal() const { return glm::normalize(AreaVector()); }
  void Flip() { std::swap(corners[1], corners[2]); }
};

/// A model as loose triangles: the form in which it passes from one stage of the bake to the next.
struct Soup {
  std::vector<Face> faces;
  std::vector<Finish> finishes;
  std::vector<Skin> skins;
  float diagonal = 1;
};

/// The colour of a skin at `uv`, which wraps.
inline Vec3 SampleSkin(const Skin& skin, Vec2 uv) {
  const glm::ivec2 texel = glm::min(glm::ivec2(glm::fract(uv) * float{kSkinSize}), kSkinSize - 1);
  return skin[texel.y * kSkinSize + texel.x];
}

}  // namespace morvane
