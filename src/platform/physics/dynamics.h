#pragma once

#include <array>

#include "platform/physics/contact_book.h"
#include "platform/physics/proxies.h"

namespace morvane {

/// For each layer, those that it touches.
using LayerMatrix = std::array<LayerMask, kLayerCount>;

/// Bullet's world. Only dynamic bodies are listed in it; obstacles are known to the broadphase
/// alone, so that a step costs the same in a city as in an empty yard.
class Dynamics {
 public:
  explicit Dynamics(const LayerMatrix& matrix);

  /// Assembles the body from its parts.
  void AddBody(BodyProxy& body);
  void RemoveBody(BodyProxy& body);
  /// Follows a move that the game has made.
  void Teleport(BodyProxy& body, const btTransform& pose);

  void AddObstacle(ColliderProxy& proxy);
  /// Follows the collider to its new pose, with the speed that this took.
  void MoveObstacle(ColliderProxy& proxy);
  void RemoveObstacle(ColliderProxy& proxy);

  /// Call when the matrix has changed.
  void Refilter();
  void Step();
  void ListCollisions(ContactBook& book);

 private:
  /// Decides which pairs may collide.
  class Dispatcher : public btCollisionDispatcher {
   public:
    Dispatcher(btCollisionConfiguration& configuration, const LayerMatrix& matrix)
        : btCollisionDispatcher(&configuration), matrix_(matrix) {}

    bool MayCollide(const btCollisionObject& first, const btCollisionObject& second) const;
    bool needsCollision(const btCollisionObject* first, const btCollisionObject* second) override;

   private:
    const LayerMatrix& matrix_;
  };

  void WakeNeighbours(const btCollisionObject& object);
  void RestIdleObstacles();
  void BalanceScenery();

  btDefaultCollisionConfiguration configuration_;
  Dispatcher dispatcher_;
  btDbvtBroadphase broadphase_;
  btSequentialImpulseConstraintSolver solver_;
  btDiscreteDynamicsWorld world_;
  std::vector<ColliderProxy*> movingObstacles_;
  int balancedLeafCount_ = 0;
};

}  // namespace morvane
