/*
 * Keeps a closed line as points and, in step with them, each point's distance from the start. The
 * constructor fills both arrays, and the queries search them to turn a distance into a place or
 * back.
 */
#include "platform/kits/crowd/track.h"

#include <algorithm>
#include <stdexcept>

namespace morvane {

Track::Track(std::vector<Vec3> points) : points_(std::move(points)), distances_{0} {
  // A, B, C becomes A, B, C, A. Neighbours that are equal are then merged, because a stretch
  // without length would make PointAt divide by zero.
  points_.push_back(points_.at(0));
  points_.erase(std::unique(points_.begin(), points_.end()), points_.end());
  if (points_.size() < 3) throw std::invalid_argument("a track needs two different points");
  for (std::size_t index = 1; index < points_.size(); ++index) {
    distances_.push_back(distances_.back() + glm::distance(points_[index - 1], points_[index]));
  }
}

Vec3 Track::PointAt(float along) const {
  along = glm::mod(along, Length());
  // With distances 0, 4 and 10, a place at 5 gives next = 2 and share = 1/6. Leaving out both ends
  // of the search keeps next a valid index even at the full length.
  const auto after = std::upper_bound(distances_.begin() + 1, distances_.end() - 1, along);
  const auto next = after - distances_.begin();
  const float share = (along - distances_[next - 1]) / (distances_[next] - distances_[next - 1]);
  return glm::mix(points_[next - 1], points_[next], share);
}

Vec3 Track::HeadingAt(float along, float span) const {
  return Direction(PointAt(along + span / 2) - PointAt(along - span / 2));
}

float Track::NearestTo(Vec3 point) const {
  float nearest = 0;
  float leastGap = kInfinity;
  for (std::size_t index = 0; index + 1 < points_.size(); ++index) {
    const Ray stretch{points_[index], Direction(points_[index + 1] - points_[index])};
    const float into = std::clamp(glm::dot(point - stretch.origin, stretch.direction), 0.0f,
                                  distances_[index + 1] - distances_[index]);
    const float gap = glm::distance(stretch.At(into), point);
    if (gap >= leastGap) continue;
    leastGap = gap;
    nearest = distances_[index] + into;
  }
  return nearest;
}

Track Track::Reversed() const {
  return Track({points_.rbegin(), points_.rend()});
}

}  // namespace morvane
