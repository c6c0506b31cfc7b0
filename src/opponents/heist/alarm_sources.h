#pragma once

// The fixed things that report the thief. Each only decides when; the countdowns, the bells and the
// police are the LevelManager's.

#include <string_view>
#include <vector>

#include "platform/kits/first_person/usable.h"
#include "platform/scene/component.h"

namespace morvane {

/// The alarm on a pane of glass or a lock. Cutting the place's wires removes it.
class PoliceCallForSupperMarkeet : public Component {
 public:
  /// The name of the parent of the jewellery shop's glass.
  static constexpr std::string_view kJewelleryGlass = "JewLarywindo";

  /// Does nothing for an object without an alarm.
  static void RaiseOn(const Object& object);

  bool isBank = false;
  /// The length of the alarm, in seconds.
  int time = 180;

  void SendPoliceCall();
};

/// The bank's alarm button.
class RingTheAlarm : public Component, public Usable {
 public:
  /// The length of a bank alarm that is raised by hand, which sends the police at once.
  static constexpr int kAlarmSeconds = 20;

  void PickUpItem() override;
};

/// The bank's grounds or its locker zone: during a robbery, crossing either brings the police.
class policeCaller : public Component {
 public:
  bool isBnakLocker = false;

  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
};

/// The inside of the supermarket, whose warning light shows only to a player who is there.
class PlayLightForSupperMarkeet : public Component {
 public:
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
};

/// The cordon round the closed bank. Every entry sets its policemen on the player.
class ActionOnBannedBank : public Component {
 public:
  std::vector<Handle<Object>> policeMan;

  void OnTriggerEnter(Collider& other) override;
};

}  // namespace morvane
