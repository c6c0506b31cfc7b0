#pragma once

#include <memory>
#include <vector>

#include "platform/math.h"

namespace morvane {

/// A closed line on the ground, such as a lane or the pavement round a block. Places on it are
/// metres along it from its first point; any number will do, since they wrap.
class Track {
 public:
  explicit Track(std::vector<Vec3> points);

  float Length() const { return distances_.back(); }
  Vec3 PointAt(float along) const;
  /// The direction of the stretch of `span` metres round a place.
  Vec3 HeadingAt(float along, float span) const;
  float NearestTo(Vec3 point) const;
  /// The same line the other way round.
  Track Reversed() const;

 private:
  /// The first is repeated at the end.
  std::vector<Vec3> points_;
  std::vector<float> distances_;
};

using TrackPtr = std::shared_ptr<const Track>;

}  // namespace morvane
