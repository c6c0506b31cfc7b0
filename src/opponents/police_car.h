#pragma once

#include "opponents/field_of_view.h"
#include "opponents/police_vehicle.h"
#include "platform/ui/picture.h"

namespace morvane {

class Camera;

/// One of the two cars that answer the dispatch. What it does follows from its flags: it patrols,
/// drives to a crime and waits there, brings the officer to a house that the player is still in, or
/// chases him. It catches a player on foot, and four rams in a row end the game.
class PoliceCar : public Pursuer, public Watcher {
 public:
  PoliceCar() : Pursuer({.points = 40, .lostByRam = 10, .refillSeconds = 120}) {}

  /// Shows a capture.
  Handle<Camera> _camera;
  /// Its icons on the map while it drives and while it waits.
  Picture policeArrow;
  Picture policeDot;

  /// It notices the player within this trigger, which is wider while it is on a case.
  Handle<Collider> rangeSensor;
  float patrolRange = 15;
  float searchRange = 30;

  Vec3 CrimePos;
  bool isCrimeChecked = true;
  /// It may return to its patrol.
  bool startWondring = true;
  bool isPlayerInChaseRange = false;
  /// Its own suspicion, beside the level's.
  bool isPlayerDoingSuspecis = false;

  /// Sends it to a crime. True when it could be warped to the police point `teleposrt`.
  bool Teliport(Vec3 crimePos, Vec3 teleposrt);
  void BribedThePolice();
  /// Gives up the chase, but not a crime point that is still to be checked.
  void StandDown(float lookAwaySeconds = 0);

  void PlayerInview() override;
  void PlayerNotInview() override;
  bool SeesPlayer() const override { return isPlayerInVew; }
  void SightChanged(bool isSeen) override { isSeen ? PlayerInview() : PlayerNotInview(); }

  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void OnAfterFrame() override;
  void OnTriggerEnter(Collider& other) override;
  void OnCollisionEnter(const Collision& collision) override;

 private:
  bool isPlayerInHouse() const;
  bool IsChasing() const;
  bool IsOnPatrol() const;
  bool CanCatch() const;
  /// The player's car is driving into it, rather than standing or pulling away.
  bool IsDrivenInto(const Collision& collision) const;

  void SetRange(float metres);
  void Patrol();
  void Follow();
  void Chase();
  void CheckCrimePoint();
  void DropOfficer();
  void ManageSpeed();
  void SetMembers(Vec3 pos);
  void ChangeMapIcon(bool isDriving);

  void Catch(float secondsToBribe);
  void KnockDown();
  void TakeRam();
  void Hit() override;
  void RobberyExecuted(int i);
  void CloseCase(float lookAwaySeconds);

  int countwonderPopints = 0;
  /// Where it last left its patrol.
  int lastWonderPoint = 0;
  bool sendEventBank = true;
  /// It has caught the player, and waits for what he does.
  bool holdsPlayer_ = false;

  // Game times: it waits at the crime until, may not be warped before, next adjusts its speed at,
  // and leaves the player be until.
  double stopTime = 0;
  double wrapTime = 0;
  double timeManagedSpeed = 0;
  double truceEnd_ = 0;
  float timeIntervalManagedSpeed = 0;
};

}  // namespace morvane
