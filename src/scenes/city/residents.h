#pragma once

namespace morvane {

struct City;

/// The people of data/city/residents.json, at the marks of their houses' plans.
void AddResidents(const City& city);

}  // namespace morvane
