#pragma once

#include <string_view>

#include "scenes/models/shape_builder.h"

namespace morvane {

/// One line of sign-writer's letters with a drop shadow, facing +z, as large as fits in `space`.
/// The colour and glow are the surface's.
void AddLettering(ShapeBuilder& shapes, std::string_view text, Vec3 centre, Vec2 space,
                  const Surface& surface);

}  // namespace morvane
