#pragma once

#include "platform/render/mesh_outline.h"

namespace morvane {

/// The outline of the loot that the player looks at. It shows the price tag too, and goes out after
/// two seconds, unless his gaze lights it again.
class Outline : public MeshOutline {
 public:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void DisableOutLine();

  /// The switch-off is on its way.
  bool offOutline = false;
};

/// An outline that the scene puts on something that must not be overlooked.
class OutlineLec : public MeshOutline {
 public:
  OutlineLec() { color = {0, 1, 0, 1}; }

  void OnDisable() override;
};

}  // namespace morvane
