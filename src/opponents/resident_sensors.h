#pragma once

// A resident's senses, each on a child of the object that carries his EnemyAi.

#include "opponents/field_of_view.h"
#include "platform/scene/component.h"

namespace morvane {

/// His eyes: the Watcher of a FieldOfView beside it.
class PlayerInView : public Component, public Watcher {
 public:
  bool isPlayerInView = false;

  bool SeesPlayer() const override { return isPlayerInView; }
  void SightChanged(bool isSeen) override;
};

/// His ears: a small box while he is at rest, and a wide sphere while he is alert.
class PlayerInChaseRange : public Component {
 public:
  Handle<Collider> restingZone;
  Handle<Collider> alertZone;
  bool isPlayerInChaseRange = false;

  void SetColliders(bool isAlert);

  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
};

/// The reach of his blows.
class PlayerInAttackRange : public Component {
 public:
  bool isPlayerInAttackRange = false;

  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
};

/// Makes him aggressive when he meets another resident.
class NpcDetector : public Component {
 public:
  void OnTriggerEnter(Collider& other) override;
};

/// Opens the doors on his way, and shuts them behind him when he is in no hurry.
class Triggers : public Component {
 public:
  void OnTriggerStay(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
};

}  // namespace morvane
