#pragma once

#include <string>

#include "platform/audio/sound.h"
#include "platform/kits/first_person/usable.h"
#include "platform/math.h"
#include "platform/scene/component.h"
#include "platform/ui/picture.h"

namespace morvane {

/// The kind of the kidnap chapter's diamonds.
inline constexpr int kDiamondKind = 91;

/// Whether things of this kind get their natural size once they have been taken, however they were
/// displayed.
bool IsTakenAtNaturalSize(int kind);

/// Says which place a stealable object belongs to.
class Items : public Component {
 public:
  Items(int house, int place) : HouseNumber(house), counterIndex(place) {}

  int HouseNumber;
  /// The place number.
  int counterIndex;
};

/// Something that the player can steal. Its object also has Items, a box collider and a body; a
/// large one has a trigger sphere too, by which he takes it out of a trunk.
class StealableItem : public Component, public Usable {
 public:
  void PickUpItem() override;
  Component* PrepareOutline() override;
  void OffOutLine();
  /// Hides the tutorial's pointer: a last child with "Arrow" in its name.
  void HideArrow();
  /// Puts it back into the world after a restock, to be stolen again.
  void Restock();

  void OnCreate() override;
  void OnStart() override;
  void OnCollisionEnter(const Collision& collision) override;

  /// Its kind: the index into the item table, and its key in every container.
  int key = 0;
  /// Its identity in saved games: a name, "_" and its index in ReferanceManager::stealableItem.
  std::string uniqueKey;
  std::string ItemName;
  Picture itemIcon;
  int price = 5;
  int itemWaight = 1;
  /// Keeps `price` in place of the item table's.
  bool isCustomPrice = false;
  /// Goes straight into the wallet.
  bool isCash = false;
  /// Large: carried in both hands, never in a bag.
  bool isShowable = false;
  SoundClip pickupSound;
  SoundClip fullSound;

  // Its poses, with Euler angles: in the hands, in a trunk and in the item viewer.
  Vec3 position;
  Vec3 rotation;
  Vec3 scale{1};
  Vec3 carPosition;
  Vec3 carRotation;
  Vec3 carScale{1};
  Vec3 infoPosition;
  Vec3 infoRotation;
  Vec3 infoScale{10};
  /// The scale that it has when it is dropped.
  Vec3 currentScale{1};

  bool isItemStole = false;
  /// It was dropped, and is to fall.
  bool isDroppable = false;

 private:
  void TakeCash();
  void TakeInHands();
  void TakeIntoBag();
  void Take();
  void MakeOutLineOff();
  void CheckItemIsInPlayerDigi();
  void EnableRigidbody();

  /// It has not touched the ground since it was taken.
  bool isPicked = false;
  bool isShowOutLine = true;
  bool isCashPicked = false;
};

}  // namespace morvane
