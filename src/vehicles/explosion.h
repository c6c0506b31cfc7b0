#pragma once

#include <vector>

#include "platform/render/material.h"
#include "platform/scene/component.h"
#include "platform/scene/layer.h"

namespace morvane {

class carAssories;

/// The blast within the wreck that replaces a burnt car. It throws the wreck's parts about, hurts
/// the player, and takes the car out of the game for good.
class Expoloision : public Component {
 public:
  float explodeRadious = 7;
  /// The speed that it gives to what lies at its centre.
  float blastForce = 8;
  /// At its centre.
  int explosionDamage = 100;
  LayerMask blastMask;
  /// It removes itself once it has played.
  Handle<Object> ExplosoionExffect;
  MaterialPtr blackMaterial;
  /// By car number, all hidden: the one that is like the burnt car is shown.
  std::vector<Handle<Object>> wrecks;

  void Explode(Object& fire, const carAssories& car);

 private:
  void Throw(Object& object) const;
  void ApplyDamageToOthers(const Object& go) const;
};

}  // namespace morvane
