/*
 * Drives a background load frame by frame, and permits the change of scene only once progress has
 * passed 0.3.
 */
#include "core/scene_loading.h"

#include "platform/scene/scenes.h"
#include "platform/ui/ui_image.h"

namespace morvane {

Routine LoadSceneBehindBar(int scene, Handle<UiImage> bar) {
  constexpr float kLeastShown = 0.1f;
  constexpr float kEnoughToActivate = 0.3f;
  co_await Seconds(0.5f);
  Scenes& scenes = Scenes::Get();
  scenes.LoadInBackground(scene);
  while (scenes.IsLoading()) {
    // At progress 0 the bar already shows 0.1.
    bar->fillAmount = std::max(scenes.Progress(), kLeastShown);
    co_await NextFrame();
    if (scenes.Progress() > kEnoughToActivate) scenes.AllowActivation();
  }
}

}  // namespace morvane
