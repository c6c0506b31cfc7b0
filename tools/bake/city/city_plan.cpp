/*
 * Keeps the plan's shared record of models, placements and claimed land, which starts with the
 * roads and lots of the layout. The layout is held by reference, here and in the ground's height
 * function, so it must outlive the plan.
 */
#include "bake/city/city_plan.h"

#include <algorithm>

namespace morvane {
namespace {

bool OverlapsNone(const std::vector<Area>& areas, const Area& area) {
  return std::ranges::none_of(areas, [&](const Area& other) { return other.Overlaps(area); });
}

}  // namespace

CityPlan::CityPlan(const Layout& cityLayout)
    : layout(cityLayout),
      random(layout.seed),
      ground([&cityLayout](Vec2 point) { return cityLayout.HeightAt(point); }),
      pavementClaims_(layout.clearPavement) {
  for (const Road& road : layout.roads.Roads()) {
    // A ramp claims the whole cutting and a margin of 1 instead of its own band.
    Claim(layout.IsRamp(road) ? layout.underpass.cutting.Grown(1) : road.Band(kLotDistance));
  }
  for (const Place& place : layout.places.All()) {
    // Places below y = 0 leave the land above them free.
    if (place.position.y >= 0) Claim(place.lot);
  }
}

int CityPlan::AddModel(SceneryModel model) {
  // Placements refer to models by this index, so models must not be removed or reordered.
  models.push_back(std::move(model));
  return static_cast<int>(models.size()) - 1;
}

void CityPlan::Stand(int model, Vec2 point, float yaw, Vec3 scale) {
  placements.push_back({model, AtHeight(point, layout.HeightAt(point)), yaw, scale});
}

void CityPlan::AddInPlace(SceneryModel model) {
  placements.push_back({.model = AddModel(std::move(model))});
}

bool CityPlan::IsFree(const Area& area) const {
  return OverlapsNone(claims_, area);
}

bool CityPlan::IsPavementFree(const Area& area) const {
  return OverlapsNone(pavementClaims_, area);
}

}  // namespace morvane
