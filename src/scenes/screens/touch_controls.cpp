/*
 * Builds the controls for touch play, on foot and in the car, and shows the matching keys on the
 * joystick. The car's arrows and pedals go through one helper that makes them respond to a key for
 * as long as it is held. Positions are measured from the lower corners of the parent. The caller
 * gets references to the controls and connects them.
 */
#include "scenes/screens/touch_controls.h"

namespace morvane {
namespace {

constexpr float kEdge = 32;
constexpr float kPedalRadius = 32;

// Overwrites the radius in the spec, so arrows and pedals have the same corners.
Button& AddHeldButton(Object& parent, std::string name, const Layout& layout, ButtonSpec spec) {
  spec.radius = kPedalRadius;
  Button& button = AddButton(parent, std::move(name), layout, std::move(spec));
  // Steering and pedals act while the key stays down, and not once per stroke.
  button.takesHeldKeys = true;
  return button;
}

// Takes the spec by reference and lets AddHeldButton copy it, because the role is needed again for
// the grooves.
Button& AddPedal(Object& parent, std::string name, const Layout& layout, std::string label,
                 const ButtonSpec& spec) {
  constexpr float kLabelRoom = 84;
  constexpr float kGroovePitch = 19;
  Button& pedal = AddHeldButton(parent, std::move(name), layout, spec);
  AddLabel(pedal.Owner(), std::move(label), AlongBottom(26, 44, 10), style::Title(36));
  // Cuts grooves from the top down and stops short of the label. The brake, 132 high, has its
  // limit at 48 and gets two, at 26 and 45; the gas, 220 high, has it at 136 and gets six. A pedal
  // of 110 or less gets none.
  for (float gap = 26; gap < layout.size.y - kLabelRoom; gap += kGroovePitch) {
    AddPlate(pedal.Owner(), "groove", AlongTop(gap, 10, 26),
             {.face = {spec.role.lip}, .radius = 5});
  }
  return pedal;
}

}  // namespace

LookPad& AddLookPad(Object& parent) {
  return AddRect(parent, "lookPad").Add<LookPad>();
}

Joystick& AddJoystick(Object& parent, std::string name) {
  constexpr float kSize = 196;
  constexpr float kCapDistance = 70;
  const Plate base = style::Tile({{Vec3(style::kInk), 0.3f}}, Plate::kRound);
  Object& object =
      AddPlate(parent, std::move(name), At(anchor::kBottomLeft, {kEdge, 54}, Vec2(kSize)), base)
          .Owner();
  AddPlate(object, "rim", Fill(3),
           {.radius = Plate::kRound, .outline = 3, .ink = {1, 1, 1, 0.55f}});
  // The caps stand 70 from the centre, between the knob's edge at 44 and the base's edge at 98, so
  // the resting knob does not cover their centres.
  AddKeyCap(object, Key::W, anchor::kCenter, {0, kCapDistance});
  AddKeyCap(object, Key::A, anchor::kCenter, {-kCapDistance, 0});
  AddKeyCap(object, Key::S, anchor::kCenter, {0, -kCapDistance});
  AddKeyCap(object, Key::D, anchor::kCenter, {kCapDistance, 0});

  Object& knob = AddPlate(object, "knob", Centered({88, 88}),
                          style::ButtonPlate(style::kUtility, Plate::kRound))
                     .Owner();
  // The knob's own gradient upside down, which makes the middle look hollow.
  const Gradient dent{style::kUtility.face.bottom, style::kUtility.face.top};
  AddPlate(knob, "dent", Centered({44, 44}, {0, 3}), {.face = dent, .radius = Plate::kRound});

  auto& joystick = object.Add<Joystick>();
  joystick.knob = knob.Get<UiRect>();
  return joystick;
}

// The offset is that of the button's centre from the lower right corner, so a change of size
// leaves it in place. One size serves for both sides, as the button is round.
Button& AddActionButton(Object& parent, std::string name, Vec2 offset, float size,
                        ButtonSpec spec) {
  spec.radius = Plate::kRound;
  return AddButton(parent, std::move(name), CenteredOn(anchor::kBottomRight, offset, Vec2(size)),
                   std::move(spec));
}

CarArrows AddCarArrows(Object& parent) {
  using namespace anchor;
  // The left arrow ends at 32 + 140 = 172 and the right one starts at 196, a gap of 24. The pedals
  // keep the same gap: the gas reaches 28 + 128 = 156 from the right and the brake begins at 180.
  constexpr Vec2 kArrow{140, 140};
  return {
      .left = AddHeldButton(parent, "steerLeft", At(kBottomLeft, {kEdge, kEdge}, kArrow),
                            {.icon = "arrow_left", .keys = {Key::A, Key::Left}}),
      .right = AddHeldButton(parent, "steerRight", At(kBottomLeft, {196, kEdge}, kArrow),
                             {.icon = "arrow_right", .keys = {Key::D, Key::Right}}),
      .brake = AddPedal(parent, "brake", At(kBottomRight, {-180, kEdge}, {152, 132}), "BRAKE",
                        {.role = style::kStop, .keys = {Key::S, Key::Down}}),
      .gas = AddPedal(parent, "gas", At(kBottomRight, {-28, kEdge}, {128, 220}), "GAS",
                      {.role = style::kGo, .keys = {Key::W, Key::Up}}),
  };
}

}  // namespace morvane
