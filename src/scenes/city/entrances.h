#pragma once

namespace morvane {

struct City;
class NamedPlaces;

/// Lets the player into the named places. Their doors, cupboards, drawers and safes work; their
/// interiors show, a house's only while he is near; and each that can be robbed knows when he is
/// inside, by its zone "inside".
///
/// The outer doors of a house are locked. Those of another place have a Door too, but unless they
/// stand open they cannot be used: whatever guards that place opens them.
void AddEntrances(const City& city, const NamedPlaces& namedPlaces);

}  // namespace morvane
