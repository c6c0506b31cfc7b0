#pragma once

#include "opponents/field_of_view.h"
#include "opponents/person.h"
#include "opponents/player_detection.h"

namespace morvane {

/// The officer whom a dispatch car brings to a house. He walks to where the player was, follows him
/// when he hears him, and arrests him on sight. Child 0 is his range sensor.
class PoliceMan : public Person, public Watcher, public RangeListener {
 public:
  float walkingSpeed = 2.5f;
  float ChaseingSpeed = 2.5f;
  /// The speed that his walk covers when it plays at its own pace.
  float animationOffsetSpeed = 2.5f;
  /// Drawn at an arrest.
  Handle<Object> pistol;

  Vec3 lookUpPos;
  CharactorStates currentState = CharactorStates::Idel;
  bool isPlayerInRange = false;
  bool isPlayerInViewRange = false;

  void PlayerInRange() override;
  void PlayerOutFromRange() override;
  void PlayerInViewRange();
  void PlayerOutFromViewRange();
  bool SeesPlayer() const override { return isPlayerInViewRange; }
  void SightChanged(bool isSeen) override;

  void OnEnable() override;
  void OnDisable() override { CancelAllCalls(); }
  void OnFrame() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  bool UsesAgent() const override { return currentState != CharactorStates::Attacking; }
  void Enter(CharactorStates state);
  void UpdateDestination();
  void Arrest();

  /// When the destination is next renewed.
  double time = 0;
};

/// Stages an arrest on foot by any policeman: takes the controls away, and shows the thief with his
/// hands up through the arrest camera.
void ShowArrestBy(Object& officer);

/// A camera that frames a capture over whichever of the thief's shoulders has the most room.
class policemanCam : public Component {
 public:
  /// The captor: the officer, or a car.
  Handle<Object> PoliceMan;
  Handle<Object> Theif;
  /// How far above the thief's chest it stands (y), and how far from him (z).
  Vec3 posOffset{0, 0.6f, 2.6f};
  /// The bounds of its field of view.
  float maxZoomIn = 55;
  float maxZoomOut = 75;

  void SetCamPosition();

  void OnEnable() override { SetCamPosition(); }
  void OnAfterFrame() override { SetCamPosition(); }
};

/// Keeps its object's up pointing at the player.
class PistalLookAt : public Component {
 public:
  void OnAfterFrame() override;
};

}  // namespace morvane
