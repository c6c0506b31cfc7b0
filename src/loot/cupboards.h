#pragma once

#include "loot/leaf_motion.h"
#include "platform/kits/first_person/usable.h"
#include "platform/scene/component.h"

namespace morvane {

/// A part of a piece of furniture that the player opens and shuts. What lies in it can be aimed at,
/// by its sphere collider, only while it is open.
class Compartment : public Component, public Usable {
 public:
  bool isOpen = false;
  bool playDoorAnimation = false;

  void PickUpItem() override;
  std::string_view UsePicture() const override { return kDoorPicture; }

  void OnCreate() override;
  void OnFrame() override;

 protected:
  Compartment(Quat openTurn, Vec3 openSlide) : openTurn_(openTurn), openSlide_(openSlide) {}

 private:
  void OffAnimation();

  Quat openTurn_;
  Vec3 openSlide_;
  LeafMotion motion_;
};

/// A cupboard's door, which swings by that many degrees.
class kitchenDoor : public Compartment {
 public:
  explicit kitchenDoor(float swing) : Compartment(FromYaw(swing), {}) {}
};

/// A drawer, which slides to `openPos` in its own frame.
class NormalDrwors : public Compartment {
 public:
  explicit NormalDrwors(Vec3 openPos) : Compartment({}, openPos) {}
};

}  // namespace morvane
