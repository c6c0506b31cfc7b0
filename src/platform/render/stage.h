#pragma once

#include <vector>

#include "platform/math.h"
#include "platform/scene/roster.h"

namespace morvane {

class Camera;
class MeshRenderer;
class Occluder;
class Renderer;
class Room;
class SkinnedMeshRenderer;
class SpotLight;

/// The running components that take part in a picture. They enrol themselves.
struct Stage {
  Roster<Camera> cameras;
  Roster<Renderer> renderers;
  Roster<MeshRenderer> meshRenderers;
  Roster<SkinnedMeshRenderer> skinnedRenderers;
  Roster<Room> rooms;
  Roster<Occluder> occluders;
  Roster<SpotLight> spotLights;
  /// False while the scene's `Sunlight` is switched off.
  bool isSunUp = true;

  /// The main camera's sight as the frame began: looking it up for each thing that moves would
  /// cost a search of the cameras each time.
  Sight sight;

  /// Where shadow casters have come, gone or moved since the shadow map last looked.
  std::vector<Bounds> shadowChanges;

  void NoteShadowChange(const Bounds& bounds) {
    if (!bounds.IsEmpty()) shadowChanges.push_back(bounds);
  }
};

}  // namespace morvane
