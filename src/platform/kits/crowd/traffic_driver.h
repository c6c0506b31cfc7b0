#pragma once

#include "platform/kits/crowd/track_follower.h"

namespace morvane {

/// Drives round its lane, slows for bends and stops for what is ahead. Behind other traffic it
/// queues; anything else that stays in its way it passes down the middle of the road. No two lanes
/// may cross, which is why there are no rules for junctions.
class TrafficDriver : public TrackFollower {
 public:
  explicit TrafficDriver(TrackPtr lane);

  float cruiseSpeed = 11;
  /// Objects that roll about their x axes.
  std::vector<Handle<Object>> wheels;
  float wheelRadius = 0.35f;

 private:
  void Decide(float seconds) override;
  void OnAdvanced(float metres) override;
  float SpeedForBends() const;
  void ChooseLine(const Sighting& inLane, float seconds);

  float blockedSeconds_ = 0;
};

}  // namespace morvane
