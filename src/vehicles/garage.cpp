/*
 * Runs a visit to the paint garage as a chain of timed routines. StopCamera starts
 * MoveCarInGarage, which rolls the car in, works the gate and fills the panel; a paid job and a
 * cancel both end in CancleBtnEffect, which rolls the car out and hands it back. The gate has a
 * single toggling routine, so its callers must know which way it will go. The chosen looks live in
 * the saved record, by car number.
 */
#include "vehicles/garage.h"

#include <algorithm>

#include "core/level_manager.h"
#include "core/money.h"
#include "core/referance_manager.h"
#include "loot/steal_manager.h"
#include "platform/animation/animator.h"
#include "platform/animation/tween.h"
#include "platform/audio/audio_source.h"
#include "platform/kits/vehicle/vehicle_audio.h"
#include "platform/kits/vehicle/vehicle_controller.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/clock.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "services/ads.h"
#include "services/events.h"
#include "story/quests_manager.h"
#include "vehicles/navigation_manager.h"
#include "vehicles/player_car.h"
#include "vehicles/scale_effect.h"

namespace morvane {
namespace {

constexpr float kGateSeconds = 1;
constexpr float kSecondsBetweenOpenings = 10;
constexpr float kSecondsBetweenVisits = 15;
constexpr float kRollInSeconds = 3;
constexpr float kRollOutSeconds = 8;

// In the order of the prefab's children, as AddItem uses these as child indices.
enum ItemPart { kPrice, kMark, kSample };

/// One for each car, whatever the record held.
std::vector<int>& SavedLooks() {
  std::vector<int>& looks = Loot().savedData.carsSelectedLookIndex;
  // Missing entries become 0, the first look, and surplus ones are dropped.
  looks.resize(kCarCount);
  return looks;
}

Object& DrivenCar() {
  return Level().CurrentDrivenCar->Owner();
}

void Roll(Object& car, Vec3 to, float seconds) {
  // A kinematic body leaves the motion to the tween. It stays so until CancleBtnEffect releases
  // it.
  car.Get<Rigidbody>().SetKinematic(true);
  car.Get<VehicleAudio>().SetEnabled(true);
  MoveTo(car, {.to = to, .time = seconds, .ease = Ease::Linear});
}

void ShowVisit(bool isVisiting) {
  Level().isGaragePanelOpen = isVisiting;
  Refs().CarControles->SetActive(!isVisiting);
  Refs().minimapParent->SetActive(!isVisiting);
  isVisiting ? ads::ShowRectangle() : ads::HideRectangle();
  isVisiting ? ads::ShowBanner() : ads::HideBanner();
}

}  // namespace

void GarageMaanager::OnEnable() {
  ApplyLoadedLook();
}

void GarageMaanager::ApplyLoadedLook() {
  for (int car = 0; car < std::ssize(cars); ++car) {
    const int look = SavedLooks().at(car);
    // With three items a saved 5 falls back to 0, and ApplyLook writes that back to the record.
    // Each car needs at least one item, or the lookup there throws.
    ApplyLook(car, look >= 0 && look < std::ssize(cars[car].paintItems) ? look : 0);
  }
}

void GarageMaanager::ApplyLook(int car, int look) {
  const carData& data = cars.at(car);
  data.material->color = data.isColord ? data.colors.at(look) : kWhite;
  data.material->texture = data.paintItems.at(look).texture;
  SavedLooks().at(car) = look;
}

void GarageMaanager::OpenDoor() {
  const double now = Clock::Get().Time();
  // During a visit the routines work the gate themselves. After an opening at 100 s the next is
  // taken only past 110 s, even if the gate has shut in between.
  if (isDoorOpen || isCarInGarage || now <= timeOPenDoor || !Level().isPlayerInCar) return;
  timeOPenDoor = now + kSecondsBetweenOpenings;
  StartRoutine(OpenGarageDoor());
}

void GarageMaanager::CloseDoor() {
  // Without the check the toggle would open a gate that is shut.
  if (isDoorOpen) StartRoutine(OpenGarageDoor());
}

Routine GarageMaanager::OpenGarageDoor() {
  GarageGateSound->Play();
  // Flipped before the wait, so that whoever asks while the gate moves learns where it is heading.
  isDoorOpen = !isDoorOpen;
  MoveTo(*GargeDoor, {.to = isDoorOpen ? garageDoorOpenPos : garageDoorClosePos,
                      .time = kGateSeconds,
                      .ease = Ease::Linear,
                      .isLocal = true});
  co_await Seconds(kGateSeconds);
  GarageGateSound->Stop();
}

void GarageMaanager::StopCamera() {
  const double now = Clock::Get().Time();
  // A visit begun at 100 s bars the next until 115 s; if it lasts longer, isCarInGarage does.
  if (!Level().isPlayerInCar || now < time || !isDoorOpen || isCarInGarage) return;
  time = now + kSecondsBetweenVisits;
  StartRoutine(MoveCarInGarage());
  events::Send(Level().isBankRobberyStart ? "GP_ReachedBankRobbery_PaintJob"
                                          : "GP_ReachedGarage_PaintJob");
}

void GarageMaanager::WatchFromGarage(bool isWatching) {
  GargeCamera->SetActive(isWatching);
  Refs().voskCamera->SetActive(!isWatching);
}

Routine GarageMaanager::MoveCarInGarage() {
  isCarInGarage = true;
  NavigationManager::Instance()->RemoveDestinationPath();
  ShowVisit(true);
  moneyForGarage->SetActive(true);
  // The garage camera starts from the other one's pose, so the switch itself does not show.
  GargeCamera->SetPose(Refs().voskCamera->Position(), Refs().voskCamera->Rotation());
  WatchFromGarage(true);

  Object& car = DrivenCar();
  // This has to come before Roll: it switches off the engine sound that Roll turns on again.
  car.Get<CarStarter>().OffCar();
  // Only z is kept, so the roll runs straight along that axis: from z 40 to a spot at z 55 it
  // covers 15 units.
  car.SetPose({CarStopPosition.x, CarStopPosition.y, car.Position().z}, {});
  Roll(car, CarStopPosition, kRollInSeconds);
  co_await Seconds(1);

  // The gate is about to come down between the camera and the car.
  GargeCamera->SetPose(garageCameraPos->Position(), garageCameraPos->Rotation());
  // StopCamera starts this routine only with the gate open, so the toggle shuts it.
  co_await OpenGarageDoor();
  currentCar = Level().Currentcarnumber;
  DrivenCar().Get<VehicleAudio>().SetEnabled(false);
  ToggleUI(currentCar);
}

void GarageMaanager::ToggleUI(int carIndex) {
  constexpr int kItemsInView = 4;
  // selectedIndex still holds the last choice, so painting waits for a new tap.
  PaintBtn->interactable = false;
  CancleBtnBtn->interactable = true;
  // The loop runs over a copy, because detaching changes the list of children. Detaching also
  // makes the new items count from child 0, so that an item's place is its look.
  for (Object* item : std::vector(Content->Children())) {
    item->SetActive(false);
    item->SetParent(nullptr);
    item->Destroy();
  }
  const carData& car = cars.at(carIndex);
  for (int look = 0; look < std::ssize(car.paintItems); ++look) AddItem(car, look);
  // The look that the car wears is hidden, not left out, which keeps the places of the items after
  // it.
  Content->Child(SavedLooks().at(carIndex)).SetActive(false);
  scrollRect->horizontal = std::ssize(car.paintItems) > kItemsInView;
  // Activation comes first, because the panel's OnEnable sets the small scale that ScaleUp grows
  // from.
  GarageUi->Owner().SetActive(true);
  GarageUi->ScaleUp();
}

void GarageMaanager::AddItem(const carData& car, int look) {
  Object& item = PaintItemPrefab.Make(Content.OrNull());
  item.SetName("look" + std::to_string(look));
  item.Child(kPrice).Get<UiText>().text = "Price " + FormatMoney(car.paintItems[look].price);
  UiImage& sample = item.Child(kSample).Get<UiImage>();
  sample.picture = car.paintItems[look].icon;
  if (car.isColord) sample.color = car.colors.at(look);
  item.Get<Button>().clicked.Add(*this, [this, look] { selectSelectIndex(look); });
}

void GarageMaanager::selectSelectIndex(int num) {
  selectedIndex = num;
  for (Object* item : Content->Children())
    item->Child(kMark).SetActive(item->SiblingIndex() == num);
  PaintBtn->interactable = true;
}

void GarageMaanager::OnPaintBtnClick() {
  const int price = cars.at(currentCar).paintItems.at(selectedIndex).price;
  // A refusal returns before anything has changed, so the panel and the choice stay for another
  // try.
  if (price >= Level().totalMoney) return Refs().InsufitientMoneyGlobal->SetActive(true);
  ApplyLook(currentCar, selectedIndex);
  spraySound->Play();
  Level().totalMoney -= price;
  RemovePolice(currentCar);
  OnCancleBtnClick();
  events::Send("GP_Garage_PaintJob_done");
}

void GarageMaanager::RemovePolice(int car) {
  const bool isRobberyCar = Level().IsGetawayCar(car);
  // The quest step counts only for the getaway car, while EndGetaway is called for either and told
  // which it was.
  if (isRobberyCar) QuestsManager::Instance()->CheckSpecificTaskQuest(tasks::kGetawayCarRepainted);
  Level().EndGetaway(isRobberyCar);
}

void GarageMaanager::OnCancleBtnClick() {
  // Both buttons go dead at once, so a second tap can neither pay again nor start a second
  // roll-out.
  PaintBtn->interactable = false;
  CancleBtnBtn->interactable = false;
  StartRoutine(CancleBtnEffect());
}

Routine GarageMaanager::CancleBtnEffect() {
  constexpr float kPanelLeavesIn = 0.4f;
  constexpr float kBeat = 0.5f;
  // The minimap stays hidden during the roll-out; ShowVisit brings it back at the end.
  GarageUi->ScaleDown(false);
  co_await Seconds(kPanelLeavesIn);
  GarageUi->Owner().SetActive(false);
  co_await Seconds(kBeat);

  Level().UpdateMoney();
  StartRoutine(OpenGarageDoor());
  Roll(DrivenCar(), dummyCarPosition, kRollOutSeconds);
  // The three waits add up to the 8 s of the roll: the view changes back after 2 s, the gate is
  // toggled again after 4 s, and the car is handed over after 8 s. If one share changes, another
  // has to make up for it.
  co_await Seconds(kRollOutSeconds / 4);
  WatchFromGarage(false);
  co_await Seconds(kRollOutSeconds / 4);
  StartRoutine(OpenGarageDoor());
  co_await Seconds(kRollOutSeconds / 2);

  // The tween has to end before physics takes the body back, or both would move the car.
  StopTweens(DrivenCar());
  DrivenCar().Get<Rigidbody>().SetKinematic(false);
  DrivenCar().Get<CarStarter>().StartCar();
  ShowVisit(false);
  moneyForGarage->SetActive(false);
  // Cleared last, so that the gate zones ignore the car while it rolls out.
  isCarInGarage = false;
}

void OpenDoorForSafePlace::Move(std::string_view state) {
  constexpr float kTravelSeconds = 0.8f;
  Owner().Get<Animator>().Play(state, kTravelSeconds);
  // Entering and leaving both come through here, so either shuts the paint garage's gate if it is
  // open.
  Refs().garageMaanager->CloseDoor();
}

}  // namespace morvane
