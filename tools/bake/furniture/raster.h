#pragma once

#include <array>
#include <vector>

#include "soup.h"

namespace morvane {

/// A depth-buffered orthographic view of a soup that remembers which face each pixel shows. It
/// serves both to find out what can be seen of a model and to draw its icon.
class Raster {
 public:
  static constexpr int kNoFace = -1;

  struct Pixel {
    int face = kNoFace;
    bool showsBack = false;
    /// How much of the face's second and third corners the pixel holds.
    Vec2 weights{0};
  };

  enum class Fit { Stretch, KeepShape };

  explicit Raster(int size) : size_(size) {}

  /// Draws the soup to fill the picture. The rows of `view` point right, down and at the viewer.
  void Draw(const Soup& soup, const glm::mat3& view, Fit fit);

  const std::vector<Pixel>& Pixels() const { return pixels_; }

 private:
  void FitToPicture(Fit fit);
  void DrawFace(int face);

  int size_;
  std::vector<Vec3> points_;
  std::vector<float> nearness_;
  std::vector<Pixel> pixels_;
};

/// The view of someone who stands in direction `towardsViewer`, with `up` roughly overhead.
glm::mat3 ViewFrom(Vec3 towardsViewer, Vec3 up);

/// At how many pixels a face is seen from either side.
struct Sightings {
  int front = 0;
  int back = 0;

  int Total() const { return front + back; }
};

/// Looks at the soup from `views` evenly spread directions. One entry for each face.
std::vector<Sightings> LookAllRound(const Soup& soup, int views, int resolution);

}  // namespace morvane
