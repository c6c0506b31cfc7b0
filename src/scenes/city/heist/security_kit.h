#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/scene/object.h"
#include "scenes/models/pieces.h"

namespace morvane {

class CutTheWires;
class WorldText;

/// Makes the devices that the secured places share, from the models of data/heist/devices.json.
class SecurityKit {
 public:
  /// Where they stand, by place.
  const DataNode layout = DataNode::Load("heist/security.json");
  /// The tools as the close-ups show them.
  Props props;

  MeshPtr Model(std::string_view name, Shading shading = Shading::Prop);
  /// A child that shows the model of its name.
  Object& AddPart(Object& parent, std::string name, Shading shading = Shading::Prop);

  /// A sweeping camera from an entry of the layout. Its lens, child 0, has no behaviour yet.
  Object& AddCamera(Object& parent, const DataNode& entry);
  /// A power box on that mark, which feeds nothing yet. The bank's opens at once, to gloves.
  CutTheWires& AddPowerBox(Object& mark, std::string name, bool isBank);

 private:
  DataNode models_ = DataNode::Load("heist/devices.json");
  std::map<std::string, MeshPtr, std::less<>> meshes_;
};

/// A child at the "at" and "yaw" of an entry of the layout.
Object& AddPlaced(Object& parent, std::string name, const DataNode& entry);
/// Lets the player aim at a box on that object.
Collider& MakeUsableBox(Object& object, Vec3 size, Vec3 centre = {});
/// Glowing letters that are read from the parent's +z.
WorldText& AddDisplay(Object& parent, std::string text, Vec3 position, float letterHeight);
/// A picture for a small screen: the text on black.
TexturePtr ScreenPicture(std::string_view text, Color color);
/// Golden specks that draw the eye to what lies within `radius`.
Object& AddSparkle(Object& parent, std::string name, float radius);
/// Golden glints that twinkle `size.y` above the parent's origin, over a footprint `size.x` wide
/// and `size.z` long: they mark a car without hanging in the air round it.
Object& AddGlints(Object& parent, std::string name, Vec3 size);
/// A spray of sparks that waits for Play.
Object& AddSparks(Object& parent);

}  // namespace morvane
