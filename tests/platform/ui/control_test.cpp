/*
 * Checks how buttons, scroll views, sliders and text fields respond to touches, keys, text and the
 * wheel. Buttons made by the fixture write their names into a shared list when clicked. The tests
 * send input at points in canvas units, mostly measured from the middle of a control, and compare
 * the list.
 */
#include "platform/render/window.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/slider.h"
#include "platform/ui/text_field.h"
#include "platform/ui/ui_text.h"
#include "support/ui_test.h"

namespace morvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ControlTest : public UiTest {
 protected:
  Button& AddButton(Object& parent, const std::string& name, const Layout& layout) {
    auto& button = AddRect(parent, name, layout).Add<Button>();
    // The name is captured by value, since the argument may be gone by the time of a click.
    button.clicked.Add([this, name] { clicks.push_back(name); });
    return button;
  }
  std::vector<std::string> TakeClicks() { return std::exchange(clicks, {}); }

  std::vector<std::string> clicks;
};

TEST_F(ControlTest, WhatLiesOnTopTakesTouchesAndKeys) {
  Button& pause = AddButton(canvas, "pause", Centered({100, 100}));
  pause.keys = {Key::Escape};
  // Gives two entries when both the touch and the key get through, so the expectations show which
  // of them did.
  const auto tryBoth = [&] {
    Tap(MiddleOf(pause));
    Press(Key::Escape);
    return TakeClicks();
  };
  AddRect(canvas, "decoration");
  EXPECT_THAT(tryBoth(), ElementsAre("pause", "pause"));

  Object& cover = AddCover();
  EXPECT_THAT(tryBoth(), IsEmpty());

  // Lies in the corner, away from the tap in the middle. The cover swallows the tap and the key
  // reaches this button, hence a single click.
  AddButton(cover, "close", At(anchor::kTopRight, {}, {60, 60})).keys = {Key::Escape};
  // Controls must work while game time stands still, as in a pause.
  Clock::Get().SetScale(0);
  EXPECT_THAT(tryBoth(), ElementsAre("close"));

  // A cover that is fully transparent takes nothing, and its own close button no longer gets the
  // key either.
  cover.Get<UiRect>().alpha = 0;
  EXPECT_THAT(tryBoth(), ElementsAre("pause", "pause"));

  pause.interactable = false;
  EXPECT_THAT(tryBoth(), IsEmpty());

  pause.interactable = true;
  // The number orders the canvases. One below the button's own takes nothing from it, and one
  // above takes both.
  CreateCanvas("beneath", -1).Get<UiRect>().blocksTouches = true;
  EXPECT_THAT(tryBoth(), ElementsAre("pause", "pause"));
  CreateCanvas("above", 1).Get<UiRect>().blocksTouches = true;
  EXPECT_THAT(tryBoth(), IsEmpty());
}

TEST_F(ControlTest, APressThatIsTakenAwayIsReleasedButDoesNotClick) {
  Button& button = AddButton(canvas, "button", Centered({100, 100}));
  int releases = 0;
  button.released.Add([&] { ++releases; });
  const Vec2 middle = MiddleOf(button);
  const std::function<void()> takeAway[] = {
      [&] { Finger(Phase::Up, {10, 10}); },
      [&] { Send(InterruptEvent{}); },
      [&] { button.Owner().SetActive(false); },
      [&] { AddCover(); },
  };
  for (const auto& way : takeAway) {
    // Undoes the way that switches the button off.
    button.Owner().SetActive(true);
    Finger(Phase::Down, middle);
    ASSERT_TRUE(button.IsHeld());
    way();
    RunFrames();
    EXPECT_FALSE(button.IsHeld());
    // The finger comes up over the button, but the press is already lost, so no click may follow.
    Finger(Phase::Up, middle);
  }
  EXPECT_EQ(releases, std::ssize(takeAway));
  EXPECT_THAT(clicks, IsEmpty());
}

TEST_F(ControlTest, AKeyThatIsAlreadyDownHoldsAPedalButClicksNoButton) {
  Object& car = AddRect(canvas, "car");
  Button& gas = AddButton(car, "gas", At(anchor::kLeft, {}, {100, 100}));
  gas.keys = {Key::W};
  // Lets the pedal count a key that went down before the pedal was there.
  gas.takesHeldKeys = true;
  Button& exit = AddButton(car, "exit", At(anchor::kRight, {}, {100, 100}));
  exit.keys = {Key::E};

  car.SetActive(false);
  KeyDown(Key::W);
  KeyDown(Key::E);
  car.SetActive(true);
  // A repeat of a held key is not a new press and must not set off the exit.
  Send(KeyEvent{.key = Key::E, .isRepeat = true});
  EXPECT_TRUE(gas.IsHeld());
  EXPECT_FALSE(exit.IsHeld());
}

