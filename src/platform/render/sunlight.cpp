/*
 * Mirrors the component's running state in the stage's sun flag.
 */
#include "platform/render/sunlight.h"

#include "platform/render/graphics.h"

namespace morvane {

void Sunlight::OnEnable() {
  Graphics::Get().stage.isSunUp = true;
}

void Sunlight::OnDisable() {
  Graphics::Get().stage.isSunUp = false;
}

// OnDisable has just cleared the flag, which would otherwise leave a later scene without a
// Sunlight dark.
void Sunlight::OnDestroy() {
  Graphics::Get().stage.isSunUp = true;
}

}  // namespace morvane
