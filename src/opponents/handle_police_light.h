#pragma once

#include "platform/scene/component.h"
#include "platform/ui/ui_image.h"

namespace morvane {

/// The HUD's police alert: from whenever it is shown, a light bar blinks and a minute counts down.
class HandlePoliceLight : public Component {
 public:
  Plate policeRedSprite;
  Plate policeBlueSprite;

  void OnEnable() override;
  void OnFrame() override;

 private:
  void Show() const;

  float timeForBar = 0;
};

}  // namespace morvane
