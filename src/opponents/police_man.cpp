#include "opponents/police_man.h"

#include <algorithm>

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
  constexpr std::array kSides{50.0f, -50.0f, 90.0f, -90.0f, 25.0f, -25.0f, 135.0f, -135.0f, 10.0f};
  constexpr float kChestHeight = 1.1f;
  constexpr float kClearance = 0.25f;
  const QueryFilter walls{.layers = layers::kScenery};
  const Vec3 thief = Theif->Position() + kUp * kChestHeight;
  const Vec3 captor = PoliceMan->Position() + kUp * kChestHeight;
  const Vec3 middle = (thief + captor) / 2.0f;
  const float gap = glm::distance(thief, captor);
  const float wanted = posOffset.z + gap / 2;

  Vec3 best = middle;
  float bestRoom = 0;
  for (const float side : kSides) {
    const Vec3 offset = FromYaw(YawOf(thief - captor) + side) * Vec3(0, posOffset.y, wanted);
    const Ray out{middle, Direction(offset)};
    const auto wall = Physics::Get().SphereCast(out, kClearance, wanted, walls);
    const float reach = wall ? wall->distance : wanted;
    const bool seesBoth = !Physics::Get().IsBlocked(out.At(reach), thief, walls) &&
                          !Physics::Get().IsBlocked(out.At(reach), captor, walls);
    const float room = seesBoth ? reach : reach / 4;
    if (room <= bestRoom) continue;
    bestRoom = room;
    best = out.At(reach);
  }
  Owner().SetPosition(best);
  Owner().LookAt(middle);
  const float halfView = glm::degrees(std::atan2(gap / 2 + 1, glm::distance(best, middle)));
  Owner().Get<Camera>().fieldOfView = std::clamp(2 * halfView, maxZoomIn, maxZoomOut);
}

void PistalLookAt::OnAfterFrame() {
  const Vec3 aim = PlayerOrHisCar().Position() - Owner().Position();
  Owner().SetRotation(LookRotation(aim) * FromEuler({90, 0, 0}));
}

}  // namespace morvane
