#pragma once

#include <string_view>

namespace morvane {

class Component;

/// Only an object with this tag can be used; switching the tag switches that off and on.
inline constexpr std::string_view kUsableTag = "Usable";

// Names of the pictures on the use button.
inline constexpr std::string_view kHandPicture = "hand";
inline constexpr std::string_view kDoorPicture = "dooropen";

/// A component that the player uses by aiming at a collider of its object and pressing use.
class Usable {
 public:
  /// The player has used it.
  virtual void PickUpItem() = 0;

  virtual std::string_view UsePicture() const { return kHandPicture; }
  /// The component that outlines the object, if it is to be outlined. The use ray asks for it just
  /// before it enables it: when the aim arrives, and whenever it has gone out since.
  virtual Component* PrepareOutline() { return nullptr; }

 protected:
  ~Usable() = default;
};

}  // namespace morvane
