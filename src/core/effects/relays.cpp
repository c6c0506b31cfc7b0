/*
 * Small relays between the engine's callbacks and the game: triggers, animation events and buttons
 * come in, and bound actions, the level or the player's Walker are told. The tabs of Changeimage
 * never address one another; they meet through the level's ChangeImage event.
 */
#include "core/effects/relays.h"

#include "core/level_manager.h"
#include "core/tags.h"
#include "platform/kits/first_person/walker.h"
#include "platform/log.h"
#include "platform/physics/collider.h"
#include "platform/ui/control.h"
#include "platform/ui/ui_text.h"

namespace morvane {

void TrrigerEvents::OnTriggerEnter(Collider& other) {
  if (triggerEnter && other.Owner().HasTag(tags::kPlayer)) TriggerEnterEvent.Raise();
}

void TrrigerEvents::OnTriggerExit(Collider& other) {
  if (triggerExit && other.Owner().HasTag(tags::kPlayer)) TriggerExitEvent.Raise();
}

void AnimationEvents::Send_Event(int i) {
  // With three actions, 0 to 2 are valid; other numbers are logged and dropped.
  if (i < 0 || i >= std::ssize(Event)) return Log("animation sent wong index");
  Event[i]();
}

destroypartile::destroypartile(Object& sparkle) : particle(sparkle) {}

void destroypartile::PickUpItem() {
  // Can run more than once, since OnDisable calls it too, so the handle is tested first.
  if (particle) particle->Destroy();
  Destroy();
}

void Changeimage::OnCreate() {
  Owner().Get<Button>().clicked.Add(*this,
                                    [this] { Level().CallChangeImage(Owner().SiblingIndex()); });
}

void Changeimage::OnEnable() {
  Level().ChangeImage.Add(*this, [this](int num) { ChangeImage(num); });
}

void Changeimage::OnDisable() {
  Level().ChangeImage.Remove(*this);
}

void Changeimage::ChangeImage(int num) {
  // Each listening tab compares the number with its own place, so tabs of one group must share a
  // parent. If 1 arrives, tab 1 lights and tabs 0 and 2 darken.
  Owner().Get<UiImage>().plate = num == Owner().SiblingIndex() ? clicked : UnClicked;
}

RunBtnManager::RunBtnManager(Object& player) : Player(player) {}

void RunBtnManager::OnFrame() {
  // Written every frame, so a value that other code sets lasts no longer than until the next one.
  Player->Get<Walker>().isRunning = Owner().Get<Button>().IsHeld();
}

void RunBtnManager::OnDisable() {
  // OnFrame no longer runs now, so a button hidden while held would leave the player running.
  if (Player) Player->Get<Walker>().isRunning = false;
}

// Sets the size once, to about 76.7.
void setFontSizeOfAnimationText::OnStart() {
  // 115 on the 1920-wide screen that it was chosen for.
  constexpr float kSize = 115 * 1280 / 1920.0f;
  Owner().Get<UiText>().style.size = kSize;
}

}  // namespace morvane
