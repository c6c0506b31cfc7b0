#pragma once

// The trigger zones of the tutorials.

#include "platform/scene/component.h"

namespace morvane {

/// Shows a hint to whoever enters. At the first heist's destination it also offers the car's exit
/// button, for as long as the car stands inside.
class showInstruction : public Component {
 public:
  explicit showInstruction(int hint) : instructionCount(hint) {}

  int instructionCount;
  bool onlyInstructionShow = false;
  /// The button has been offered, and not withdrawn.
  bool checker = false;

  void OnTriggerEnter(Collider& other) override;
  void OnTriggerStay(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

 private:
  void ShowButton();
  void HideButton();

  bool _once = false;
};

/// Sends him into the pawn shop once he stands before it on foot.
class PawnShoptReachCollider : public Component {
 public:
  /// What marked the place to park.
  Handle<Object> rectAngerParent;

  void OnTriggerStay(Collider& other) override;

 private:
  bool checker = false;
};

/// A marker that goes out when the player walks into it.
class ColiderOnParticle : public Component {
 public:
  void OnTriggerEnter(Collider& other) override;

 private:
  bool checker = false;
};

/// The marker before the first house's door.
class TutorialParticlesAtDoor : public Component {
 public:
  void OnTriggerEnter(Collider& other) override;
};

/// Tells whether the player is inside.
class PlayerDetector : public Component {
 public:
  bool isPlayerReach = false;
  /// The car that he drives, or drove last, is inside.
  bool PlayerInCarNadReach = false;

  void OnTriggerStay(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  void OnDisable() override { isPlayerReach = PlayerInCarNadReach = false; }
};

}  // namespace morvane
