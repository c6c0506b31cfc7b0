/*
 * Carries a hack from the use of a fob or a car's lock to its result. SportsCarKey checks the
 * device, has it drawn and passes its object on through Level; RelyHackDevice, listening while it
 * is enabled, runs the timed StartHack and then SendAction. The fob must come first: its hack sets
 * the entry in deviceFrequency without which the car refuses. For the car, SendAction clears
 * isLocked, and AcktionOnHacked opens the doors and removes the lock.
 */
#include "opponents/heist/relay_hack.h"

#include "core/level_manager.h"
#include "core/referance_manager.h"
#include "core/tags.h"
#include "loot/door.h"
#include "opponents/heist/busy_text.h"
#include "opponents/heist/missing_tool.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/world_text.h"
#include "story/quests_manager.h"

namespace morvane {
namespace {

constexpr int kFindFobHint = 66;
constexpr int kAlreadyCapturedHint = 67;
constexpr int kCapturingHint = 72;
constexpr int kGoToCarHint = 73;
constexpr int kHackingCarHint = 74;

constexpr Color kBusyGlow{1, 0, 0, 1};
constexpr Color kSuccessGlow{0, 1, 0, 1};

void ShowControls(bool areShown) {
  const ReferanceManager& refs = Refs();
  refs.playerControles->SetActive(areShown);
  refs.minimapParent->SetActive(areShown);
  refs.crossHair->Get<UiRect>().alpha = areShown ? 1 : 0;
}

}  // namespace

void SportsCarKey::OnStart() {
  // The saved game decides, however the city came to be loaded.
  if (!Refs().isCarHacked && Level().Currentcarnumber != kSportsCar) {
    AcktionOnHacked();
    if (Owner().ChildCount() > 0) StartRoutine(AnimateSignales());
    return;
  }
  // AcktionOnHacked goes past the tags only for a car with both flags in this state, so they are
  // set first.
  isLocked = false;
  isHacked = true;
  if (Owner().ChildCount() > 0) Owner().Child(0).SetActive(false);
  if (IsCar()) return AcktionOnHacked();
  // The fob can no longer be aimed at, but walking up to it still says that it is done with.
  if (auto* box = Owner().Find<BoxCollider>()) box->Destroy();
}

void SportsCarKey::PickUpItem() {
  constexpr float kDrawSeconds = 1;
  const ReferanceManager& refs = Refs();
  LevelManager& level = Level();
  if (!OwnsDevice(requirdDevice)) return ShowMissingToolWithAds(*refs.relayDeviceRequidPannel);
  if (IsCar() && refs.isCarHacked) return Remove();
  if (IsCar() && !refs.deviceFrequency.at(deviceNumber)) return level.ShowInstruction(kFindFobHint);
  if (!IsCar() && isHacked) return level.ShowInstruction(kAlreadyCapturedHint);
  // The signal is already waiting for the device to be drawn; using the key again must not start
  // over.
  if (IsCallPending("sendSignal")) return;
  if (refs.relayingHackingPlayerWeapon->IsActive()) return sendSignal();

  // Selecting a tool that is already on its way would put it away again.
  const bool isOnItsWay = level.isWeaponHold && level.weaponNumber == tools::kRelayHack;
  if (!isOnItsWay) level.SelectWeapon(tools::kRelayHack);
  // RelyHackDevice subscribes in its OnEnable, so a signal sent before the device is out would
  // find it not listening.
  CallLater("sendSignal", kDrawSeconds, [this] { sendSignal(); });
}

void SportsCarKey::OnTriggerEnter(Collider& other) {
  if (IsPlayer(other) && !Level().isPlayerInCar && !IsCar()) PickUpItem();
}

void SportsCarKey::sendSignal() {
  Level().CallRelayDevicec(Owner(), isHacked);
}

void SportsCarKey::AcktionOnHacked() {
  for (const Handle<Object> part : usableObjects) part->SetTag(isLocked ? kUntagged : kUsableTag);
  if (!IsCar() || isLocked || !isHacked) return;

  Refs().isCarHacked = true;
  for (const int door : {1, 2}) usableObjects.at(door)->Get<Door>().PickUpItem();
  Refs().highLighterForSportsCar->SetActive(false);
  Remove();
  QuestsManager::IfPresent(&QuestsManager::CheckSpecificTaskQuest, tasks::kSportsCarHacked);
}

Routine SportsCarKey::AnimateSignales() {
  constexpr float kFrameSeconds = 1;
  Object& signal = Owner().Child(0);
  // A fob and its car share this entry, so both sprites stop when the fob is captured, up to about
  // a second later. With 3 sprites, frame 4 shows entry 1.
  for (std::size_t frame = 0; !Refs().deviceFrequency.at(deviceNumber); ++frame) {
    signal.Get<SpriteRenderer>().sprite = signales.at(frame % signales.size());
    co_await Seconds(kFrameSeconds);
  }
  signal.SetActive(false);
}

void SportsCarKey::Remove() {
  // Only the colliders and this component go; the object itself stays.
  Owner().ForEach<Collider>([](Collider& collider) { collider.Destroy(); });
  Destroy();
}

void RelyHackDevice::OnEnable() {
  Display(normalTex, "", kBusyGlow);
  Level().RelayDevice.Add(
      *this, [this](Object& caller, bool& isHacked) { StartRelayDeviceWorking(caller, isHacked); });
}

void RelyHackDevice::OnDisable() {
  // The level may already be gone when the device is disabled.
  if (const auto level = LevelManager::Instance()) level->RelayDevice.Remove(*this);
}

void RelyHackDevice::StartRelayDeviceWorking(Object& caller, bool& isHacked) {
  Display(normalTex, "", kBusyGlow);
  SportsCarKey* key = caller.Find<SportsCarKey>();
  if (!key) return;
  currentDevice = key;
  if (!key->IsCar()) caller.Get<SphereCollider>().SetEnabled(false);
  Level().ShowInstruction(key->IsCar() ? kHackingCarHint : kCapturingHint);
  StartRoutine(StartHack(key->deviceNumber));
  isHacked = true;
}

// The number is a copy, because SendAction can remove the car's key before the last line uses it.
// At 10 seconds the loop makes 10 / 0.5 = 20 steps.
Routine RelyHackDevice::StartHack(int deviceNumber) {
  ShowControls(false);
  hackingSound->Play();
  for (int step = 0; step < unLockingTime / kBusyStepSeconds; ++step) {
    Text->text = BusyText("Decoding", step);
    co_await Seconds(kBusyStepSeconds);
  }
  hackingSound->Stop();
  hackingCompleteSound->Play();
  ShowControls(true);
  Display(HackedTex, "Success!", kSuccessGlow);
  SendAction();
  Refs().deviceFrequency.at(deviceNumber) = true;
}

void RelyHackDevice::SendAction() {
  if (!currentDevice) return;
  if (!currentDevice->IsCar()) return Level().ShowInstruction(kGoToCarHint);
  // isHacked was set when the work started, so clearing isLocked is all that AcktionOnHacked still
  // needs to open the car.
  currentDevice->isLocked = false;
  currentDevice->AcktionOnHacked();
}

void RelyHackDevice::Display(const TexturePtr& picture, std::string text, Color glow) {
  constexpr float kGlowStrength = 0.35f;
  screen->texture = picture;
  // The colour's own alpha is dropped; the fourth component carries the strength instead.
  screen->emissionColor = {Vec3(glow), kGlowStrength};
  Text->text = std::move(text);
}

}  // namespace morvane
