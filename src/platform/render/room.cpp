/*
 * Lists a room on the stage while it is enabled, and gives its box in world space.
 */
#include "platform/render/room.h"

#include "platform/render/graphics.h"
#include "platform/scene/object.h"

namespace morvane {

Bounds Room::WorldBounds() const {
  return bounds.Transformed(Owner().WorldMatrix());
}

void Room::OnEnable() {
  Graphics::Get().stage.rooms.Add(*this);
}

void Room::OnDisable() {
  Graphics::Get().stage.rooms.Remove(*this);
}

}  // namespace morvane
