#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/math.h"
#include "platform/navigation/nav_area.h"
#include "platform/scene/component.h"
#include "platform/scene/layer.h"

namespace morvane {

struct PathRules {
  /// Where the path may lead. One that starts elsewhere may leave by any way.
  AreaMask areas = kAllAreas;
  /// It takes a fair detour to stay in these.
  AreaMask preferredAreas = kAllAreas;
};

struct NavPath {
  /// From the start to the end; empty when either is far from the mesh.
  std::vector<Vec3> corners;
  /// False when it only leads as near to the goal as one can get.
  bool isComplete = false;
};

/// Where agents of one size can go in a scene. They use it while it runs.
class NavMesh : public Component {
 public:
  /// From the bytes of BakeNavMesh. Throws FatalError when they are damaged.
  NavMesh(AgentSize size, std::string_view bytes);
  ~NavMesh() override;

  /// Agents are set exactly on what they find of these layers, since the mesh is only roughly at
  /// the ground's height.
  LayerMask groundLayers;

  /// The nearest point of the mesh within `reach` along each axis.
  std::optional<Vec3> Nearest(Vec3 point, float reach, AreaMask areas = kAllAreas) const;
  NavPath FindPath(Vec3 from, Vec3 to, const PathRules& rules = {}) const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class NavAgent;
  friend class NavBarrier;
  struct Detour;

  void SetBarrierClosed(const Bounds& footprint, bool isClosed);

  AgentSize size_;
  std::unique_ptr<Detour> detour_;
};

}  // namespace morvane
