/*
 * Shows the driven car's speed and gear, and links four sliders to its driving assists. The panel
 * loads the sliders from the car when it is enabled, and each slider's change is written back to
 * the car and to the labels. Both displays look the car up anew, so they follow a change of car.
 */
#include "vehicles/dashboard.h"

#include <fmt/core.h>

#include "core/level_manager.h"
#include "platform/kits/vehicle/vehicle_controller.h"
#include "platform/scene/clock.h"
#include "platform/ui/slider.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"

namespace morvane {

void CarTelemetry::OnFrame() {
  constexpr float kFullBarKmh = 220;
  constexpr float kBarRate = 5;
  const VehicleController* target = Level().CurrentDrivenCar.OrNull();
  if (!target) return;
  const float kmh = target->Speed() * kKmhPerMetreASecond;
  speedText->text = fmt::format("{:.0f}", std::abs(kmh));
  gearText->text = target->Gear() < 0 ? "R" : std::to_string(target->Gear());
  float& fill = rpmBarFiller->fillAmount;
  // Closes part of the gap each frame: at 110 km/h the target is 0.5, and a 0.02 s frame covers a
  // tenth of the way. The cap of 1 stops a frame longer than 0.2 s from overshooting, and
  // reversing aims at 0.
  fill = glm::mix(fill, std::clamp(kmh / kFullBarKmh, 0.0f, 1.0f),
                  std::min(kBarRate * Clock::Get().Delta(), 1.0f));
}

// Pairs each row with a pointer to the member it controls, so loading, saving and labelling share
// one table.
template <class Visit>
void CarDrivingValues::ForEachRow(Visit visit) const {
  visit(TC, &DrivingAssists::tractionControl);
  visit(BA, &DrivingAssists::brakeAssist);
  visit(SL, &DrivingAssists::steeringLimit);
  visit(SA, &DrivingAssists::tyreFrictionBalance);
}

void CarDrivingValues::OnCreate() {
  ForEachRow([this](const Row& row, Assist assist) {
    row.slider->changed.Add(*this, [this, assist](float value) {
      // The car is looked up when the slider moves, not when the handler is added; on foot only
      // the labels change.
      if (Level().isPlayerInCar) Level().CurrentDrivenCar->assists.*assist = value;
      ShowValues();
    });
  });
}

void CarDrivingValues::OnEnable() {
  if (!Level().isPlayerInCar) return;
  ForEachRow([](const Row& row, Assist assist) {
    row.slider->SetValue(Level().CurrentDrivenCar->assists.*assist);
  });
  ShowValues();
}

void CarDrivingValues::OnFrame() {
  if (!Level().isPlayerInCar) Owner().SetActive(false);
}

void CarDrivingValues::ShowValues() const {
  constexpr float kBothAxles = 200;
  ForEachRow(
      [](const Row& row, Assist) { row.value->text = fmt::format("{:.2f}", row.slider->Value()); });
  // The two shares add up to 200, so a slider at 0.5 reads 100% for each axle and one at 0.75
  // reads 150% front and 50% rear.
  const float front = kBothAxles * SA.slider->Value();
  balanceText->text = fmt::format("Rear: {:.0f}%  Front: {:.0f}%", kBothAxles - front, front);
}

}  // namespace morvane
