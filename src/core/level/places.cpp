#include "core/house_triggers.h"
#include "core/level_manager.h"
#include "core/referance_manager.h"

namespace morvane {

void LevelManager::CreateHouse(PlayerDetectionHouseToggle& go) {
  if (go.houseName.empty()) return;
  CallNewHouseGenrate(go.Owner());
  // Its meshes stream in from disk as they are drawn, so there is nothing to wait for.
  Object& interior = go.interior.Make();
  interior.SetName(go.houseName + "GM");
  houses.at(go.houseNumber) = interior;
  go.isHouseCreated = true;
}

void LevelManager::DeleteHouse(int index, bool& house) {
  if (houses.at(index)) houses[index]->Destroy();
  house = false;
}

void LevelManager::ShowStreetLife(bool isShown) {
  for (const auto* groups : {&Refs().pedastrians, &Refs().TraficCars}) {
    for (const Handle<Object> group : *groups) {
      if (group) group->SetActive(isShown);
    }
  }
}

}  // namespace morvane
