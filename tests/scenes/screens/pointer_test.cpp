#include "scenes/screens/pointer.h"

#include "platform/ui/ui_text.h"
#include "scenes/screens/kit.h"
#include "support/ui_test.h"

namespace morvane {
namespace {

using namespace anchor;

using PointerTest = UiTest;

bool Overlaps(const Box2& one, const Box2& other) {
  const Vec2 shared = one.Overlap(other).Size();
  return shared.x > 0 && shared.y > 0;
}

TEST_F(PointerTest, ItsCaptionStandsWhereItHidesNeitherItsControlNorAnother) {
  // Low on the screen, so that by default the caption would stand above it, over the other.
  const Button& target = AddButton(canvas, "target", At(kBottom, {0, 100}, {200, 70}), {});
  const Button& other = AddButton(canvas, "other", At(kBottom, {0, 250}, {420, 90}), {});
  Pointer& pointer = AddPointer(canvas, "pointer", {{Pointer::On(target.Owner()), "Press it"}});
  pointer.Owner().SetActive(true);
  RunFrames(2);

  const Box2 caption = pointer.caption->Owner().Parent()->Get<UiRect>().BoxOnScreen();
  ASSERT_GT(caption.Size().x, 0);
  EXPECT_FALSE(Overlaps(caption, other.Owner().Get<UiRect>().BoxOnScreen()));
  EXPECT_FALSE(Overlaps(caption, target.Owner().Get<UiRect>().BoxOnScreen()));
}

}  // namespace
}  // namespace morvane
