/*
 * Checks that the city scene becomes active after a film ends and after a count of ten seconds,
 * using scenes that load nothing.
 */
#include "core/scene_loaders.h"

#include "core/scene_index.h"
#include "platform/animation/video_player.h"
#include "platform/scene/scenes.h"
#include "support/engine_test.h"

namespace morvane {
namespace {

class SceneLoaders : public EngineTest {
 protected:
  SceneLoaders() {
    // Scenes are found by index, so every index up to the city's needs an entry.
    for (int scene = 0; scene <= kCityScene; ++scene) {
      Scenes::Get().Add([](LoadProgress&) { return [] {}; });
    }
  }

  static bool IsInCity() { return Scenes::Get().ActiveIndex() == kCityScene; }
};

TEST_F(SceneLoaders, TheCityFollowsAFilmEvenOneThatEndsBeforeTheLoadBegins) {
  auto& film = Create().Add<VideoPlayer>(Template());
  Create().Add<loadScene>(film);
  film.endReached.Raise();
  EXPECT_TRUE(RunUntil(IsInCity, 1.1f));
}

TEST_F(SceneLoaders, TheCityFollowsACountOfTen) {
  Create().Add<loadNext>();
  // Together the two runs cover 10.1 seconds, just past the count.
  EXPECT_FALSE(RunUntil(IsInCity, 9.9f));
  EXPECT_TRUE(RunUntil(IsInCity, 0.2f));
}

}  // namespace
}  // namespace morvane
