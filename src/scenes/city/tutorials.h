#pragma once

namespace morvane {

struct City;

/// The four tutorials, with their marks, zones and screens. They point at much of the city, so all
/// the rest must stand already.
void AddTutorials(const City& city);

}  // namespace morvane
