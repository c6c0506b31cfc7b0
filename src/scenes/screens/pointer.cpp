/*
 * Points the player to one control at a time with a ring, a hand and a caption, and can shade the
 * rest of the screen. After each frame it picks the first aim that can be used now, lends its
 * control a key if it has none, and then lays out the parts around it. The choice is made afresh
 * each time, so the pointer follows controls that move, vanish or get covered.
 */
#include "scenes/screens/pointer.h"

#include <fmt/core.h>

#include "platform/ui/ui.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_text.h"
#include "scenes/screens/kit.h"

namespace morvane {
namespace {

using namespace anchor;

constexpr float kRingGap = 9;
constexpr int kShadeCount = 4;

// A box may come in with a negative side, as when the hole reaches past the screen's edge: a hole
// whose lower edge is at -9 gives a bottom shade of height -9, which becomes 0.
void Cover(UiRect& rect, const Box2& box) {
  rect.SetLayout(CenteredOn(kBottomLeft, box.Center(), glm::max(box.Size(), 0.0f)));
}

// With a keyboard and no caption of its own for it, the key's name is appended. That reads the
// control's first key, so LendKeyTo must have run before, or the list could be empty.
std::string Wording(const Pointer::Aim& aim, const Control& control) {
  if (!Input::Get().UsesKeyboard()) return aim.caption;
  if (!aim.keyboardCaption.empty()) return aim.keyboardCaption;
  return fmt::format("{}  <color=#A51C3C>[{}]</color>", aim.caption, KeyName(control.keys.front()));
}

}  // namespace

// The control must exist when this is called. The handle lets the function return null once it is
// gone, and ChooseAim then passes the aim over.
std::function<Control*()> Pointer::On(const Object& control) {
  return [handle = Handle<Control>(control.Get<Control>())] { return handle.OrNull(); };
}

void Pointer::OnAfterFrame() {
  // Unseen, it hides no control from the search.
  UiRect& rect = Owner().Get<UiRect>();
  rect.alpha = 0;
  const Aim* aim = ChooseAim();
  Control* control = aim ? aim->control() : nullptr;
  // Called without a control too, so that a lent key is taken back when there is nothing to point
  // at.
  LendKeyTo(control);
  if (!control) return;

  rect.alpha = 1;
  const Box2 hole = control->Owner().Get<UiRect>().BoxOnScreen().Inset(-kRingGap);
  Surround(hole);
  caption->text = Wording(*aim, *control);
  PlaceCaption(hole, *control);
}

// The order of the aims is their priority. An aim without a condition counts as wanted, and null
// means that none fits at present.
const Pointer::Aim* Pointer::ChooseAim() const {
  for (const Aim& aim : aims_) {
    const Control* control = aim.control();
    if (!control || !control->IsUsable() || (aim.when && !aim.when())) continue;
    if (Ui::Get().ExposedPoint(*control)) return &aim;
  }
  return nullptr;
}

void Pointer::Surround(const Box2& hole) const {
  const Vec2 screen = Ui::Get().ScreenBox().max;
  // The lower and upper shades span the full width, the other two just the height of the hole. So
  // they never overlap, which would show as darker patches, and the hole stays open to touches.
  const Box2 around[kShadeCount] = {{{0, 0}, {screen.x, hole.min.y}},
                                    {{0, hole.max.y}, screen},
                                    {{0, hole.min.y}, {hole.min.x, hole.max.y}},
                                    {{hole.max.x, hole.min.y}, {screen.x, hole.max.y}}};
  for (int side = 0; side < kShadeCount; ++side) {
    Cover(shades->Child(side).Get<UiRect>(), around[side]);
  }
  // The shades block touches as well as darken, so while they show, the player can reach no more
  // than the hole.
  shades->SetActive(insists && insists());
  Cover(*ring, hole);
}

bool IsWithin(const Object& object, const Object& ancestor) {
  for (const Object* above = &object; above; above = above->Parent()) {
    if (above == &ancestor) return true;
  }
  return false;
}

// Boxes that do not meet can overlap with two negative sides, and -3 times -4 would count as an
// area of 12. Clamping first makes it 0.
float Area(const Box2& box) {
  const Vec2 size = glm::max(box.Size(), 0.0f);
  return size.x * size.y;
}

// One transparent ancestor is enough, but a half-faded one is not: its text still counts as
// visible.
bool IsSeeThrough(const Object& object) {
  for (const Object* above = &object; above; above = above->Parent()) {
    const UiRect* rect = above->Find<UiRect>();
    if (rect && rect->alpha <= 0) return true;
  }
  return false;
}

/// Whether a panel of a canvas that is drawn over the text's own hides its middle.
bool IsUnderPanel(const UiText& text) {
  const UiRect* over = Ui::Get().RectAt(text.Owner().Get<UiRect>().BoxOnScreen().Center());
  const Canvas* its = over ? over->Owner().FindInParents<Canvas>() : nullptr;
  const Canvas* own = text.Owner().FindInParents<Canvas>();
  // Within one canvas the answer is no, whatever lies on top there.
  return its && own && its->Order() > own->Order();
}

/// Where the other controls and texts are, which the hand and the caption had better leave free.
/// A control as large as a good part of the screen, such as the pad that turns the view, is no
/// such thing, and nor is a text that the player cannot see.
std::vector<Box2> Obstacles(const Object& pointer, const Control& target) {
  constexpr float kLargestShare = 0.2f;
  const float largest = kLargestShare * Area(Ui::Get().ScreenBox());
  std::vector<Box2> boxes;
  // The target's own label would otherwise count as an obstacle, and so would the caption itself,
  // which would push itself from side to side on successive frames.
  const auto isOwn = [&](const Object& object) {
    return IsWithin(object, pointer) || IsWithin(object, target.Owner());
  };
  for (const Canvas* canvas : Ui::Get().Canvases()) {
    for (const Control* control : canvas->Owner().AllInChildren<Control>()) {
      const Box2 box = control->Owner().Get<UiRect>().BoxOnScreen();
      if (isOwn(control->Owner()) || Area(box) > largest) continue;
      if (control->IsUsable() && Ui::Get().ExposedPoint(*control)) boxes.push_back(box);
    }
    for (const UiText* text : canvas->Owner().AllInChildren<UiText>()) {
      if (isOwn(text->Owner()) || text->text.empty() || !text->Owner().IsActiveInWorld() ||
          IsSeeThrough(text->Owner()) || IsUnderPanel(*text))
        continue;
      boxes.push_back(text->Owner().Get<UiRect>().BoxOnScreen());
    }
  }
  return boxes;
}

// The hand and the caption stand on the side of the control where they cover least of what else is
// on the screen; of equals, on the side that faces the middle of the screen.
void Pointer::PlaceCaption(const Box2& hole, const Control& target) const {
  constexpr Vec2 kPadding{48, 30};
  constexpr float kHandLength = 92;
  constexpr float kHandOverlap = 12;
  constexpr float kHandWidth = 70;
  const Box2 screen = Ui::Get().ScreenBox();
  // Measured after the wording is set, so the card fits the present text.
  const Vec2 size = caption->Extent() + kPadding;
  // The limit for the card's centre: half its size plus the screen margin, so that the clamped
  // card stays inside.
  const Vec2 margin = size / 2.0f + style::kMargin;
  const std::vector<Box2> obstacles = Obstacles(Owner(), target);

  struct Side {
    /// From the hand towards the control.
    Vec2 pointing;
    float turn;
  };
  // A target in the lower half is first tried from above, one in the upper half from below.
  const bool isLow = hole.Center().y < screen.Center().y;
  const Side fromAbove{{0, -1}, 180};
  const Side fromBelow{{0, 1}, 0};
  const Side sides[] = {
      isLow ? fromAbove : fromBelow, isLow ? fromBelow : fromAbove, {{-1, 0}, 90}, {{1, 0}, -90}};

  float leastCovered = kInfinity;
  for (const Side& side : sides) {
    // The middle of the side where the hand stands: pointing down, it is the middle of the hole's
    // top edge.
    const Vec2 edge = hole.At(anchor::kCenter - side.pointing / 2.0f);
    const Vec2 along = glm::abs(side.pointing);
    // The card's centre lies beyond the hand by half the card's extent in that direction. Above
    // the control, a card 60 high is centred 92 + 30 = 122 over the edge.
    const Vec2 wanted = edge - side.pointing * (kHandLength + glm::dot(along, size) / 2);
    const Box2 card = Box2::Around(glm::clamp(wanted, margin, screen.max - margin), size);
    // The hand's box is 70 by 92 when it points up or down, and 92 by 70 when it points sideways.
    const Box2 handBox = Box2::Around(edge - side.pointing * (kHandLength / 2),
                                      glm::mix(Vec2(kHandWidth), Vec2(kHandLength), along));
    // Covering the control itself, or leaving the screen, is worst of all.
    float covered = 4 * Area(card.Overlap(hole)) + Area(handBox) - Area(handBox.Overlap(screen));
    for (const Box2& box : obstacles)
      covered += Area(card.Overlap(box)) + Area(handBox.Overlap(box));
    // On a tie the earlier side stays, so the order of the sides matters. The first is always
    // applied, as the least starts at infinity.
    if (covered >= leastCovered) continue;
    leastCovered = covered;
    hand->SetLocalPosition({edge + side.pointing * kHandOverlap, 0});
    hand->SetLocalEuler({0, 0, side.turn});
    Cover(caption->Owner().Parent()->Get<UiRect>(), card);
  }
}

// Lets a control without keys be used with Enter while it is pointed at. Just such controls become
// the borrower, so clearing the list gives back exactly what it had before.
void Pointer::LendKeyTo(Control* control) {
  if (borrower_.OrNull() == control) return;
  if (borrower_) borrower_->keys.clear();
  borrower_ = control && control->keys.empty() ? control : nullptr;
  if (borrower_) borrower_->keys = {Key::Enter};
}

// The pointer starts inactive, and the caller has to activate it. Surround finds the shades by
// their index, so they must stay the first children of their parent. They are added before the
// ring, the hand and the caption, which are to lie over them.
Pointer& AddPointer(Object& parent, std::string name, std::vector<Pointer::Aim> aims) {
  constexpr Plate kRing{.radius = 14, .outline = 6, .ink = style::kGold};
  Object& root = AddRect(parent, std::move(name));
  root.SetActive(false);
  root.Get<UiRect>().alpha = 0;
  auto& pointer = root.Add<Pointer>(std::move(aims));

  pointer.shades = AddRect(root, "shades");
  for (int side = 0; side < kShadeCount; ++side) {
    AddPlate(*pointer.shades, "shade", Fill(), {.face = {{Vec3(style::kInk), 0.5f}}})
        .Owner()
        .Get<UiRect>()
        .blocksTouches = true;
  }
  Object& ring = AddPlate(root, "ring", Fill(), kRing).Owner();
  ring.Add<Pulse>(0.05f, 0.9f);
  pointer.ring = ring.Get<UiRect>();
  pointer.hand = AddPointingHand(root, "hand", kBottomLeft);
  pointer.hand->SetActive(true);
  Object& card = AddPlate(root, "caption", Fill(), style::kSelectedCard).Owner();
  pointer.caption =
      AddLabel(card, "", Centered({900, 40}, {0, 3}), style::CardTitle(28).Aligned(kCenter));
  return pointer;
}

}  // namespace morvane
