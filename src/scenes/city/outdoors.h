#pragma once

#include <vector>

#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"
#include "scenes/city/city_files.h"

namespace morvane {

class Object;
struct Underpass;

/// All of the city that is no place in particular: the ground, the streets, the buildings that
/// cannot be entered, the parks, the woods and the underpass, as the bake left them.
class Outdoors {
 public:
  /// Reads the baked files, on any thread. The meshes stay on disk until they are drawn.
  Outdoors();

  /// Adds it to the scene and returns its root. The ground's colliders are on the children
  /// "Roads", "Pavements" and "Lawns".
  Object& Build(const Underpass& underpass) const;

 private:
  void AddScenery(Object& parent) const;

  std::vector<city_files::Model> models_;
  std::vector<std::vector<MeshLevel>> levels_;
  std::vector<city_files::Placement> placements_;
  std::vector<BoxForm> solids_;
  /// In rising order.
  std::vector<uint32_t> decks_;
  std::vector<BoxForm> opaqueCores_;
  std::vector<BoxForm> cameraScreens_;
  MeshForm roads_;
  MeshForm pavements_;
  MeshForm lawns_;
};

}  // namespace morvane
