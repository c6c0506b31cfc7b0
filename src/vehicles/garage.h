#pragma once

#include <vector>

#include "platform/render/material.h"
#include "platform/scene/component.h"
#include "platform/scene/template.h"
#include "platform/ui/picture.h"

namespace morvane {

class AudioSource;
class Button;
class CoustomScaleEffect;
class ScrollView;

struct PaintItem {
  TexturePtr texture;
  Picture icon;
  int price = 0;
};

/// The looks of one car.
struct carData {
  /// What a job costs on a car that is painted by colour.
  static constexpr int kColorPrice = 10000;

  MaterialPtr material;
  std::vector<PaintItem> paintItems;
  /// It is painted with `colors`, one for each item, instead of the items' textures.
  bool isColord = false;
  std::vector<Color> colors;
};

/// The paint garage. It takes over a car that drives in, offers its looks, and rolls it out again.
/// A new look ends any police chase, and the bank robbery with it.
class GarageMaanager : public Component {
 public:
  /// By car number.
  std::vector<carData> cars;

  Handle<Object> GargeCamera;
  /// Where that camera watches from once the car is in.
  Handle<Object> garageCameraPos;
  Handle<Object> GargeDoor;
  /// In the gate's parent.
  Vec3 garageDoorOpenPos;
  Vec3 garageDoorClosePos;
  Handle<AudioSource> GarageGateSound;
  Handle<AudioSource> spraySound;
  /// The paint spot, which is approached heading north, and where a car is rolled out to.
  Vec3 CarStopPosition;
  Vec3 dummyCarPosition;

  Handle<Object> moneyForGarage;
  Handle<CoustomScaleEffect> GarageUi;
  Handle<ScrollView> scrollRect;
  Handle<Object> Content;
  /// A button. Children: the price, the mark of the chosen one, the sample.
  Template PaintItemPrefab;
  Handle<Button> PaintBtn;
  Handle<Button> CancleBtnBtn;

  /// From driving in until the car is out again.
  bool isCarInGarage = false;

  /// The zone before the gate, and the one inside it.
  void OpenDoor();
  void StopCamera();
  void CloseDoor();

  void selectSelectIndex(int num);
  void OnPaintBtnClick();
  void OnCancleBtnClick();

  /// Gives every car the look that the running game's record holds.
  void ApplyLoadedLook();

  void OnEnable() override;

 private:
  void ApplyLook(int car, int look);
  void ToggleUI(int carIndex);
  void AddItem(const carData& car, int look);
  void RemovePolice(int car);
  void WatchFromGarage(bool isWatching);
  Routine OpenGarageDoor();
  Routine MoveCarInGarage();
  Routine CancleBtnEffect();

  int selectedIndex = 0;
  int currentCar = 0;
  bool isDoorOpen = false;
  /// The earliest times of the next visit, and of the gate's next opening.
  double time = 0;
  double timeOPenDoor = 0;
};

/// On the zone around the safe place's gate, beside an Animator with the states "Open" and "Close".
class OpenDoorForSafePlace : public Component {
 public:
  void OnTriggerEnter(Collider& /*other*/) override { Move("Open"); }
  void OnTriggerExit(Collider& /*other*/) override { Move("Close"); }

 private:
  void Move(std::string_view state);
};

}  // namespace morvane
