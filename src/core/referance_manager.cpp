#include "core/referance_manager.h"

namespace morvane {

void ReferanceManager::OnEnable() {
  StartRoutine(ShowEnvironment());
}

Routine ReferanceManager::ShowEnvironment() {
  constexpr float kInterval = 0.1f;
  for (const Handle<Object> model : environmentModels) {
    model->SetActive(true);
    co_await Seconds(kInterval);
  }
}

}  // namespace morvane
