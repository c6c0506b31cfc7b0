#pragma once

// Drop one of these into a scene while working on it. No shipped scene has any.

#include <vector>

#include "platform/scene/component.h"

namespace morvane {

class UiText;

/// Shows the frame rate and the memory in use, in the screen's top left corner.
class EffectiveLogs : public Component {
 public:
  void OnStart() override;
  void OnFrame() override;

 private:
  Handle<UiText> text_;
  float deltaTime = 0;
};

/// Shows the cheat buttons in a test build.
class GameTest : public Component {
 public:
  bool isTest = false;
  std::vector<Handle<Object>> Buttons;

  void OnStart() override;
  void AddMoney();
};

/// Lists the scene's lights in the debug log.
class Lisht : public Component {
 public:
  void OnStart() override;
};

/// Sends its NavAgent to the first of some points, to try the navigation mesh.
class newcubetest : public Component {
 public:
  Handle<Object> carWonderPointParent;

  void OnFrame() override;
};

}  // namespace morvane
