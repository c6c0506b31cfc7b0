#pragma once

#include "platform/kits/first_person/usable.h"
#include "platform/scene/component.h"

namespace morvane {

/// Something small that spins until it is taken: cash, the bank's door key or its manager's card.
/// It sits on a child of the pick-up's object.
class PickMoney : public Component, public Usable {
 public:
  /// In degrees a second.
  float rotationSpeed = 3;
  int moneyAmount = 1;
  float destoryTime = 45;
  /// It is worth no cash, and stays for ever.
  bool isJustRotate = false;
  bool isKey = false;
  bool isManagerCard = false;

  void PickUpItem() override;

  void OnStart() override;
  void OnFrame() override;
  void OnCollisionEnter(const Collision& collision) override;
};

}  // namespace morvane
