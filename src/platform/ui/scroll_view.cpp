/*
 * Scrolls a content rectangle inside a view, and lays out children in a grid. Touch motion and
 * wheel speed are gathered as they arrive and applied once after the frame. Moves of the content
 * go through Scroll, which keeps them within its edges.
 */
#include "platform/ui/scroll_view.h"

#include "platform/scene/clock.h"
#include "platform/ui/ui_rect.h"

namespace morvane {

Box2 ScrollView::ViewBox() const {
  return Owner().Get<UiRect>().LocalBox();
}

Box2 ScrollView::ContentBox() const {
  // Rows may have been added in this frame.
  if (auto* grid = content->Owner().Find<Grid>(); grid && grid->IsEnabled()) grid->Arrange();
  return content->PoseWithin(ViewBox()) * content->LocalBox();
}

// The order of the limits matters when the content is smaller than the view and they contradict
// each other: the outer one wins, which pins it left and top. An axis that is switched off is
// multiplied by 0.
void ScrollView::Scroll(Vec2 by) {
  const Box2 view = ViewBox();
  const Box2 box = ContentBox();
  by.x = std::min(std::max(by.x, view.max.x - box.max.x), view.min.x - box.min.x);
  by.y = std::max(std::min(by.y, view.min.y - box.min.y), view.max.y - box.max.y);
  Object& moved = content->Owner();
  moved.SetLocalPosition(moved.LocalPosition() + Vec3(by * Vec2(horizontal, vertical), 0));
}

void ScrollView::SetVerticalPosition(float position) {
  velocity_ = {};
  Scroll({0, ViewBox().At({0, position}).y - ContentBox().At({0, position}).y});
}

void ScrollView::Reveal(const UiRect& inner) {
  velocity_ = {};
  // Settles the content within its limits first, so that the boxes below are measured where it
  // will really be.
  Scroll({});
  const UiRect& rect = Owner().Get<UiRect>();
  const Transform2 pose = rect.PoseOnScreen();
  const Box2 view = rect.LocalBox();
  const Box2 box = inner.BoxOnScreen();
  Scroll(glm::max(view.min - pose.Undo(box.min), 0.0f) +
         glm::min(view.max - pose.Undo(box.max), 0.0f));
}

void ScrollView::OnTouchMove(const Touch& touch) {
  dragged_ += touch.motion;
}

void ScrollView::OnWheel(float notches) {
  constexpr float kSpeedPerNotch = 500;
  velocity_ += notches * kSpeedPerNotch * (vertical ? Vec2(0, -1) : Vec2(1, 0));
}

void ScrollView::OnAfterFrame() {
  constexpr float kFollowRate = 25;
  constexpr float kFriction = 5;
  const float seconds = Clock::Get().RealDelta();
  const Vec2 dragged = std::exchange(dragged_, {});
  // The speed follows the finger while held, ready for the fling on release. Without elapsed time
  // it cannot be computed, but the drag is still applied.
  if (IsHeld() && seconds > 0) {
    velocity_ = glm::mix(velocity_, dragged / seconds, EaseShare(kFollowRate, seconds));
    Scroll(dragged);
  } else {
    velocity_ *= 1 - EaseShare(kFriction, seconds);
    Scroll(dragged + velocity_ * seconds);
  }
  if (thumb) PlaceThumb();
}

void ScrollView::PlaceThumb() const {
  const int axis = vertical ? 1 : 0;
  const Box2 view = ViewBox();
  const Box2 box = ContentBox();
  const bool overflows = box.Size()[axis] > view.Size()[axis];
  thumb->Owner().Parent()->Get<UiRect>().alpha = overflows ? 1 : 0;
  if (!overflows) return;
  // A view from 0 to 100 over content from -200 to 100 gives anchors 2/3 and 1: the top third.
  thumb->anchorMin[axis] = (view.min - box.min)[axis] / box.Size()[axis];
  thumb->anchorMax[axis] = (view.max - box.min)[axis] / box.Size()[axis];
}

void Grid::Arrange() {
  std::vector<Object*> shown = Owner().Children();
  std::erase_if(shown, [](const Object* child) { return !child->IsActive(); });
  const int count = static_cast<int>(shown.size());
  const int columns = cells.columns > 0 ? cells.columns : std::max(count, 1);

  UiRect& rect = Owner().Get<UiRect>();
  // A row of n pitches holds one gap too many, which is taken off here. Width 310, margin 10, gap
  // 10 and 3 columns give a pitch of 100 and cells of 90.
  const Vec2 slack = 2 * cells.margin - cells.gap;
  Vec2 pitch = cells.size + cells.gap;
  if (cells.size.x == 0) pitch.x = (rect.LocalBox().Size().x - slack.x) / columns;

  for (int index = 0; index < count; ++index) {
    const Vec2 corner = cells.margin + pitch * Vec2(index % columns, index / columns);
    shown[index]->Get<UiRect>().SetLayout(
        At(anchor::kTopLeft, corner * Vec2(1, -1), pitch - cells.gap));
  }
  // The rows are rounded up: 7 children in 3 columns need 3.
  const Vec2 needed = pitch * Vec2(columns, (count + columns - 1) / columns) + slack;
  if (cells.columns > 0) {
    rect.size.y = needed.y;
  } else {
    rect.size.x = needed.x;
  }
}

}  // namespace morvane
