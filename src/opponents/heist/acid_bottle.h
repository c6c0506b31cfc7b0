#pragma once

// The acid bottle: in the hand, in flight, and as the fire that it leaves.

#include "platform/math.h"
#include "platform/scene/component.h"
#include "platform/scene/layer.h"
#include "platform/scene/template.h"

namespace morvane {

/// On the arms that hold the bottle, beside an Animator whose trigger "Through" throws.
class ThroughBottle : public Component {
 public:
  /// The speed of the throw.
  float throughforce = 20;
  Handle<Object> bottleInHands;
  Template bottlePrefab;
  /// Added to the direction of the view.
  Vec3 offset;

  // The events of the throw.
  void Through_Bottle();
  void ShowBottleAgian();

  void OnEnable() override { ShowBottleAgian(); }
  void OnFrame() override;

 private:
  void ThrougBottle();
};

/// The bottle in flight, which bursts on the first thing that it hits. Child 0 is its trail.
class AsidBottle : public Component {
 public:
  Template FirePrefab;
  /// What counts as ground.
  LayerMask layerMask;

  void OnCollisionEnter(const Collision& collision) override;

 private:
  void GlowFire();
  Vec3 FindFirePoint() const;

  /// It has burst.
  bool particlesPlaying = false;
};

/// The fire. It burns the first thing that enters it if that is a car, and otherwise dies down.
class asidBottleGroundFire : public Component {
 public:
  /// The bottle, which it follows.
  Handle<Object> go;

  void OnStart() override { StartRoutine(dele()); }
  void OnAfterFrame() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  Routine dele();
  Routine PlayIncreseParticle(Handle<Object> entrant);
  Routine Fade();
  void BlowUp(Object& car);
  void SetFlameLifetime(float seconds);

  /// Something has entered.
  bool isIncresing = false;
};

}  // namespace morvane
