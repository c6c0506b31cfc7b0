#pragma once

#include <memory>
#include <string_view>

#include "platform/render/texture.h"

namespace morvane {

/// How a surface is lit and blended. The order is the order of drawing.
enum class Shading : uint8_t {
  // Things that move. They take the light of the Room they are in, or else the sky's, and cast
  // no cached shadow: give them a BlobShadow.
  Person,    ///< Soft, wrapped light with a rim.
  Prop,      ///< Loot, doors, drawers, tyres, tools.
  CarPaint,  ///< Reflects the sky and the sun by Vertex::gloss.

  // Things that stay put and cast shadows.
  Indoor,       ///< Vertex::light, plus the sun through the windows.
  Lightmapped,  ///< The material's lightmap, plus the sun; with Vertex::detail.
  Outdoor,      ///< Sky and sun, with Vertex::detail.
  Leaves,       ///< Cut-out cards that face the camera: see Vertex::cardOffset.

  Unlit,  ///< Opaque and as bright as its colour: screens, lamps.

  // Blended by alpha, from far to near.
  Decal,     ///< Lit like Prop: lettering, stains.
  Glass,     ///< Lit like CarPaint, and seen from both sides.
  Sprite,    ///< Unlit, and seen from both sides.
  Additive,  ///< The same, but only ever brightens: fire, beams.

  // Passes over a renderer's whole mesh, for the end of its material list.
  Glow,
  OutlineMask,
  OutlineFill,
};

inline bool StaysPut(Shading shading) {
  return shading >= Shading::Indoor && shading <= Shading::Leaves;
}
inline bool IsHighlight(Shading shading) {
  return shading >= Shading::Glow;
}

/// Which parts of a blended or outline pass show.
enum class DepthTest : uint8_t { VisibleParts, HiddenParts, Always };

struct Material;
using MaterialPtr = std::shared_ptr<Material>;

/// The look of a surface. Renderers share materials, so a change shows on all that hold it.
/// Each property can also be set by the name beside it; an unknown name throws.
struct Material {
  Shading shading = Shading::Prop;
  /// "_Color" or "_Diffusecolor": multiplies the vertex colours.
  Color color{1, 1, 1, 1};
  /// "_EmissionColor": light of the surface's own, scaled by its alpha.
  Color emissionColor{0, 0, 0, 1};
  /// The keyword "_EMISSION".
  bool emits = true;
  /// "_MainTex": multiplies the colour, and takes the place of the detail pattern.
  TexturePtr texture{};
  Vec2 textureOffset{0};
  /// For Lightmapped. Its pixels come from EncodeLight.
  TexturePtr lightmap{};
  /// "_OutlineColor".
  Color outlineColor{1, 1, 1, 1};
  /// "_OutlineWidth": 5 is three pixels of a picture 720 high.
  float outlineWidth = 5;
  /// "_ZTest".
  DepthTest depthTest = DepthTest::VisibleParts;
  /// Blended surfaces are drawn in rising order of this, and only then by distance.
  int drawOrder = 0;

  void SetColor(std::string_view name, const Color& value);
  Color GetColor(std::string_view name) const;
  void SetFloat(std::string_view name, float value);
  void SetTexture(std::string_view name, TexturePtr value);
  void SetTextureOffset(std::string_view name, Vec2 offset);
  void SetKeyword(std::string_view name, bool isOn);

  bool operator==(const Material&) const = default;
};

/// Also makes a copy: `MakeMaterial(*original)`.
MaterialPtr MakeMaterial(Material material);
MaterialPtr MakeMaterial(Shading shading);

}  // namespace morvane
