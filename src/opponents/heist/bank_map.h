#pragma once

#include <string>
#include <vector>

#include "platform/math.h"
#include "platform/scene/component.h"

namespace morvane {

class UiImage;
class UiText;

/// One step of the blueprint.
struct BankAnimatedOptions {
  /// The marks that glow on the plan.
  std::vector<Handle<UiImage>> images;
  std::string info;
  /// The step happens elsewhere in the city.
  bool useMapLocation = false;
};

/// The blueprint of the bank, which leafs through the steps of the robbery.
class BnakMap : public Component {
 public:
  Handle<UiText> infoText;
  Handle<Object> mapIcon;
  std::vector<BankAnimatedOptions> Steps;
  float glowMaxValue = 0.7f;
  Color color = kWhite;

  void closeBtnClick();
  void nextBtnclick() { ShowStep(stepCount + 1); }
  void PreviousBtnclick() { ShowStep(stepCount - 1); }

  void OnEnable() override;

 private:
  /// It wraps round at both ends.
  void ShowStep(int step);
  Routine Glow();

  int stepCount = 0;
};

/// On the map in the player's hands: unfolds the blueprint whenever he takes it out.
class BlueprintOpener : public Component {
 public:
  Handle<Object> blueprint;

  void Unfold();

  void OnEnable() override;
};

}  // namespace morvane
