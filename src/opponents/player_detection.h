#pragma once

#include "platform/scene/component.h"

namespace morvane {

/// A component that a PlayerDetection on a child of its object reports to.
class RangeListener {
 public:
  virtual void PlayerInRange() = 0;
  virtual void PlayerOutFromRange() = 0;

 protected:
  ~RangeListener() = default;
};

/// A trigger that feels the player: someone's range sensor, the offer of a house for sale when it
/// is tagged "Wood", or one of the zones below, chosen by its object's name.
class PlayerDetection : public Component {
 public:
  static constexpr std::string_view kSupermarketZone = "PlayerDetectionSuperMarkeet";
  static constexpr std::string_view kGarageZone = "PlayerDetectionGarage";
  /// Where the infrared gun works.
  static constexpr std::string_view kCameraZone = "PlayerDetectionCam";
  static constexpr std::string_view kBlackMarketExit = "BMMExit";

  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

 private:
  void Report(bool isInside);
  void ReportAlarmZone(bool isInside);
};

/// Says that the first child of a zone is its alarm, which sounds while it is shown.
class AlramSoundPosition : public Component {};

}  // namespace morvane
