/*
 * Looks for the player by distance, then by angle, then by a clear line from the eyes to the
 * middle of his collider. FieldOfView repeats the look on a timer and tells the Watcher on the
 * same object only when the answer changes.
 */
#include "opponents/field_of_view.h"

#include "core/tags.h"
#include "platform/physics/physics.h"
#include "platform/scene/object.h"

namespace morvane {

ViewCone::Sight ViewCone::LookFrom(const Object& viewer) const {
  Physics& physics = Physics::Get();
  const Vec3 eyes = viewer.Position() + kUp * eyeHeight;
  for (const Collider* target : physics.OverlapSphere(eyes, viewRadius, {.layers = targetMask})) {
    if (!IsPlayer(*target)) continue;
    const Vec3 middle = target->WorldBounds().Center();
    const Vec3 way = Direction(Flat(middle - eyes));
    // Half the opening lies to each side, so 110 degrees admits less than 55. A player straight
    // above or below has no flat direction and passes.
    if (way != Vec3(0) && AngleBetween(viewer.Forward(), way) >= viewAngle / 2) continue;
    const bool isHidden = physics.IsBlocked(eyes, middle, {.layers = obstacleMask});
    return isHidden ? Sight::Hidden : Sight::Seen;
  }
  return Sight::Outside;
}

void FieldOfView::OnEnable() {
  constexpr float kInterval = 0.2f;
  StartRoutine(FindTargetsWithDelay(kInterval));
}

Routine FieldOfView::FindTargetsWithDelay(float delay) {
  while (true) {
    co_await Seconds(delay);
    FindVisibleTargets();
  }
}

void FieldOfView::FindVisibleTargets() {
  const Sight sight = LookFrom(Owner());
  if (sight == Sight::Outside) return;
  Watcher& watcher = Owner().Get<Watcher>();
  const bool isSeen = sight == Sight::Seen;
  if (isSeen != watcher.SeesPlayer()) watcher.SightChanged(isSeen);
}

}  // namespace morvane
