/*
 * Reads the baked meshes for people and cars into memory when constructed, and later hands both to
 * the world as NavMesh components on one object, resting on the ground layer.
 */
#include "scenes/city/city_navigation.h"

#include "core/layers.h"
#include "platform/navigation/nav_mesh.h"
#include "platform/scene/world.h"
#include "platform/storage/files.h"

namespace morvane {

CityNavigation::CityNavigation() : person_(ReadAsset(kPersonAsset)), car_(ReadAsset(kCarAsset)) {}

void CityNavigation::Build() const {
  Object& root = World::Get().Create("Navigation");
  root.Add<NavMesh>(AgentSize::Person, person_).groundLayers = {layers::kGround};
  root.Add<NavMesh>(AgentSize::Car, car_).groundLayers = {layers::kGround};
}

}  // namespace morvane
