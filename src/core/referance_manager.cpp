/*
 * Staggers the showing of the scenery and switches the player's cars on or off together.
 */
#include "core/referance_manager.h"

namespace morvane {

void ReferanceManager::OnEnable() {
  StartRoutine(ShowEnvironment());
}

void ReferanceManager::ShowCars(bool areShown) const {
  // In the order of CarNumber, since the loop uses one number for both lists.
  const bool isBlownUp[] = {car_1_Blast, car_2_Blast, car_3_Blast};
  for (int number = 0; number < kCarCount; ++number) {
    cars.at(number)->SetActive(areShown && !isBlownUp[number]);
  }
}

Routine ReferanceManager::ShowEnvironment() {
  constexpr float kInterval = 0.1f;
  for (const Handle<Object> model : environmentModels) {
    model->SetActive(true);
    co_await Seconds(kInterval);
  }
}

}  // namespace morvane
