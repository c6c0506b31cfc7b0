#pragma once

namespace morvane {

struct City;

/// The crowd on every pavement, and a stroller with eyes before the places that can be robbed.
void AddPedestrians(const City& city);

}  // namespace morvane
