#pragma once

// The components that stand in and around the pawn shop. The selling is the StealManager's.

#include <vector>

#include "platform/math.h"
#include "platform/scene/component.h"

namespace morvane {

/// The area of a place. It reports the player's entry; the pawn shop's also sees him off.
class GenrateFirebaseEvent : public Component {
 public:
  static constexpr int kPawnShop = 6;

  explicit GenrateFirebaseEvent(int eventNumber) : EventNum(eventNumber) {}

  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

 private:
  int EventNum;
};

/// The space before the counter. There it offers to buy what the player has brought.
class PawnShop : public Component {
 public:
  void ShowBagItemsForSale();
  void DropShowableIteminDesk();

  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  void OnFrame() override;

 private:
  bool isPlayerReach = false;
};

/// The street before the shop.
class PawnshopToutorialCheckPoint : public Component {
 public:
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
};

/// The top of the desk. It makes an offer for what is put there.
class Detection : public Component {
 public:
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerStay(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

 private:
  void HideSellbtn();

  bool canSendReq = true;
};

/// A local pose, with Euler angles.
struct ItemOrientation {
  Vec3 position;
  Vec3 roataton;
  Vec3 scale{1};
};

struct StealableItemOrientation {
  int key = 0;
  /// On the desk.
  ItemOrientation orientation;
};

/// Knows the large kinds, and how each lies on the desk.
class ShowbaleItemInfo : public Component {
 public:
  std::vector<StealableItemOrientation> orientation;

  bool isShowableItem(int key) const;
  void Setorientation(int key, Object& go) const;
};

}  // namespace morvane
