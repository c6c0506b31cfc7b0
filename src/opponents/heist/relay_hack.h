#pragma once

// The theft of the sports car: the relay device captures the signal of its key fob, and then
// replays it at the car.

#include <vector>

#include "loot/devices.h"
#include "platform/kits/first_person/usable.h"
#include "platform/render/material.h"
#include "platform/scene/component.h"

namespace morvane {

class AudioSource;
class WorldText;

/// A key fob, whose signal can be captured, or a car, which receives it.
enum class HackedDeviceReal { Heacked, HackeRecive };

/// On the key fob, and on the car's lock. Child 0, if there is one, is a sprite of the signal.
class SportsCarKey : public Component, public Usable {
 public:
  HackedDeviceReal type = HackedDeviceReal::Heacked;
  /// The entry of ReferanceManager::deviceFrequency that a fob and its car share.
  int deviceNumber = 0;
  /// The relay device has started on it.
  bool isHacked = false;
  /// The parts of the car that the lock holds shut. Entries 1 and 2 spring open.
  std::vector<Handle<Object>> usableObjects;
  bool isLocked = true;
  int requirdDevice = devices::kRelayHack;
  std::vector<TexturePtr> signales;

  bool IsCar() const { return type == HackedDeviceReal::HackeRecive; }
  void PickUpItem() override;
  void sendSignal();
  /// Brings the car's parts into line with `isLocked`. A lock that has been beaten goes for good.
  void AcktionOnHacked();

  /// It must start after the saved game has been loaded.
  void OnStart() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  Routine AnimateSignales();
  void Remove();
};

/// The relay device in the player's hand. It answers keys only while it is held.
class RelyHackDevice : public Component {
 public:
  MaterialPtr screen;
  TexturePtr normalTex;
  TexturePtr HackedTex;
  Handle<WorldText> Text;
  float unLockingTime = 10;
  Handle<AudioSource> hackingSound;
  Handle<AudioSource> hackingCompleteSound;

  void StartRelayDeviceWorking(Object& caller, bool& isHacked);

  void OnEnable() override;
  void OnDisable() override;

 private:
  Routine StartHack(int deviceNumber);
  void SendAction();
  void Display(const TexturePtr& picture, std::string text, Color glow);

  /// The key that it is working on.
  Handle<SportsCarKey> currentDevice;
};

}  // namespace morvane
