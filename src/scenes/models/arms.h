#pragma once

#include <string_view>
#include <vector>

#include "platform/animation/animator.h"
#include "scenes/models/pieces.h"

namespace morvane {

/// Makes the player's own arms as he sees them, empty or holding a tool. Their kinds and motions
/// are in data/people/arms.json. All the arms of one kit share one skin.
class ArmsKit {
 public:
  ArmsKit();

  /// Adds the children "Right" and "Left" (hidden for one-handed kinds) to an object that stands at
  /// the eye and looks along +z, for a view of 60 degrees; a tool is the child "Held" of "Right".
  /// The arms rise into view whenever they are shown, sway with the float "playerSpeed", and act on
  /// the triggers that their kind lists.
  Animator& Dress(Object& arms, std::string_view kind);

  /// Of the hands. Its "_MainTex" is one of `skinTextures`.
  MaterialPtr skin;
  /// Bare hands, then gloves.
  std::vector<TexturePtr> skinTextures;

 private:
  Object& AddArm(Object& arms, std::string name, const DataNode& placement, bool isLeft);
  MeshPtr ArmMesh(const std::string& grip);
  ClipPtr Motion(const std::string& name) const;

  DataNode table_;
  Props props_;
  std::map<std::string, MeshPtr> armMeshes_;
};

}  // namespace morvane
