#pragma once

#include <vector>

#include "opponents/field_of_view.h"
#include "opponents/gunman.h"

namespace morvane {

/// The armed guard of a shop or a club. He walks his round until he sees a crowbar or a knife, or
/// the player stands beside him; from then on he shoots on sight, and one bullet kills.
class Gurd : public Gunman, public Watcher {
 public:
  /// Visited in a loop. They share a parent, which goes when he dies.
  std::vector<Handle<Object>> WonderPoints;
  /// He turns to the next point after this long, wherever he is.
  float timeBtTowPoints = 3;

  CharactorStates currentState = CharactorStates::Idel;
  bool isPlayerInView = false;
  /// Never forgiven.
  bool isPlayerDoingSuspeciousActivity = false;

  void PlayerInView();
  void PlayerOutFromView();
  void Attack() override;
  void PlayerIsClose() override;
  void TakeDamage(Vec3 point, int damage) override;
  bool SeesPlayer() const override { return isPlayerInView; }
  void SightChanged(bool isSeen) override { isSeen ? PlayerInView() : PlayerOutFromView(); }

  void OnStart() override { changeState(); }
  void OnFrame() override;
  void OnAfterFrame() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

 private:
  void changeState();
  void CheckIsSuspecious();
  void ShootAtCar();
  Routine Patrol();

  int currentWonderPoint = 0;
  /// A shot has hit, and he fires no more.
  bool isPlayerDie = false;
  bool isAudioPlayed = false;
};

}  // namespace morvane
