#pragma once

namespace morvane {

class Object;
struct City;

/// What lies on the full-screen map: the card of the tapped place, the legend and the zoom button.
void AddMapCard(const City& city);
/// Shows the object on the map as the arrow that stands for the player.
void AddPlayerArrow(Object& object);

}  // namespace morvane
