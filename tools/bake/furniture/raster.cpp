/*
 * Draws a soup into a square depth buffer and notes for each pixel the face, the side and the
 * place on it. Draw turns the corners into view space, FitToPicture scales them to the pixels, and
 * DrawFace fills in one triangle at a time. LookAllRound repeats this from many directions with
 * one Raster and adds up the pixels of each face, so a face that is hidden from all of them counts
 * zero.
 */
#include "raster.h"

#include <algorithm>
#include <cmath>

namespace morvane {
namespace {

// Of two faces in one place, the one that shows its front wins.
constexpr float kFrontBias = 1e-5f;

// Twice the signed area of the triangle between the two; its sign tells the winding.
float Cross(Vec2 left, Vec2 right) {
  return left.x * right.y - left.y * right.x;
}

Vec3 SpiralDirection(int index, int count) {
  constexpr float kGoldenAngle = 2.399963f;
  // Equal steps in height cut a sphere into bands of equal area, so the directions spread evenly.
  // With 64 of them the heights run from 0.984 to -0.984.
  const float height = 1 - 2 * (index + 0.5f) / count;
  const float radius = std::sqrt(1 - height * height);
  return {radius * std::cos(index * kGoldenAngle), height, radius * std::sin(index * kGoldenAngle)};
}

}  // namespace

void Raster::Draw(const Soup& soup, const glm::mat3& view, Fit fit) {
  points_.clear();
  // DrawFace finds the corners of face n at 3n, so none may be left out.
  for (const Face& face : soup.faces) {
    for (const FaceCorner& corner : face.corners) points_.push_back(view * corner.position);
  }
  FitToPicture(fit);
  // Larger is nearer, because the third row of the view points at the viewer.
  nearness_.assign(size_ * size_, -kInfinity);
  pixels_.assign(size_ * size_, {});
  for (int face = 0; face < std::ssize(soup.faces); ++face) DrawFace(face);
}

void Raster::FitToPicture(Fit fit) {
  Vec3 low(kInfinity);
  Vec3 high(-kInfinity);
  for (const Vec3& point : points_) {
    low = glm::min(low, point);
    high = glm::max(high, point);
  }
  // The floor keeps a model seen edge-on from dividing by zero.
  Vec2 extent = glm::max(Vec2(high - low), 1e-6f);
  if (fit == Fit::KeepShape) extent = Vec2(std::max(extent.x, extent.y));
  // Slightly less than size - 1, so that rounding cannot push a point beyond the last row or
  // column.
  const float span = size_ - 1.001f;
  // Depth is not scaled, so nearness and kFrontBias are in the soup's own units.
  const Vec3 scale(span / extent, 1);
  const Vec3 middle = (low + high) / 2.0f;
  for (Vec3& point : points_) {
    point = (point - middle) * scale + Vec3(span / 2, span / 2, 0);
  }
}

void Raster::DrawFace(int face) {
  const Vec3 origin = points_[3 * face];
  const Vec3 second = points_[3 * face + 1] - origin;
  const Vec3 third = points_[3 * face + 2] - origin;
  const float area = Cross(second, third);
  // A face seen edge-on covers no pixels, and its area could not be divided by.
  if (std::abs(area) < 1e-9f) return;

  const Vec2 low = origin + glm::min(glm::min(second, third), 0.0f);
  const Vec2 high = origin + glm::max(glm::max(second, third), 0.0f);
  const bool showsBack = area < 0;
  const float base = origin.z + (showsBack ? 0 : kFrontBias);
  const float perArea = 1 / area;
  for (int row = static_cast<int>(std::ceil(low.y)); row <= high.y; ++row) {
    for (int column = static_cast<int>(std::ceil(low.x)); column <= high.x; ++column) {
      const Vec2 offset(column - origin.x, row - origin.y);
      // Dividing by the signed area makes the weights positive inside either winding. With second
      // (4, 0), third (0, 4) and offset (1, 1), both are 4/16 = 0.25, which leaves 0.5 for the
      // first corner.
      const Vec2 weights(Cross(offset, third) * perArea, Cross(second, offset) * perArea);
      if (weights.x < 0 || weights.y < 0 || weights.x + weights.y > 1) continue;
      const float nearness = base + weights.x * second.z + weights.y * third.z;
      const int index = row * size_ + column;
      if (nearness <= nearness_[index]) continue;
      nearness_[index] = nearness;
      pixels_[index] = {face, showsBack, weights};
    }
  }
}

glm::mat3 ViewFrom(Vec3 towardsViewer, Vec3 up) {
  // `towardsViewer` must have length 1 and must not be parallel to `up`, whose cross product would
  // then be zero.
  const Vec3 right = glm::normalize(glm::cross(towardsViewer, up));
  const Vec3 down = glm::cross(towardsViewer, right);
  return glm::transpose(glm::mat3(right, down, towardsViewer));
}

std::vector<Sightings> LookAllRound(const Soup& soup, int views, int resolution) {
  constexpr Vec3 kAlmostUp(0.01f, 1, 0.02f);
  std::vector<Sightings> sightings(soup.faces.size());
  Raster raster(resolution);
  for (int view = 0; view < views; ++view) {
    raster.Draw(soup, ViewFrom(SpiralDirection(view, views), kAlmostUp), Raster::Fit::Stretch);
    for (const Raster::Pixel& pixel : raster.Pixels()) {
      if (pixel.face == Raster::kNoFace) continue;
      ++(pixel.showsBack ? sightings[pixel.face].back : sightings[pixel.face].front);
    }
  }
  return sightings;
}

}  // namespace morvane
