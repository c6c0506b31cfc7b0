#pragma once

#include <span>

#include "platform/render/mesh.h"

namespace morvane {

/// The mesh without whatever of it lies inside the boxes. It lets a porch roof or a chimney be
/// pushed into a wall without showing in the room behind.
MeshData ClipAway(const MeshData& mesh, std::span<const Bounds> boxes);

}  // namespace morvane
