#include "scenes/screens/pointer.h"

#include "platform/ui/ui_text.h"
#include "scenes/screens/kit.h"
#include "support/ui_test.h"

namespace morvane {
namespace {

using namespace anchor;

class PointerTest : public UiTest {
 protected:
  /// Shows the pointer and lets it settle; then where its caption stands.
  Box2 SettledCaption(Pointer& pointer) {
    pointer.Owner().SetActive(true);
    RunFrames(2);
    return pointer.caption->Owner().Parent()->Get<UiRect>().BoxOnScreen();
  }
};

bool Overlaps(const Box2& one, const Box2& other) {
  const Vec2 shared = one.Overlap(other).Size();
  return shared.x > 0 && shared.y > 0;
}

TEST_F(PointerTest, ItsCaptionStandsWhereItHidesNeitherItsControlNorAnother) {
  // Low on the screen, so that by default the caption would stand above it, over the other.
  const Button& target = AddButton(canvas, "target", At(kBottom, {0, 100}, {200, 70}), {});
  const Button& other = AddButton(canvas, "other", At(kBottom, {0, 250}, {420, 90}), {});
  Pointer& pointer = AddPointer(canvas, "pointer", {{Pointer::On(target.Owner()), "Press it"}});

  const Box2 caption = SettledCaption(pointer);
  ASSERT_GT(caption.Size().x, 0);
  EXPECT_FALSE(Overlaps(caption, other.Owner().Get<UiRect>().BoxOnScreen()));
  EXPECT_FALSE(Overlaps(caption, target.Owner().Get<UiRect>().BoxOnScreen()));
}

// Right after a purchase the money must be read: what lies hidden under a panel, or is see-through,
// is nothing that the caption would cover.
TEST_F(PointerTest, ItsCaptionLeavesWhatIsSeenFreeRatherThanWhatIsHidden) {
  constexpr TextStyle kText{.size = 40};
  Object& under = canvas;
  AddLabel(under, "hidden under the panel", At(kTopRight, {-20, -180}, {300, 200}), kText);
  Object& panels = CreateCanvas("panels", 1);
  AddRect(panels, "panel").Get<UiRect>().blocksTouches = true;
  Object& faded = AddRect(panels, "faded", At(kTopRight, {-20, -180}, {300, 200}));
  faded.Get<UiRect>().alpha = 0;
  AddLabel(faded, "see-through", Fill(), kText);
  const UiText& money = AddLabel(panels, "7,300", At(kTopRight, {-110, -20}, {160, 50}), kText);
  const Button& close = AddButton(panels, "close", At(kTopRight, {-20, -20}, {70, 70}), {});
  Object& tutorials = CreateCanvas("tutorials", 2);
  Pointer& pointer = AddPointer(tutorials, "pointer", {{Pointer::On(close.Owner()), "Leave"}});

  const Box2 caption = SettledCaption(pointer);
  ASSERT_GT(caption.Size().x, 0);
  EXPECT_FALSE(Overlaps(caption, money.Owner().Get<UiRect>().BoxOnScreen()));
}

}  // namespace
}  // namespace morvane
