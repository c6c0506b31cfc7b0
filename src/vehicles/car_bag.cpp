/*
 * Keeps what lies on a seat in the active state of two child models, and decides what using the
 * seat does from that state and from what the player carries. Record and Restore carry the same
 * state to and from a save record.
 */
#include "vehicles/car_bag.h"

#include "core/level_manager.h"
#include "core/referance_manager.h"
#include "loot/steal_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/render/mesh_renderer.h"

namespace morvane {
namespace {

// The values are child indices, so the order of the models under the seat matters.
enum Model { kBagModel, kBoxModel };

}  // namespace

bool CarBag::HasBag() const {
  return Owner().Child(kBagModel).IsActive();
}

bool CarBag::HasBox() const {
  return Owner().Child(kBoxModel).IsActive();
}

void CarBag::SetBag(bool isThere) {
  Owner().Child(kBagModel).SetActive(isThere);
  changeTextures();
  Owner().Get<AudioSource>().Play();
}

void CarBag::SetBox(bool isThere) {
  Owner().Child(kBoxModel).SetActive(isThere);
  Owner().Get<AudioSource>().Play();
}

void CarBag::changeTextures() {
  Material& cloth = Owner().Child(kBagModel).Get<MeshRenderer>().OwnMaterial();
  cloth.SetTexture("_MainTex", Refs().textures.at(bagNumber));
}

SeatRecord CarBag::Record() const {
  return {.bagNumber = bagNumber, .hasBag = HasBag(), .hasBox = HasBox()};
}

// Sets the models directly instead of through SetBag and SetBox, so restoring makes no sound. The
// number must be set before changeTextures, which looks the texture up by it.
void CarBag::Restore(const SeatRecord& seat) {
  bagNumber = seat.bagNumber;
  Owner().Child(kBagModel).SetActive(seat.hasBag);
  Owner().Child(kBoxModel).SetActive(seat.hasBox);
  changeTextures();
}

// A bag on the seat is considered before a box, and an empty seat reacts only if he holds the box.
void CarBag::PickUpItem() {
  LevelManager& level = Level();
  StealManager& loot = Loot();
  // Recorded before the branches, since pickBag, pickBox and DropBox are not passed the seat.
  level.currentActionObject = *this;
  if (HasBag()) {
    loot.isPlayerHaveBag ? level.CurrentActionOnCar(*this, false) : level.pickBag();
  } else if (HasBox()) {
    loot.ItemsInBage() > 0 ? level.CurrentActionOnCar(*this, true) : level.pickBox(false);
  } else if (loot.isPlayerHoldCarBox) {
    loot.isPlayerHaveBag ? level.CurrentActionOnCar(*this, false) : level.DropBox();
  }
  loot.CheckBagFilling();
}

void CARbOX::PickUpItem() {
  Loot().StorageBtnClick();
}

}  // namespace morvane
