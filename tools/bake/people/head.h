#pragma once

#include "scenes/models/people/look.h"

namespace morvane {

/// Skull, face and hair about the origin, 0.3 m high and facing +z.
void AddHead(ShapeBuilder& shapes, const PersonLook& look);

}  // namespace morvane
