#pragma once

// What the driver sees and sets on the screen.

#include "platform/scene/component.h"

namespace morvane {

class Slider;
class UiImage;
class UiText;
struct DrivingAssists;

/// The speed display of the driven car.
class CarTelemetry : public Component {
 public:
  Handle<UiText> speedText;
  Handle<UiText> gearText;
  Handle<UiImage> rpmBarFiller;

  void OnFrame() override;
};

/// The panel of the driving assists, which closes itself on foot.
class CarDrivingValues : public Component {
 public:
  struct Row {
    Handle<Slider> slider;
    Handle<UiText> value;
  };

  /// Traction control, brake assist, steering limit, and the balance of grip.
  Row TC;
  Row BA;
  Row SL;
  Row SA;
  Handle<UiText> balanceText;

  void OnCreate() override;
  void OnEnable() override;
  void OnFrame() override;

 private:
  using Assist = float DrivingAssists::*;

  template <class Visit>
  void ForEachRow(Visit visit) const;
  void ShowValues() const;
};

}  // namespace morvane
