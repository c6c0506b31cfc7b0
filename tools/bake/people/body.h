#pragma once

#include "scenes/models/people/look.h"

namespace morvane {

/// A skinned person of size 1, who stands on the origin with arms hanging and faces +z.
MeshData ModelPerson(const PersonLook& look, const DataNode& wardrobe, Lod lod);

}  // namespace morvane
