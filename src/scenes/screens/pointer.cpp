#include "scenes/screens/pointer.h"

#include <fmt/core.h>

#include "platform/ui/ui.h"
#include "scenes/screens/kit.h"

namespace morvane {
namespace {

using namespace anchor;

constexpr float kRingGap = 9;
constexpr int kShadeCount = 4;

void Cover(UiRect& rect, const Box2& box) {
  rect.SetLayout(CenteredOn(kBottomLeft, box.Center(), glm::max(box.Size(), 0.0f)));
}

std::string Wording(const Pointer::Aim& aim, const Control& control) {
  if (!Input::Get().UsesKeyboard()) return aim.caption;
  if (!aim.keyboardCaption.empty()) return aim.keyboardCaption;
  return fmt::format("{}  <color=#A51C3C>[{}]</color>", aim.caption, KeyName(control.keys.front()));
}

}  // namespace

std::function<Control*()> Pointer::On(const Object& control) {
  return [handle = Handle<Control>(control.Get<Control>())] { return handle.OrNull(); };
}

void Pointer::OnAfterFrame() {
  // Unseen, it hides no control from the search.
  UiRect& rect = Owner().Get<UiRect>();
  rect.alpha = 0;
  const Aim* aim = ChooseAim();
  Control* control = aim ? aim->control() : nullptr;
  LendKeyTo(control);
  if (!control) return;

  rect.alpha = 1;
  const Box2 hole = control->Owner().Get<UiRect>().BoxOnScreen().Inset(-kRingGap);
  Surround(hole);
  caption->text = Wording(*aim, *control);
  PlaceCaption(hole);
}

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
  const Box2 around[kShadeCount] = {{{0, 0}, {screen.x, hole.min.y}},
                                    {{0, hole.max.y}, screen},
                                    {{0, hole.min.y}, {hole.min.x, hole.max.y}},
                                    {{hole.max.x, hole.min.y}, {screen.x, hole.max.y}}};
  for (int side = 0; side < kShadeCount; ++side) {
    Cover(shades->Child(side).Get<UiRect>(), around[side]);
  }
  shades->SetActive(insists && insists());
  Cover(*ring, hole);
}

// The hand and the caption stand on the side that faces the middle of the screen.
void Pointer::PlaceCaption(const Box2& hole) const {
  constexpr Vec2 kPadding{48, 30};
  constexpr float kHandLength = 92;
  constexpr float kHandOverlap = 12;
  const Box2 screen = Ui::Get().ScreenBox();
  const bool isAbove = hole.Center().y < screen.Center().y;
  const float away = isAbove ? 1 : -1;
  const Vec2 edge = hole.At(isAbove ? kTop : kBottom);
  hand->SetLocalPosition({edge - Vec2(0, away * kHandOverlap), 0});
  hand->SetLocalEuler({0, 0, isAbove ? 180 : 0});

  const Vec2 size = caption->Extent() + kPadding;
  const Vec2 margin = size / 2.0f + style::kMargin;
  const Vec2 wanted = edge + Vec2(0, away * (kHandLength + size.y / 2));
  Cover(caption->Owner().Parent()->Get<UiRect>(),
        Box2::Around(glm::clamp(wanted, margin, screen.max - margin), size));
}

void Pointer::LendKeyTo(Control* control) {
  if (borrower_.OrNull() == control) return;
  if (borrower_) borrower_->keys.clear();
  borrower_ = control && control->keys.empty() ? control : nullptr;
  if (borrower_) borrower_->keys = {Key::Enter};
}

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
