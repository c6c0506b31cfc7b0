#pragma once

#include <string_view>

#include "platform/kits/first_person/usable.h"
#include "platform/physics/physics.h"

namespace morvane {

/// Finds what the player aims at, along the +z of its object. The ray passes through zones and
/// stops at anything solid or usable; a narrow miss of something small still counts.
class UseRay : public Component {
 public:
  float reach = 2.8f;
  LayerMask layers = LayerMask::All();

  /// The usable object under the aim, or null.
  Object* Target() const { return target_.OrNull(); }
  /// What the use button is to show; empty while there is nothing to use.
  std::string_view Picture() const;
  /// Calls every Usable of the target, if there is one.
  void Use();
  /// What the target would be if the player looked along this ray.
  Object* TargetAlong(const Ray& ray) const;

  void OnAfterFrame() override;
  void OnDisable() override { target_ = nullptr; }

 private:
  void Aim();
  Object* FindNear(Vec3 eye, Vec3 point) const;
  std::optional<RayHit> Cast(const Ray& ray) const;
  QueryFilter Filter() const;
  void LightOutline(Object& target);

  Handle<Object> target_;
  Handle<Component> litOutline_;
};

}  // namespace morvane
