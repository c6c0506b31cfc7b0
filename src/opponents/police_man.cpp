#include "opponents/police_man.h"

#include <algorithm>
#include <array>

#include "core/level_manager.h"
#include "core/referance_manager.h"
#include "core/tags.h"
#include "opponents/player_access.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/scene/clock.h"
#include "services/events.h"

namespace morvane {

using enum CharactorStates;

void PoliceMan::OnEnable() {
  isPlayerInRange = false;
  isPlayerInViewRange = false;
  pistol->SetActive(false);
  Owner().Child(0).Get<Collider>().SetEnabled(true);
  nav->SetEnabled(true);
  anim->SetEnabled(true);
  currentState = Idel;
  Enter(LookUp);
}

void PoliceMan::PlayerInRange() {
  isPlayerInRange = true;
  Enter(Chaseing);
}

void PoliceMan::PlayerOutFromRange() {
  isPlayerInRange = false;
  if (!isPlayerInViewRange) Enter(LookUp);
}

void PoliceMan::SightChanged(bool isSeen) {
  isSeen ? PlayerInViewRange() : PlayerOutFromViewRange();
}

void PoliceMan::PlayerInViewRange() {
  Enter(Attacking);
  isPlayerInViewRange = currentState == Attacking;
}

void PoliceMan::PlayerOutFromViewRange() {
  isPlayerInViewRange = false;
  if (!isPlayerInRange) Enter(LookUp);
}

void PoliceMan::OnTriggerEnter(Collider& other) {
  if (IsPlayer(other)) Enter(Attacking);
}

// An arrest lasts until he is called off.
void PoliceMan::Enter(CharactorStates state) {
  const LevelManager& level = Level();
  const bool canArrest = level.isPlayerAlive && !level.isPlayerInCar && !level.isPaused;
  if (currentState == Attacking || (state == Attacking && !canArrest)) return;
  currentState = state;

  const bool isWalk = state == Chaseing || state == LookUp;
  nav->isStopped = !isWalk;
  nav->speed = state == Chaseing ? ChaseingSpeed : walkingSpeed;
  anim->speed = isWalk ? nav->speed / animationOffsetSpeed : 1;
  anim->SetBool("isWalk", isWalk);
  if (state == Attacking) Arrest();
}

void PoliceMan::OnFrame() {
  const LevelManager& level = Level();
  if (level.isPaused || level.isPlayerNearPawnShop) return;
  if (HasCome(time, Clock::Get().Time())) {
    time = Clock::Get().Time() + 1;
    UpdateDestination();
  }
  Collider& range = Owner().Child(0).Get<Collider>();
  if (level.isplayerInHouse && currentState == Idel) range.SetEnabled(true);
  if (!level.isplayerInHouse && currentState == Chaseing) {
    range.SetEnabled(false);
    Enter(Idel);
  }
}

void PoliceMan::UpdateDestination() {
  constexpr float kNearEnough = 4;
  if (currentState == Chaseing) nav->SetDestination(PlayerFeet());
  if (currentState != LookUp) return;
  if (glm::distance(Owner().Position(), lookUpPos) <= kNearEnough) return Enter(Idel);
  nav->SetDestination(lookUpPos);
}

void PoliceMan::Arrest() {
  constexpr float kSecondsToBribe = 5;
  nav->SetEnabled(false);
  pistol->SetActive(true);
  anim->SetBool("isAttack", true);
  ShowArrestBy(Owner());
  CallLater("ShowGameOver", kSecondsToBribe, [] { Level().ShowPoliceBribePanel(); });
}

void ShowArrestBy(Object& officer) {
  Object& thief = *Refs().TheifForPoliceMan;
  SeizePlayer();
  thief.FindInChildren<policemanCam>(Inactive::Include)->PoliceMan = officer;
  ShowInPlayersPlace(thief);
  TurnTowards(officer, thief.Position());
  TurnTowards(thief, officer.Position());
  Refs().policeFeezeSound->Play();
  events::Send("GameOver_Police_OnFoot");
}

void policemanCam::SetCamPosition() {
  // Turns away from straight behind the thief, the best first.
  constexpr std::array kSides{35.0f, -35.0f, 60.0f, -60.0f, 15.0f, -15.0f, 110.0f, -110.0f, 160.0f};
  constexpr float kChestHeight = 1.15f;
  constexpr float kClearance = 0.25f;
  constexpr float kMarginDegrees = 25;
  Physics& physics = Physics::Get();
  const QueryFilter walls{.layers = layers::kScenery};
  const Vec3 thief = Theif->Position() + kUp * kChestHeight;
  const Vec3 captor = PoliceMan->Position() + kUp * kChestHeight;
  const float wanted = glm::length(posOffset);

  Vec3 best = thief;
  float bestRoom = 0;
  for (const float side : kSides) {
    const Ray out{thief, FromYaw(YawOf(thief - captor) + side) * Direction(posOffset)};
    const auto wall = physics.SphereCast(out, kClearance, wanted, walls);
    const float reach = wall ? wall->distance : wanted;
    const float room = physics.IsBlocked(out.At(reach), captor, walls) ? reach / 3 : reach;
    if (room <= bestRoom) continue;
    bestRoom = room;
    best = out.At(reach);
  }
  const Vec3 toThief = Direction(thief - best);
  const Vec3 toCaptor = Direction(captor - best);
  Owner().SetPose(best, LookRotation(toThief + toCaptor));
  Owner().Get<Camera>().fieldOfView =
      std::clamp(AngleBetween(toThief, toCaptor) + kMarginDegrees, maxZoomIn, maxZoomOut);
}

void PistalLookAt::OnAfterFrame() {
  const Vec3 aim = PlayerOrHisCar().Position() - Owner().Position();
  Owner().SetRotation(LookRotation(aim) * FromEuler({90, 0, 0}));
}

}  // namespace morvane
