#pragma once

namespace morvane {

struct City;
class Object;
struct Place;
class StealableItem;

/// Fills every place with its loot, and makes the per-place lists from what it has placed. A spot
/// that gets loot becomes the stealable object, and takes the name of its kind.
void AddLoot(const City& city);
/// After that: makes an object, named like a kind, into loot that is no part of the place's stock.
StealableItem& AddStoryLoot(const City& city, Object& object, const Place& place);

}  // namespace morvane
