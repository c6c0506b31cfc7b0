#pragma once

#include "platform/physics/collider_index.h"
#include "platform/physics/contact_book.h"
#include "platform/physics/dynamics.h"
#include "platform/scene/roster.h"
#include "platform/scene/service.h"

namespace morvane {

/// Keeps the scene and Bullet in step. Components only leave notes of what has changed; Sync acts
/// on them before the next step or query, so that whatever stands still costs nothing.
class Simulation : public Service<Simulation> {
 public:
  Simulation();

  void Add(ColliderProxy& proxy);
  void Remove(ColliderProxy& proxy);
  void NoteMoved(ColliderProxy& proxy);
  /// Its form, kind, layer or body may have changed.
  void NoteRegrouped(ColliderProxy& proxy);
  /// Takes the collider out until the next sync, so that its shape can be replaced.
  void Withdraw(ColliderProxy& proxy);

  void Remove(BodyProxy& body);
  void NoteMoved(BodyProxy& body);
  void NoteChanged(BodyProxy& body);

  void SetLayersTouch(Layer first, Layer second, bool touch);

  Sight sight;

  void Sync();
  const ColliderIndex& SyncedIndex();
  void Step();
  void Interpolate(float fraction);

 private:
  void Sync(ColliderProxy& proxy);
  void Sync(BodyProxy& body);
  void Regroup(ColliderProxy& proxy);
  void Follow(ColliderProxy& proxy);
  void RestOutOfSight();
  void StopAtThinWalls(BodyProxy& body);
  void ListOverlaps();

  LayerMatrix matrix_;
  ColliderIndex index_;
  Dynamics dynamics_{matrix_};
  ContactBook contacts_;
  std::uint32_t lastSerial_ = 0;

  Roster<BodyProxy> dynamicBodies_;
  std::vector<BodyProxy*> notedBodies_;
  std::vector<ColliderProxy*> notedColliders_;
  std::vector<ColliderProxy*> movedColliders_;
};

}  // namespace morvane
