/*
 * Checks that a timeline moves actors, cuts between camera shots and fires signals as game time
 * passes, and that a video player can run a template containing one. The tests build the scene in
 * code, step the clock and read positions, cameras or a log of calls.
 */
#include "platform/animation/timeline.h"

#include "platform/animation/video_player.h"
#include "platform/render/camera.h"
#include "support/engine_test.h"

namespace morvane {
namespace {

using TimelineTest = EngineTest;

TEST_F(TimelineTest, MovesActorsAndCutsBetweenShotsWhereverItIsSetDown) {
  Object& scene = Create();
  // Turned by 90 degrees, the scene's local z points along world x. The actor's key at z 4
  // therefore lands at x 104, which shows that keys are relative to the timeline's object.
  scene.SetPose({100, 0, 0}, FromYaw(90));
  Object& actor = Create();
  Camera& camera = Create().Add<Camera>();
  Timeline& timeline = scene.Add<Timeline>(3);
  timeline.AddMove(actor, {{.time = 0}, {.time = 1, .position = {0, 0, 4}}});
  // The later shot is added first, so the order of adding must not matter.
  timeline.AddShot(camera, {{.time = 1.5f, .position = {0, 9, 1}, .fieldOfView = 20}});
  timeline.AddShot(camera, {{0, {0, 2, -5}, {}}, {1.5f, {0, 4, -5}, {}}});

  // At 0.75 the actor has gone 3 of its 4 units, and the camera is halfway between heights 2 and
  // 4.
  RunSeconds(0.75f, 0.15f);
  EXPECT_NEAR(actor.Position().x, 103, 0.01f);
  EXPECT_NEAR(camera.Owner().Position().y, 3, 0.01f);
  EXPECT_LT(AngleBetween(camera.Owner().Forward(), scene.Position() - camera.Owner().Position()),
            0.1f);
  // Now at 1.65, past the cut at 1.5: the camera is at height 9 with no blend, and the actor holds
  // its last key.
  RunSeconds(0.9f, 0.15f);
  EXPECT_NEAR(actor.Position().x, 104, 0.01f);
  EXPECT_EQ(camera.Owner().Position().y, 9);
  EXPECT_EQ(camera.fieldOfView, 20);
}

TEST_F(TimelineTest, SignalsFireInOrderOnGameTimeUntilOneStopsIt) {
  Timeline& timeline = Create().Add<Timeline>(1);
  std::string heard;
  timeline.AddSignal(0.5f, [&] { heard += "b"; });
  timeline.AddSignal(0, [&] { heard += "a"; });
  timeline.AddSignal(0.5f, [&] { timeline.Stop(); });
  timeline.AddSignal(0.5f, [&] { heard += "late"; });
  timeline.finished.Add([&] { heard += "end"; });

  // The signal at 0 is due even while time stands; the one at 0.5 has to wait.
  Clock::Get().SetScale(0);
  RunSeconds(2);
  EXPECT_EQ(heard, "a");
  Clock::Get().SetScale(1);
  RunSeconds(2);
  // Starts again from 0, which adds the last "a". Stopping lets neither "late" nor "end" through.
  timeline.Play();
  RunFrames();
  EXPECT_EQ(heard, "aba");
}

TEST_F(TimelineTest, AVideoTakesTheScreenWhileItPlaysAndLeavesNothingBehind) {
  const Camera& playerCamera = Create().Add<Camera>();
  VideoPlayer& video = Create().Add<VideoPlayer>(Template("reel", [](Object& reel) {
    // The higher depth makes this the main camera while the reel plays.
    reel.AddChild("camera").Add<Camera>().depth = 10;
    reel.Add<Timeline>(1);
  }));
  int endings = 0;
  video.endReached.Add([&] { ++endings; });
  // Preparing must not start the reel, even after twice its length.
  video.Prepare();
  RunSeconds(2);
  EXPECT_EQ(Camera::Main(), &playerCamera);

  video.Play();
  RunSeconds(0.5f);
  EXPECT_TRUE(video.IsPlaying());
  EXPECT_NE(Camera::Main(), &playerCamera);
  // Stopping halfway is not counted as an ending, and the next Play runs the full second again.
  video.Stop();
  video.Play();
  RunSeconds(1.1f);
  EXPECT_FALSE(video.IsPlaying());
  EXPECT_EQ(endings, 1);
  EXPECT_EQ(video.Owner().ChildCount(), 0);
}

}  // namespace
}  // namespace morvane
