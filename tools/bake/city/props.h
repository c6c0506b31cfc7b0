#pragma once

#include <vector>

#include "bake/city/city_plan.h"

namespace morvane {

/// The small models that stand all over the city, by their index in the plan.
struct Props {
  static constexpr float kHedgeLength = 9;

  explicit Props(CityPlan& plan);

  /// Mostly green, and now and then in blossom or turning.
  std::vector<int> trees;
  int conifer;
  int shrub;
  int hedge;
  int flowerBed;
  int planter;
  int lamp;
  int hydrant;
  int bin;
  int bench;
  int busShelter;
  int parasol;
  int fountain;
  int bunting;
};

/// Stands a model at any turn and at a scale between the two given.
void Plant(CityPlan& plan, int model, Vec2 point, float leastScale, float greatestScale);
/// Points about `spacing` apart all over an area, in no visible rows.
std::vector<Vec2> ScatterOver(RandomStream& random, const Area& area, float spacing);

}  // namespace morvane
