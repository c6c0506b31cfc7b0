/*
 * Keeps the light on the stage's roster for just as long as it runs.
 */
#include "platform/render/spot_light.h"

#include "platform/render/graphics.h"

namespace morvane {

void SpotLight::OnEnable() {
  Graphics::Get().stage.spotLights.Add(*this);
}

void SpotLight::OnDisable() {
  Graphics::Get().stage.spotLights.Remove(*this);
}

}  // namespace morvane
