#pragma once

#include <string>

namespace morvane {

struct City;
struct Place;

/// What the map knows: the routes, every place's icon and record, and the card that shows them.
void AddMapPlaces(const City& city);
/// The id by which the rules name a place that is on the map.
std::string MapIdOf(const Place& place);

}  // namespace morvane
