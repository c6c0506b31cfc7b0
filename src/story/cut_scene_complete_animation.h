#pragma once

#include <array>

#include "platform/math.h"
#include "platform/scene/component.h"

namespace morvane {

/// Brings on the pieces of the panel that ends the story, one after another. It sits on that panel.
class CutSceneCompleteAnimation : public Component {
 public:
  /// Its children: the title, a picture from the left and one from the right, a first line, the
  /// button, a second line and a last one.
  Handle<Object> cutSceneCompletePanel;
  /// Where the title and the two pictures come to rest.
  std::array<Vec3, 3> positios;

  void OnStart() override { StartRoutine(PlayAnimation()); }

 private:
  Routine PlayAnimation();
  void OnCutSceneCompleteButtonClick();
};

}  // namespace morvane
