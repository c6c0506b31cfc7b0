/*
 * Turns notes about colliders and bodies into changes in the collider index and the dynamics, and
 * carries simulated poses back to the scene. NoteMoved and NoteRegrouped queue a proxy at most
 * once, and Sync works off the colliders before the bodies, because regrouping a collider can
 * queue its body. Step syncs, advances the dynamics, poses the objects, syncs again so that
 * overlaps are sought at the new poses, and then reports the contacts. The flags isNoted and
 * hasMoved mirror membership of the queues, so flag and queue have to change together.
 */
#include "platform/physics/simulation.h"

#include <algorithm>

#include "platform/scene/clock.h"

namespace morvane {
namespace {

/// Forgives the rounding that comes with a change of parent.
bool IsSameScale(Vec3 first, Vec3 second) {
  // Scales of 1 and 1.00005 along one axis count as the same; 1 and 1.001 do not, and make Sync
  // rebuild the shape.
  constexpr float kRounding = 1e-4f;
  return glm::distance(first, second) < kRounding;
}

/// Built from local poses alone, so that it stays exactly the same while the body moves.
btTransform PoseWithin(const Object& object, const Object& ancestor) {
  // The recursion has no other end, so `ancestor` must be the object itself or stand somewhere
  // above it.
  if (&object == &ancestor) return btTransform::getIdentity();
  const Object& parent = *object.Parent();
  // A btTransform carries no scale, so the parent's scale goes into the offset: local x 2 under a
  // parent of world scale 3 lies 6 units away.
  return PoseWithin(parent, ancestor) *
         ToBullet(object.LocalPosition() * parent.WorldScale(), object.LocalRotation());
}

btTransform PoseInBody(const ColliderProxy& part) {
  return PoseWithin(part.collider.Owner(), part.body->component.Owner()) * part.shape->offset;
}

void NoteObjectPose(BodyProxy& body) {
  // Remembers the pose that physics knows of. Sync compares the object with it to tell whether the
  // game has moved or turned it since.
  body.seenPosition = body.component.Owner().Position();
  body.seenRotation = body.component.Owner().Rotation();
}

void PoseObject(BodyProxy& body, const btTransform& pose) {
  Object& object = body.component.Owner();
  object.SetPosition(body.PositionAt(pose));
  if (!body.isRotationFrozen) object.SetRotation(FromBullet(pose.getRotation()));
  // Read back from the object instead of copied from `pose`, so that neither rounding nor a frozen
  // rotation looks like a move by the game.
  NoteObjectPose(body);
}

void MarkMoved(ColliderProxy& proxy, std::vector<ColliderProxy*>& moved) {
  // The exchange yields the old flag, so a proxy enters the list once however often it moves.
  if (!std::exchange(proxy.hasMoved, true)) moved.push_back(&proxy);
}

}  // namespace

Simulation::Simulation() {
  matrix_.fill(LayerMask::All());
}

void Simulation::Add(ColliderProxy& proxy) {
  // Counts from 1, as Remove puts back 0.
  proxy.serial = ++lastSerial_;
  NoteRegrouped(proxy);
}

void Simulation::Remove(ColliderProxy& proxy) {
  Withdraw(proxy);
  proxy.serial = 0;
  // Both lists hold plain pointers, so a proxy that goes away has to leave them. The flags spare
  // the search when it is not listed.
  if (std::exchange(proxy.isNoted, false)) std::erase(notedColliders_, &proxy);
  if (std::exchange(proxy.hasMoved, false)) std::erase(movedColliders_, &proxy);
}

void Simulation::NoteMoved(ColliderProxy& proxy) {
  if (!std::exchange(proxy.isNoted, true)) notedColliders_.push_back(&proxy);
}

void Simulation::NoteRegrouped(ColliderProxy& proxy) {
  proxy.needsRegrouping = true;
  NoteMoved(proxy);
}

void Simulation::Withdraw(ColliderProxy& proxy) {
  index_.Remove(proxy);
  dynamics_.RemoveObstacle(proxy);
  // poseInBody is set exactly while the proxy is among its body's parts, so it also tells whether
  // there is anything to erase. The body pointer is needed for that and is cleared last.
  if (std::exchange(proxy.poseInBody, std::nullopt)) {
    std::erase(proxy.body->parts, &proxy);
    NoteChanged(*proxy.body);
  }
  proxy.body = nullptr;
}

void Simulation::Remove(BodyProxy& body) {
  dynamics_.RemoveBody(body);
  dynamicBodies_.Remove(body);
  while (!body.parts.empty()) {
    // Noted first, so that the next sync finds the collider its new place; Withdraw then shortens
    // the list, which is what ends the loop.
    NoteRegrouped(*body.parts.back());
    Withdraw(*body.parts.back());
  }
  // Has to follow the loop, since each Withdraw notes the body again through NoteChanged.
  if (std::exchange(body.isNoted, false)) std::erase(notedBodies_, &body);
  body.isPlaced = false;
}

void Simulation::NoteMoved(BodyProxy& body) {
  if (!std::exchange(body.isNoted, true)) notedBodies_.push_back(&body);
}

void Simulation::NoteChanged(BodyProxy& body) {
  // Out of the dynamics at once, not at the next sync; Sync adds the body again with the parts
  // that it has by then.
  dynamics_.RemoveBody(body);
  NoteMoved(body);
}

void Simulation::SetLayersTouch(Layer first, Layer second, bool touch) {
  // The matrix is kept symmetric, so one of the two entries speaks for both.
  if (matrix_.at(static_cast<int>(first)).Contains(second) == touch) return;
  const auto set = [&](Layer layer, Layer other) {
    LayerMask& mask = matrix_.at(static_cast<int>(layer));
    mask = touch ? mask.With({other}) : mask.Without({other});
  };
  set(first, second);
  set(second, first);
  dynamics_.Refilter();
  // A trigger that stands still would not be tested again by ListOverlaps, so all of them count as
  // moved.
  for (ColliderProxy* trigger : index_.Triggers()) MarkMoved(*trigger, movedColliders_);
}

void Simulation::Sync() {
  if (notedColliders_.empty() && notedBodies_.empty()) return;
  for (ColliderProxy* proxy : notedColliders_) Sync(*proxy);
  notedColliders_.clear();
  for (BodyProxy* body : notedBodies_) Sync(*body);
  notedBodies_.clear();
  index_.Rebalance();
}

// The index is up to date when this returns; notes made later show only after another sync.
const ColliderIndex& Simulation::SyncedIndex() {
  Sync();
  return index_;
}

void Simulation::Sync(ColliderProxy& proxy) {
  const Object& object = proxy.collider.Owner();
  const Vec3 scale = object.WorldScale();
  if (!proxy.shape || !IsSameScale(proxy.shape->scale, scale)) {
    // Replacing the shape destroys the old one, so the proxy must first leave the index and the
    // dynamics. Withdraw also drops its body, hence the regrouping.
    Withdraw(proxy);
    proxy.shape.emplace(proxy.collider.GetForm(), scale);
    proxy.needsRegrouping = true;
  }
  proxy.pose = ToBullet(object.Position(), object.Rotation()) * proxy.shape->offset;
  if (std::exchange(proxy.needsRegrouping, false)) {
    Regroup(proxy);
  } else {
    Follow(proxy);
  }
  index_.Place(proxy);
  MarkMoved(proxy, movedColliders_);
  proxy.isNoted = false;
}

void Simulation::Regroup(ColliderProxy& proxy) {
  Withdraw(proxy);
  const Rigidbody* body = proxy.collider.Body();
  proxy.body = body ? body->proxy_.get() : nullptr;
  proxy.layer = proxy.collider.Owner().GetLayer();
  proxy.isTrigger = proxy.collider.IsTrigger();
  // A trigger lives in the index alone and does not reach the dynamics.
  if (proxy.isTrigger) return;

  // Only convex shapes join a moving body as parts. Those of a kinematic body, concave ones and
  // scenery become obstacles, which Follow moves one by one.
  if (body && !body->IsKinematic() && proxy.shape->geometry->isConvex()) {
    proxy.poseInBody = PoseInBody(proxy);
    proxy.body->parts.push_back(&proxy);
    NoteChanged(*proxy.body);
  } else {
    dynamics_.AddObstacle(proxy);
  }
}

void Simulation::Follow(ColliderProxy& proxy) {
  if (proxy.obstacle) dynamics_.MoveObstacle(proxy);
  if (!proxy.poseInBody) return;
  const btTransform pose = PoseInBody(proxy);
  // While the body moves as a whole this pose does not change by a single bit, so the body is
  // rebuilt only when the part shifts within it.
  if (pose == *proxy.poseInBody) return;
  proxy.poseInBody = pose;
  NoteChanged(*proxy.body);
}

void Simulation::Sync(BodyProxy& body) {
  body.isNoted = false;
  if (body.isKinematic) {
    dynamicBodies_.Remove(body);
    // Once it is no longer kinematic, the body takes its whole pose from the object.
    body.isPlaced = false;
    return;
  }
  // Of the two halves of the pose, the one that the game has left alone stays as physics has it.
  const Object& object = body.component.Owner();
  const bool isMoved = !body.isPlaced || object.Position() != body.seenPosition;
  const bool isTurned = !body.isPlaced || object.Rotation() != body.seenRotation;
  if (body.IsSimulated() && !isMoved && !isTurned) return;

  const btTransform& current = body.rigid.getWorldTransform();
  const Vec3 position = isMoved ? object.Position() : body.PositionAt(current);
  // A body that was moved starts afresh from its new position, so that Interpolate does not slide
  // it across the gap. One that was only turned keeps its previous position.
  const Vec3 previousPosition = isMoved ? position : body.PositionAt(body.previousPose);
  const Quat rotation = isTurned ? object.Rotation() : FromBullet(current.getRotation());
  if (!body.IsSimulated()) dynamics_.AddBody(body);
  // Bullet's origin lies at the body's centre: an unturned object at (5, 0, 0) with centre (0, 1,
  // 0) gives (5, 1, 0).
  dynamics_.Teleport(body, ToBullet(position + rotation * body.center, rotation));
  body.previousPose = ToBullet(previousPosition + rotation * body.center, rotation);
  body.isPlaced = true;
  dynamicBodies_.Add(body);
  NoteObjectPose(body);
}

void Simulation::Step() {
  Sync();
  dynamicBodies_.ForEach([](BodyProxy& body) {
    // Kept as the start for both StopAtThinWalls and Interpolate.
    body.previousPose = body.rigid.getWorldTransform();
    body.previousVelocity = body.rigid.getLinearVelocity();
  });
  RestOutOfSight();
  dynamics_.Step();
  dynamicBodies_.ForEach([&](BodyProxy& body) {
    const bool wasAwake = std::exchange(body.wasAwake, body.rigid.isActive());
    // A body that fell asleep in this very step still passes, so that its object gets the final
    // pose.
    if (!wasAwake && !body.wasAwake) return;
    StopAtThinWalls(body);
    PoseObject(body, body.rigid.getWorldTransform());
  });

  Sync();
  contacts_.BeginStep();
  dynamics_.ListCollisions(contacts_);
  ListOverlaps();
  contacts_.Report();
}

// Only a body that stays out of sight is rested: one that the game has just put somewhere may be
// followed there by the camera.
void Simulation::RestOutOfSight() {
  constexpr float kUnseenSecondsBeforeRest = 1;
  dynamicBodies_.ForEach([&](BodyProxy& body) {
    if (sight.Reaches(FromBullet(body.rigid.getWorldTransform().getOrigin()))) {
      body.unseenSeconds = 0;
      // Wakes only what was rested here; a body that came to rest by itself sleeps on.
      if (std::exchange(body.isRestingUnseen, false)) body.rigid.activate();
      return;
    }
    body.unseenSeconds += Clock::kFixedDelta;
    // The time runs on while out of sight, so a body that something wakes there is rested again at
    // the next step.
    if (body.unseenSeconds < kUnseenSecondsBeforeRest || !body.rigid.isActive()) return;
    body.rigid.setActivationState(ISLAND_SLEEPING);
    body.isRestingUnseen = true;
  });
}

// A small, fast body could cross a wall or the ground between two steps. It is put back just
// inside the surface instead, where the next step finds the contact.
void Simulation::StopAtThinWalls(BodyProxy& body) {
  const Vec3 from = FromBullet(body.previousPose.getOrigin());
  const Vec3 way = FromBullet(body.rigid.getWorldTransform().getOrigin()) - from;
  const float margin = body.thickness / 2;
  if (body.parts.empty() || Direction(way) == Vec3(0)) return;

  const Object& object = body.component.Owner();
  const Ray path{from, Direction(way)};
  const QueryFilter filter{.layers = matrix_[static_cast<int>(object.GetLayer())],
                           .ignore = &object};
  // The ray reaches half a thickness further than the centre went. With a way of 1 and a thickness
  // of 0.2 it is 1.1 long, and a hit at 0.6 puts the centre at 0.5. A hit nearer than the margin
  // leaves the body where it started.
  const auto hit = index_.CastNearest(path, 0, glm::length(way) + margin, filter);
  if (!hit) return;
  body.rigid.getWorldTransform().setOrigin(
      ToBullet(path.At(std::max(hit->distance - margin, 0.0f))));
}

void Simulation::ListOverlaps() {
  using Kinds = ColliderIndex::Kinds;
  for (ColliderProxy* proxy : movedColliders_) {
    // Cleared before the search: if A and B have both moved, A skips B, whose flag is still set,
    // and B then finds A, so the pair is confirmed once.
    proxy->hasMoved = false;
    // A body does not touch itself; the bodies of two pieces of scenery are equal too. A pair that
    // has both moved is found by the second of them.
    const auto isWanted = [proxy](const ColliderProxy& other) {
      return other.body != proxy->body && !other.hasMoved;
    };
    // A solid collider looks only for triggers, because contacts between solid ones come from the
    // dynamics.
    for (ColliderProxy* other : index_.Overlapping(
             *proxy->shape->geometry, proxy->pose, matrix_[static_cast<int>(proxy->layer)],
             proxy->isTrigger ? Kinds::Both : Kinds::Triggers, isWanted)) {
      contacts_.ConfirmOverlap(*proxy, *other);
    }
  }
  movedColliders_.clear();
}

void Simulation::Interpolate(float fraction) {
  Sync();
  dynamicBodies_.ForEach([&](BodyProxy& body) {
    if (!body.wasAwake) return;
    const btTransform& from = body.previousPose;
    const btTransform& to = body.rigid.getWorldTransform();
    // A fraction of 0 gives the pose before the last step and 1 the latest. PoseObject notes the
    // result as seen, so the next sync does not take it for a move by the game.
    PoseObject(body, btTransform(from.getRotation().slerp(to.getRotation(), fraction),
                                 from.getOrigin().lerp(to.getOrigin(), fraction)));
  });
}

}  // namespace morvane
