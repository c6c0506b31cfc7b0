#pragma once

namespace morvane {

class Object;

/// What a lock answers to a player without its device: that page of the required-devices panel.
void ShowMissingTool(Object& page);
/// The same, with the banner and the rectangle.
void ShowMissingToolWithAds(Object& page);

}  // namespace morvane
