#pragma once

// The triggers on the children of a police car. Each is a body of its own, so that the car hears
// of their contacts only through them.

#include "platform/scene/component.h"

namespace morvane {

/// The close sensor of any Pursuer.
class EnemyInformaer : public Component {
 public:
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
};

/// The range of a dispatch car: it notices the player within it, and forgets him beyond.
class PlayerInRage : public Component {
 public:
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
};

/// Hands its contacts on as if they were the car's own.
class PerformPoliceTriggers : public Component {
 public:
  void OnTriggerEnter(Collider& other) override;
  void OnCollisionEnter(const Collision& collision) override;
};

}  // namespace morvane
