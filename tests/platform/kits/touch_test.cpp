/*
 * Sends fingers, keys and mouse moves to a full-size look pad and a stick in its corner, and
 * checks which of them answers. The pad's turns are added up in the fixture, while the stick is
 * asked for its present value.
 */
#include "platform/kits/touch/joystick.h"
#include "platform/kits/touch/look_pad.h"
#include "support/ui_test.h"

namespace morvane {
namespace {

class TouchKitTest : public UiTest {
 protected:
  TouchKitTest() {
    pad.turned.Add([this](Vec2 degrees) { turned += degrees; });
  }

  LookPad& pad = AddRect(canvas, "pad").Add<LookPad>();
  Joystick& stick =
      AddRect(canvas, "stick", At(anchor::kBottomLeft, {}, {200, 200})).Add<Joystick>();
  Vec2 turned;
};

TEST_F(TouchKitTest, OneFingerWalksWhileAnotherLooks) {
  Finger(Phase::Down, MiddleOf(stick), 0);
  Finger(Phase::Down, {800, 400}, 1);
  // Far beyond the stick's rim, so the value must be cut to length 1.
  Finger(Phase::Move, MiddleOf(stick) + Vec2(0, 500), 0);
  Finger(Phase::Move, {900, 350}, 1);
  EXPECT_EQ(stick.Value(), Vec2(0, 1));
  EXPECT_EQ(turned, Vec2(100, -50) * LookPad::kSwipeDegreesPerUnit);

  stick.Reset();
  // The finger is still down, but after a reset its moves no longer count.
  Finger(Phase::Move, MiddleOf(stick) + Vec2(50, 0), 0);
  EXPECT_EQ(stick.Value(), Vec2());
}

TEST_F(TouchKitTest, KeysPushTheStickWithinItsAxesWhileItIsExposed) {
  KeyDown(Key::W);
  KeyDown(Key::Right);
  EXPECT_NEAR(glm::distance(stick.Value(), glm::normalize(Vec2(1, 1))), 0, 1e-5);
  stick.axes = Joystick::Axes::Vertical;
  // The value is 1, not 0.71: the sideways key is dropped before the length is limited.
  EXPECT_EQ(stick.Value(), Vec2(0, 1));

  Object& cover = AddCover();
  RunFrames();
  EXPECT_EQ(stick.Value(), Vec2());
  cover.SetActive(false);
  RunFrames();
  // The key was held all along, so it counts again without a new press.
  EXPECT_EQ(stick.Value(), Vec2(0, 1));
}

TEST_F(TouchKitTest, TheMouseLooksUnlessItIsNeededAsAFinger) {
  // Also checks that the pointer is captured exactly when the mouse turns the view. The frames
  // beforehand let a change of panels or keys take effect.
  const auto mouseLooks = [&] {
    RunFrames(2);
    turned = {};
    Send(MouseLookEvent{{10, 10}});
    EXPECT_EQ(Input::Get().IsPointerCaptured(), turned != Vec2());
    return turned.x > 0 && turned.y < 0;
  };
  EXPECT_TRUE(mouseLooks());

  KeyDown(Key::Control);
  EXPECT_FALSE(mouseLooks());
  KeyUp(Key::Control);

  Object& panel = AddRect(canvas, "panel", Centered({10, 10}));
  panel.Add<FreesPointer>();
  EXPECT_FALSE(mouseLooks());
  panel.SetActive(false);
  EXPECT_TRUE(mouseLooks());

  Tap({800, 400});
  // A tap turns the mouse into a finger until a key is pressed.
  EXPECT_FALSE(mouseLooks());
  Press(Key::W);
  EXPECT_TRUE(mouseLooks());

  AddCover();
  EXPECT_FALSE(mouseLooks());
}

}  // namespace
}  // namespace morvane
