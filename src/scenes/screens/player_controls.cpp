/*
 * Creates the on-foot controls and ties them to the player's rig. Looking, using and firing run
 * through events, while ControlLink carries the joystick's value to the walker and matches the use
 * button to the aim as long as the controls are active.
 */
#include "scenes/screens/player_controls.h"

#include "core/effects/relays.h"
#include "platform/kits/first_person/first_person_player.h"
#include "platform/kits/first_person/look.h"
#include "platform/kits/first_person/use_ray.h"
#include "platform/kits/first_person/walker.h"
#include "platform/kits/first_person/weapons.h"
#include "platform/scene/object.h"

namespace morvane {
namespace {

/// Passes on the joystick, and keeps the use button true to the aim.
class ControlLink : public Component {
 public:
  ControlLink(const OnFootControls& controls, const PlayerRig& rig)
      : joystick_(controls.joystick),
        use_(controls.use),
        walker_(rig.walker),
        useRay_(rig.useRay) {}

  void OnFixedStep() override { walker_->move = joystick_->Value(); }

  void OnFrame() override {
    const std::string_view picture = useRay_->Picture();
    use_->Owner().SetActive(!picture.empty());
    // Stores the new picture and compares the old one, so the image is looked up by name just when
    // the aim changes. shown_ is a view and owns no text: what UseRay returns must stay valid
    // until the next frame's comparison.
    if (std::exchange(shown_, picture) == picture) return;
    use_->Owner().Child(0).Get<UiImage>().picture =
        Picture::Named(picture.empty() ? kHandPicture : picture);
  }

  // The walker keeps the last move it was given, so without this he would walk on after the
  // controls are hidden with the joystick pushed.
  void OnDisable() override {
    if (walker_) walker_->move = {};
  }

 private:
  Handle<Joystick> joystick_;
  Handle<Button> use_;
  Handle<Walker> walker_;
  Handle<UseRay> useRay_;
  std::string_view shown_;
};

class PainTint : public Component {
 public:
  explicit PainTint(FirstPersonPlayer& player) : player_(player) {}

  void OnFrame() override {
    UiImage& image = Owner().Get<UiImage>();
    image.color.a = player_->Pain();
    // At zero pain the image is switched off, which spares drawing a transparent picture over the
    // whole screen.
    image.SetEnabled(image.color.a > 0 && player_->IsRunning());
  }

 private:
  Handle<FirstPersonPlayer> player_;
};

}  // namespace

OnFootControls AddOnFootControls(Object& parent, const PlayerRig& rig) {
  UiImage& pain = AddPicture(parent, "pain", Fill());
  pain.keepsAspect = false;
  pain.Owner().Add<PainTint>(rig.player);
  UiImage& crosshair =
      AddImage(parent, "crossHair", Centered({28, 28}), Picture::Named("crosshair"));

  Object& root = AddRect(parent, "playerControles");
  AddLookPad(root).turned.Add(rig.look, [&look = rig.look](Vec2 degrees) { look.Turn(degrees); });
  Object& fireGroup = AddRect(root, "actionBtn");
  fireGroup.SetActive(false);
  // The initializers run in the order written, which is also the order in which the objects are
  // added. They must follow the order of the struct's members.
  const OnFootControls controls{
      .root = root,
      .joystick = AddJoystick(root, "joyStic"),
      .run = AddActionButton(root, "runBtn", {-86, 270}, 92,
                             {.icon = "run", .role = style::kNavigate, .keys = {Key::Shift}}),
      .use = AddActionButton(root, "PickUpBtn", {-222, 204}, 108,
                             {.icon = kHandPicture,
                              .role = style::kGo,
                              .keys = {Key::E},
                              .onClick = Call(rig.useRay, &UseRay::Use)}),
      .fire =
          AddActionButton(fireGroup, "fIREbTN", {-88, 124}, 136,
                          {.icon = "fist", .role = style::kActive, .keys = {Key::F, Key::Click}}),
      .fireGroup = fireGroup,
      .crosshair = crosshair};
  controls.run.takesHeldKeys = true;
  controls.run.Owner().Add<RunBtnManager>(rig.body);
  // Bound to the press and not to the click, so the shot does not wait for the release.
  controls.fire.pressed.Add(Call(rig.weapons, &WeaponHolder::Fire));
  // Comes last because it takes its handles from the finished controls. It sits on the root, so
  // hiding the root also stops the walker.
  root.Add<ControlLink>(controls, rig);
  return controls;
}

}  // namespace morvane
