#pragma once

#include "platform/render/mesh.h"

namespace morvane {

class Camera;
class Object;

/// A camera, switched off, that looks at `subject`'s origin from `offset` in the subject's frame
/// and draws over the player's own.
Camera& AddCloseUpCamera(Object& subject, Vec3 offset);

/// Makes cylinder locks, which share their meshes.
class DoorLocks {
 public:
  DoorLocks();

  /// Adds a lock that faces +z, with its close-up camera and the picks that work it while its
  /// animator's bool "Open" is set.
  Object& Add(Object& door) const;

 private:
  MeshPtr plate_;
  MeshPtr knob_;
  MeshPtr pick_;
  MeshPtr wrench_;
};

}  // namespace morvane
