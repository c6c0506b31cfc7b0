#pragma once

// What keeps the tutorials' arrows and buttons moving, there and back for ever.

#include "platform/scene/component.h"

namespace morvane {

/// Narrows a little.
class ArrowEffect : public Component {
 public:
  void OnStart() override;
};

/// Rocks.
class ButtonEffect : public Component {
 public:
  void OnStart() override;
};

/// Bobs.
class DownArrowEffect : public Component {
 public:
  void OnStart() override;
};

/// Slides along its parent's x, or its y.
class LeftArrowEffect : public Component {
 public:
  LeftArrowEffect(float way, float seconds) : distance(way), speedIntime(seconds) {}

  float distance;
  float speedIntime;
  bool isUpDown = false;

  void OnStart() override;
};

}  // namespace morvane
