/*
 * Lets materials be changed through property names given as strings. Each setter maps the name to
 * a member, and RequireKnown throws on a name it does not handle before anything is changed.
 */
#include "platform/render/material.h"

#include <fmt/format.h>

#include <stdexcept>

namespace morvane {
namespace {

void RequireKnown(bool isKnown, std::string_view name) {
  if (!isKnown) throw std::invalid_argument(fmt::format("a material has no \"{}\"", name));
}

// Returns a pointer to the member, not a value, so that SetColor and GetColor share one table of
// names.
Color Material::* ColorProperty(std::string_view name) {
  if (name == "_EmissionColor") return &Material::emissionColor;
  if (name == "_OutlineColor") return &Material::outlineColor;
  RequireKnown(name == "_Color" || name == "_Diffusecolor", name);
  return &Material::color;
}

}  // namespace

void Material::SetColor(std::string_view name, const Color& value) {
  this->*ColorProperty(name) = value;
}

Color Material::GetColor(std::string_view name) const {
  return this->*ColorProperty(name);
}

void Material::SetFloat(std::string_view name, float value) {
  if (name == "_ZTest") {
    // The number is the enum's position: 0 is VisibleParts, 1 HiddenParts, 2 Always.
    depthTest = static_cast<DepthTest>(value);
    return;
  }
  RequireKnown(name == "_OutlineWidth", name);
  outlineWidth = value;
}

void Material::SetTexture(std::string_view name, TexturePtr value) {
  RequireKnown(name == "_MainTex", name);
  texture = std::move(value);
}

void Material::SetTextureOffset(std::string_view name, Vec2 offset) {
  RequireKnown(name == "_MainTex", name);
  textureOffset = offset;
}

void Material::SetKeyword(std::string_view name, bool isOn) {
  RequireKnown(name == "_EMISSION", name);
  emits = isOn;
}

// Taken by value, so a copy can be changed without touching the original, though both still share
// their textures.
MaterialPtr MakeMaterial(Material material) {
  return std::make_shared<Material>(std::move(material));
}

MaterialPtr MakeMaterial(Shading shading) {
  return MakeMaterial(Material{.shading = shading});
}

}  // namespace morvane
