#pragma once

// What the local ad network shows: the tips of data/placards.json, plainly marked as ads.

namespace morvane {

class LocalAdNetwork;
class Object;

/// The banner and the rectangle.
void AddStandingPlacards(Object& canvas, LocalAdNetwork& network);
/// The interstitial and the rewarded clip.
void AddFullScreenPlacards(Object& canvas, LocalAdNetwork& network);

}  // namespace morvane
