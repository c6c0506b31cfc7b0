#pragma once

#include <optional>

#include "platform/math.h"
#include "platform/render/mesh.h"

namespace morvane {

/// A surface's part in baked occlusion. Thin trim should cast none: it would blotch the few
/// vertices of the wall behind it.
enum class Occlusion : std::uint8_t { CastsAndReceives, Receives, Casts, None };

/// What a shape is made of.
struct Surface {
  /// Alpha counts only in a blended shading.
  Color color = kWhite;
  Detail detail = Detail::Plain;
  float gloss = 0;
  float glow = 0;
  Occlusion occlusion = Occlusion::CastsAndReceives;
  /// Takes the place of the builder's own.
  std::optional<Shading> shading;

  /// Darker below 1, lighter above.
  constexpr Surface Shaded(float factor) const {
    return Colored({color.r * factor, color.g * factor, color.b * factor, color.a});
  }
  constexpr Surface Colored(Color newColor) const {
    Surface changed = *this;
    changed.color = newColor;
    return changed;
  }
  constexpr Surface With(Occlusion newOcclusion) const {
    Surface changed = *this;
    changed.occlusion = newOcclusion;
    return changed;
  }
};

}  // namespace morvane
