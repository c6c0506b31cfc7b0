/*
 * Sets up the tools in three steps: the arms that hold them, the pictures and bottle count of the
 * fire button, and the bar with its slots. The results go into city.refs and city.level, and the
 * slots call LevelManager::SelectWeapon with the tool's number. The camera, its WeaponHolder, the
 * fire and pick-up buttons and the player's controls must exist before this runs.
 */
#include "scenes/screens/tool_bar.h"

#include "loot/devices.h"
#include "platform/kits/first_person/weapons.h"
#include "platform/render/camera.h"
#include "scenes/city/city.h"
#include "scenes/models/arms.h"
#include "scenes/screens/kit.h"

namespace morvane {
namespace {

using namespace anchor;

// How a slot looks and which key it answers to. The tool it selects is found in kToolSlots at the
// same index.
struct SlotLook {
  const char* name;
  std::string_view icon;
  Key key;
};

/// In the order of kToolSlots.
constexpr SlotLook kSlotLooks[] = {
    {"crowbarSlot", "crowbar", Key::Digit1},
    {"flashlightSlot", "flashlight", Key::Digit2},
    {"knifeSlot", "knife", Key::Digit3},
    {"infraRedSlot", "infrared_gun", Key::Digit4},
    {"screwDriverSlot", "screwdriver", Key::Digit5},
    {"wireCutterSlot", "wire_cutter", Key::Digit6},
    {"hackingDeviceSlot", "hacking_device", Key::Digit7},
    {"bankMapSlot", "blueprint", Key::Digit8},
    {"stunGunSlot", "stun_gun", Key::Digit9},
    {"relayHackSlot", "relay_device", Key::Digit0},
    {"doorKeySlot", "door_card", Key::Z},
    {"acidBottleSlot", "acid_bottle", Key::J},
};
// Catches an entry added to one table alone, but not a different order: the third look, the knife
// on key 3, goes with whatever tool is third in kToolSlots.
static_assert(std::size(kSlotLooks) == std::size(kToolSlots));

/// The arms jab at whatever he uses or strikes while they are shown.
void ShowUse(const ReferanceManager& refs, Animator& arms) {
  // The two buttons serve several pairs of arms, each with its own listener, so those that are not
  // running must ignore the call.
  const auto jab = [&arms] {
    if (arms.IsRunning()) arms.SetTrigger("Attack");
  };
  // Picking up jabs on a completed click, while firing jabs as soon as the button goes down.
  refs.PickUpBtn->Get<Button>().clicked.Add(arms, jab);
  refs.fIREbTN->Get<Button>().pressed.Add(arms, jab);
}

void AddHandModels(const City& city) {
  ReferanceManager& refs = city.refs;
  Object& eye = refs.WeaponCamera->Owner();
  // Adds arms under the weapon camera and dresses them for the given kind. They start inactive,
  // and the handle returned is what lets other code show them.
  const auto add = [&](std::string name, std::string_view kind) {
    Animator& arms = city.armsKit->Dress(eye.AddChild(std::move(name)), kind);
    arms.Owner().SetActive(false);
    ShowUse(refs, arms);
    return Handle<Object>(arms.Owner());
  };
  refs.LazerHands = add("LazerHands", "infraredGun");
  refs.WireCutterInHands = add("WireCutterInHands", "wireCutter");
  refs.screwDriverInHands = add("screwDriverInHands", "screwdriver");
  refs.handsWithHackingDevice = add("handsWithHackingDevice", "hackingDevice");
  refs.handsWithCard = add("handsWithCard", "card");
  refs.relayingHackingPlayerWeapon = add("relayingHackingPlayerWeapon", "relayHacker");
  refs.asidBottlePlayerWeapon = add("asidBottlePlayerWeapon", "acidBottle");
  refs.handsSkin = city.armsKit->skin;
  refs.HandsTextures = city.armsKit->skinTextures;

  // The holder must already be below the camera, for the result is used at once without a test.
  // The same goes for its "flashlight" below.
  WeaponHolder& weapons = *eye.FindInChildren<WeaponHolder>();
  refs.playerWeapon = weapons;
  refs.playerWeaponsParent = weapons.Owner();
  // Of the holder's models, just the flashlight is given the jab here.
  ShowUse(refs, weapons.Owner().FindDescendant("flashlight")->Get<Animator>());
  refs.KnifeInplayerWeapon = weapons.Find(tools::kKnife);
  refs.CrowBarInplayerWeapon = weapons.Find(tools::kCrowbar);
  refs.StunGunInplayerWeapon = weapons.Find(tools::kStunGun);
}

void DressFireButton(const City& city) {
  ReferanceManager& refs = city.refs;
  refs.Hand = Picture::Named("fist");
  refs.FlashLight = Picture::Named("flashlight");
  refs.Knife = Picture::Named("knife");
  refs.CroBar = Picture::Named("crowbar");
  refs.ElectricGun = Picture::Named("stun_gun");
  refs.acidBottle = Picture::Named("acid_bottle");

  // The button's parent is taken as the group, so the count added below is the button's sibling
  // and actionBtn covers both.
  Object& group = *refs.fIREbTN->Parent();
  city.level.actionBtn = group;
  Object& count = AddPlate(group, "bottleCount", CenteredOn(kBottomRight, {-36, 176}, {46, 46}),
                           style::Tile(style::kStop.face, Plate::kRound))
                      .Owner();
  refs.bottleCount = AddLabel(count, "0", Fill({.bottom = 2}), style::Title(26));
  count.SetActive(false);
}

/// It unrolls when it is shown; on the trigger "Hide" it rolls up and says "Closed".
AnimatorGraph ToolBarGraph() {
  // Used both as the clip's length and as the time of its last key, and below for the "Closed"
  // event, so the three stay in step.
  constexpr float kSeconds = 0.15f;
  // Only x shrinks, to a twentieth, so the bar rolls sideways at full height.
  constexpr Vec3 kRolledUp{0.05f, 1, 1};
  const auto scaling = [](Vec3 from, Vec3 to, std::vector<ClipEvent> events) {
    return MakeClip({.seconds = kSeconds,
                     .tracks = {{.scale = {.keys = {{0, from}, {kSeconds, to}}}}},
                     .events = std::move(events)});
  };
  // "Closed" comes at the very end of the closing clip, when the bar is at its narrowest. Sent
  // earlier, it would make the bar vanish halfway, since its listener hides the bar.
  return {.states = {{"Open", scaling(kRolledUp, Vec3(1), {})},
                     {"Close", scaling(Vec3(1), kRolledUp, {{kSeconds, "Closed"}})}},
          .transitions = {{.from = "Open", .to = "Close", .when = {If("Hide")}, .fadeSeconds = 0}}};
}

/// Children: the lock, the icon, the key cap.
void AddSlot(const City& city, Object& row, const SlotLook& look, int tool) {
  Object& slot = AddPlate(row, look.name, Fill(), city.refs.toolsUnselected).Owner();
  // Added before the icon so that the icon lies over the lock's plate and stays visible.
  Object& lock = AddPlate(slot, "lock", Fill(), style::Tile({Rgb(0x2A2066)}, 14)).Owner();
  AddPicture(lock, "lock", CenteredOn(kBottomRight, {-8, 6}, {26, 26}));
  AddPicture(slot, look.icon, Fill({8, 6, 8, 10}));
  AddKeyCap(slot, look.key, kTop, {0, 14}).SetLocalScale(Vec3(0.8f));
  Button& button = slot.Add<Button>();
  // The cap merely shows the key; this is what makes the slot answer to it.
  button.keys = {look.key};
  button.clicked.Add(Call(city.level, &LevelManager::SelectWeapon, tool));
}

void AddToolBar(const City& city) {
  constexpr Grid::Cells kSlots{.size = {58, 62}, .gap = {6, 0}, .columns = 0};
  constexpr float kPadding = 10;
  // Each slot takes its width and a gap, less the gap after the last: 12 * (58 + 6) - 6 = 762.
  // With the padding on both sides the bar is 782 by 82.
  constexpr float kWidth = std::size(kToolSlots) * (kSlots.size.x + kSlots.gap.x) - kSlots.gap.x;
  ReferanceManager& refs = city.refs;
  LevelManager& level = city.level;
  refs.toolsUnselected = style::ButtonPlate(style::kUtility, 14);
  refs.toolsSelected = style::Ringed(style::ButtonPlate(style::kActive, 14));

  // The pivot is on the right edge, so the bar rolls up towards the toolbox button. The bar ends
  // 256 from the screen's right and the button begins at 248, which leaves 8 between them.
  const Layout place = At(kBottomRight, {-256, 12}, Vec2(kWidth, kSlots.size.y) + 2 * kPadding);
  Object& bar =
      AddPlate(*refs.playerControles, "toolBar", place.PivotAt(anchor::kRight), style::kWell)
          .Owner();
  // The bar's plate is a button too, and a press on it goes to AutoHide.
  bar.Add<Button>().pressed.Add(Call(level, &LevelManager::AutoHide));
  Animator& roll = bar.Add<Animator>(ToolBarGraph());
  // The bar is deactivated by its own animation, once it has rolled up.
  roll.On("Closed").Add(Hide(bar));
  bar.SetActive(false);

  Object& row = AddRect(bar, "toolParentObj", Centered({kWidth, kSlots.size.y}));
  row.Add<Grid>(kSlots);
  refs.toolParentObj = row;
  // The index joins the two tables: look and tool must come from the same position.
  for (std::size_t slot = 0; slot < std::size(kToolSlots); ++slot) {
    AddSlot(city, row, kSlotLooks[slot], kToolSlots[slot].tool);
  }

  // Opens the bar, or closes it if the level says that it is open. In spite of its name,
  // HideWeapon belongs to the opening branch, and it is handed the bar's animator after the bar is
  // active again.
  const auto toggle = [&level, &bar, &roll] {
    level.PlayClick();
    if (level.WeaponButtonIspressed) return level.Hide();
    // Hiding it first restarts a bar that is still rolling up.
    bar.SetActive(false);
    bar.SetActive(true);
    level.HideWeapon(roll);
  };
  AddButton(*refs.playerControles, "toolBtn", At(kBottomRight, {-176, 20}, {72, 72}),
            {.icon = "toolbox", .keys = {Key::Tab}, .onClick = toggle});
}

}  // namespace

void AddTools(const City& city) {
  AddHandModels(city);
  DressFireButton(city);
  AddToolBar(city);
}

}  // namespace morvane
