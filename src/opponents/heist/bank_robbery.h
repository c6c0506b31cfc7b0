#pragma once

// The stages of the bank robbery. None of its state is saved.

#include <vector>

#include "core/singleton.h"
#include "platform/scene/event.h"

namespace morvane {

class Compartment;
class LockerOpenCaller;
class PlayerInHouse;

/// Runs the robbery: it deals out the door key, tells an approaching player his next step, starts
/// the clock at the first locker, and then guides his escape. It sits on the root of the bank's
/// locks, with a trigger round the building.
class BnakSequrityStatus : public Singleton<BnakSequrityStatus> {
 public:
  /// Each has a BankGurd.
  std::vector<Handle<Object>> bankOuterGurd;
  /// The cameras outside. Each has a DestroyCCtvCam at or below it.
  std::vector<Handle<Object>> Cameras;
  /// It has the CutTheWires.
  Handle<Object> wireFromSecurity;
  /// The door key, while it lies about.
  Handle<Object> key;
  /// Entry 0 is the reinforcement, hidden until he is sent.
  std::vector<Handle<Object>> GurdForSend;
  /// Shown a while into the robbery, and so sets off for the alarm button.
  Handle<Object> clerk;

  /// Draws the guard who carries the key, once: when the first of them falls.
  void DealKey();
  /// Sends every outer guard after the player.
  void GurdKilled();
  /// Drops the key again, if it has vanished.
  void Checkkey();
  void LokerIsOpen(LockerOpenCaller& cal);

  void OnAfterFrame() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  int NextStepHint() const;
  void SendReinforcement();

  bool isOpenLockerCalled = false;
  bool isKeyDealt_ = false;
};

/// On a locker's door: reports it while it stands open.
class LockerOpenCaller : public Component {
 public:
  void OnEnable() override;
  void OnFrame() override;

 private:
  Handle<Compartment> door;
};

/// The gate of the bank's surroundings: on each visit it shows the bank either open or, after a
/// robbery, closed. It sits beside the bank's PlayerDetectionHouseToggle.
class CheckForBankbanned : public Component {
 public:
  /// These three are on only while the player is near and the bank is open.
  std::vector<Handle<Object>> offTems;
  std::vector<Handle<Object>> cameras;
  std::vector<Handle<Collider>> offCollders;
  /// Each has a Door, which is shut when the bank shows closed.
  std::vector<Handle<Object>> mainDoors;

  void OnStart() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

 private:
  enum class Look { Away, Open, Closed };

  bool IsClosed() const;
  void Show(Look look);

  Handle<PlayerInHouse> pih;
  /// It has been shown open.
  bool useTime = false;
  /// The player has left during a robbery.
  bool isAffterBankRobberyStart = false;
};

/// The hall at the end of the underpass, where the getaway car is to be burnt.
class BlastSafePlace : public Component {
 public:
  /// Marks the spot while no car stands there.
  Handle<Object> particle_System;

  void OnTriggerEnter(Collider& other) override;
  void OnTriggerStay(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
};

}  // namespace morvane
