/*
 * Leads into the city scene, either behind a film whose end loadScene waits for or after a
 * ten-second count in loadNext.
 */
#include "core/scene_loaders.h"

#include "core/scene_index.h"
#include "platform/animation/video_player.h"
#include "platform/log.h"
#include "platform/scene/scenes.h"

namespace morvane {

loadScene::loadScene(VideoPlayer& player) : videoPlayer(player) {}

void loadScene::OnEnable() {
  videoPlayer->endReached.Add(*this, [this] { endVideo(); });
}

void loadScene::OnDisable() {
  if (videoPlayer) videoPlayer->endReached.Remove(*this);
}

void loadScene::OnStart() {
  CallLater("load", 1, [this] {
    Scenes::Get().LoadInBackground(kCityScene);
    // A film that ended before this delayed call allowed the change when no load had begun here,
    // so it is allowed again.
    if (hasEnded_) endVideo();
  });
}

void loadScene::endVideo() {
  hasEnded_ = true;
  Scenes::Get().AllowActivation();
}

Routine loadNext::CountAndLoad() {
  constexpr int kSeconds = 10;
  for (int second = 0; second < kSeconds; ++second) {
    Log("skjskjsksj {}", second);
    co_await Seconds(1);
  }
  Scenes::Get().Load(kCityScene);
}

}  // namespace morvane
