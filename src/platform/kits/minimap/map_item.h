#pragma once

#include <string>

#include "platform/scene/component.h"
#include "platform/ui/picture.h"

namespace morvane {

class Button;
class Minimap;
class UiImage;

/// Shows its object on a Minimap for as long as it runs.
class MapItem : public Component {
 public:
  struct Marker {
    /// Centred on the spot.
    Picture picture;
    /// Optional: stands on the spot while the map is full screen.
    Picture pin;
    /// The picture's width, in the UI's units.
    float size = 32;
    /// The picture's top points the way that the object faces.
    bool turns = false;
    /// When out of the small map's range it stays at the edge, to show the direction.
    bool staysInView = false;
    /// Icons of a higher order lie on top.
    int order = 0;
  };

  explicit MapItem(Marker shownAs, std::string text = "")
      : marker(std::move(shownAs)), info(std::move(text)) {}

  /// Empty until the item has first run. The game may tint it, and scale its object, which is
  /// named "<this object's name> icon".
  Handle<UiImage> Icon() const { return icon_; }
  /// Empty for an item without `info`. The game may make it not interactable.
  Handle<Button> IconButton() const { return button_; }

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  /// If it is not set, the scene's map is looked up.
  Handle<Minimap> map;
  Marker marker;
  /// An item with one can be tapped on the full-screen map, which then reports it.
  std::string info;

 private:
  void CreateIcon();

  Handle<UiImage> icon_;
  Handle<Button> button_;
};

}  // namespace morvane
