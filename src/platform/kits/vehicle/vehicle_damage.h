#pragma once

#include <vector>

#include "platform/render/mesh_renderer.h"

namespace morvane {

struct Impact;

/// Dents a car's panels where the VehicleController beside it is struck, while it runs.
class VehicleDamage : public Component {
 public:
  explicit VehicleDamage(const std::vector<Handle<MeshRenderer>>& panels);

  bool IsDented() const;
  /// Undoes every dent, whether it runs or not.
  void Repair();

  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Panel {
    Handle<MeshRenderer> renderer;
    /// Empty until the first dent, for which the panel gets a mesh of its own.
    std::vector<MeshLevel> intact;
  };

  static void Dent(Panel& panel, const Impact& impact);

  std::vector<Panel> panels_;
};

}  // namespace morvane