TEST_F(ControlTest, AnchorsAndTouchesFollowTheScreen) {
  Button& corner = AddButton(canvas, "corner", At(anchor::kTopRight, {-20, -20}, {100, 50}));
  const struct {
    Size2 screen;
    // The middle lies 20 + 50 units from the right and 20 + 25 from the top, which is (1210, 45)
    // at 1280 by 720. The smaller of the two side ratios sets the scale. At 640 by 480 that is
    // 0.5, so 640 - 35 = 605 and 22.5; at 3360 by 1440 it is 2, so 3360 - 140 = 3220 and 90.
    Vec2 pixel;
  } kCases[] = {{{1280, 720}, {1210, 45}}, {{640, 480}, {605, 22.5}}, {{3360, 1440}, {3220, 90}}};
  for (const auto& [screen, pixel] : kCases) {
    Window::Get().Resize(screen);
    EXPECT_EQ(Ui::Get().ToPixels(MiddleOf(corner)), pixel);
    Send(FingerEvent{Phase::Down, 0, pixel});
    Send(FingerEvent{Phase::Up, 0, pixel});
    EXPECT_THAT(TakeClicks(), ElementsAre("corner"));
  }
}

TEST_F(ControlTest, ATurnedAndScaledButtonIsHitWhereItIsDrawn) {
  Button& button = AddButton(canvas, "button", Centered({100, 20}));
  button.Owner().SetLocalEuler({0, 0, 90});
  button.Owner().SetLocalScale(Vec3(2));
  // Turned and doubled, the button is 40 wide and 200 high. A point 40 to the side is now outside,
  // while one 90 above the middle is inside.
  Tap(MiddleOf(button) + Vec2(40, 0));
  EXPECT_THAT(TakeClicks(), IsEmpty());
  Tap(MiddleOf(button) + Vec2(0, 90));
  EXPECT_THAT(TakeClicks(), ElementsAre("button"));
}

TEST_F(ControlTest, AListScrollsUnderADragAndMasksItsRows) {
  Object& view = AddRect(canvas, "view", Centered({200, 200}));
  view.Get<UiRect>().clipsChildren = true;
  Object& content = AddRect(view, "content", AlongTop(0, 0).PivotAt(anchor::kTop));
  content.Add<Grid>(Grid::Cells{.size = {0, 100}});
  auto& scroll = view.Add<ScrollView>();
  scroll.content = content.Get<UiRect>();
  for (const char* name : {"first", "second", "third", "last"}) AddButton(content, name, {});
  RunFrames();
  // Lies 150 below the top of the view. With rows of 100 that is the second one before any
  // scrolling.
  const Vec2 lower = MiddleOf(view) - Vec2(0, 50);

  // The third row lies here, but below the edge of the view, where it is masked.
  Tap(lower - Vec2(0, 100));
  EXPECT_THAT(TakeClicks(), IsEmpty());

  Finger(Phase::Down, lower);
  Finger(Phase::Move, lower + Vec2(0, 100));
  // Holds the finger still before lifting it. The drag moves the list by 100, bringing the third
  // row under the point, and is not a click itself.
  RunSeconds(1);
  Finger(Phase::Up, lower + Vec2(0, 100));
  Tap(lower);
  EXPECT_THAT(TakeClicks(), ElementsAre("third"));

  // Far more than the list can scroll, so it stops at its end with the last row under the point.
  Send(WheelEvent{Ui::Get().ToPixels(lower), -20});
  RunSeconds(2);
  Tap(lower);
  scroll.SetVerticalPosition(1);
  Tap(lower);
  // Scrolls from the top just far enough to show the third row, which again is 100.
  scroll.Reveal(content.Child(2).Get<UiRect>());
  Tap(lower);
  EXPECT_THAT(TakeClicks(), ElementsAre("last", "second", "third"));
}

TEST_F(ControlTest, ASliderFollowsTheFingerWithinItsRange) {
  auto& slider = AddRect(canvas, "slider", Centered({200, 60})).Add<Slider>();
  slider.max = 8;
  std::vector<float> values;
  slider.changed.Add([&](float value) { values.push_back(value); });
  Finger(Phase::Down, MiddleOf(slider) - Vec2(50, 0));
  Finger(Phase::Move, MiddleOf(slider) + Vec2(500, 200));
  // The press is a quarter of the way along, so 8 / 4 = 2. The move ends far past the right edge
  // and stops at 8, and its height does not matter.
  EXPECT_THAT(values, ElementsAre(2, 8));
}

TEST_F(ControlTest, ATextFieldTakesTheTypingAndLeavesOnlyEnterAndEsc) {
  Button& ok = AddButton(canvas, "ok", At(anchor::kBottom, {}, {100, 60}));
  ok.keys = {Key::O, Key::Enter};
  Object& box = AddRect(canvas, "field", Centered({300, 60}));
  auto& field = box.Add<TextField>(box.Add<UiText>("", TextStyle{.font = "body"}));
  field.maxCharacters = 5;

  // The field keeps this key from the button, which also listens for O.
  Press(Key::O);
  // Six characters for a limit of five, so the last is dropped. Backspace then takes the "o", and
  // of the next text only the "ë" fits. It counts as one character despite its two bytes, and the
  // tag is kept as typed.
  Send(TextEvent{"<b>Zoë"});
  Press(Key::Backspace);
  Send(TextEvent{"ëx"});
  EXPECT_EQ(box.Get<UiText>().PlainText(), "<b>Zë");
  Press(Key::Backspace);
  Press(Key::Enter);
  EXPECT_THAT(clicks, ElementsAre("ok"));

  AddCover();
  // The cover cuts the field off from typing.
  Send(TextEvent{"x"});
  EXPECT_EQ(field.Text(), "<b>Z");
}

}  // namespace
}  // namespace morvane
