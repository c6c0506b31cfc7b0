/*
 * Builds the bank robbery dialog and the tool that unfolds it. AddBlueprint draws the bank's rooms
 * on a sheet of paper, then reads the steps from a data file and lays their marks on that same
 * paper. Rooms and marks both go through OnPaper, which keeps them to one scale. The viewer on the
 * dialog's root holds the steps, the map picture and the text, and the buttons call it. The bank,
 * the fire button and the bank map tool must exist already, as they are looked up and used at
 * once.
 */
#include <fmt/core.h>

#include "loot/devices.h"
#include "opponents/heist/bank_map.h"
#include "platform/kits/first_person/weapons.h"
#include "platform/render/room.h"
#include "platform/storage/data_file.h"
#include "scenes/city/city.h"
#include "scenes/city/heist/heists.h"
#include "scenes/screens/kit.h"

namespace morvane {
namespace {

using namespace anchor;

constexpr Color kPaper = Rgb(0x2C62B0);
constexpr Color kLine = Rgb(0xDCEBFF);
constexpr float kUnitsPerMetre = 14;
/// The point of the bank's plan that lies in the middle of the paper.
constexpr Vec2 kMiddle{17, 5.5f};

// The point is scaled here, but the size is taken in paper units. The point (20, 7.5) lies 3 and 2
// from the middle and so comes out 42 and 28 units off centre.
Layout OnPaper(Vec2 point, Vec2 size) {
  return Centered(size, (point - kMiddle) * kUnitsPerMetre);
}

Object& AddPlan(Object& parent, const Building& bank) {
  constexpr Plate kRoom{.face = {Rgb(0x3A74C4)}, .outline = 2, .ink = kLine};
  constexpr TextStyle kRoomName{.font = "body", .size = 17, .color = kLine, .wraps = true};
  Object& paper =
      AddPlate(parent, "plan", At(kLeft, {28, -14}, {580, 470}), style::Tile({kPaper})).Owner();
  for (const Handle<Room> room : bank.rooms) {
    // OnPaper leaves sizes alone, so the room's size is scaled here: 5 metres become 70 units.
    const Layout place =
        OnPaper(OnPlan(room->bounds.Center()), OnPlan(room->bounds.Size()) * kUnitsPerMetre);
    Object& outline = AddPlate(paper, "room", place, kRoom).Owner();
    AddLabel(outline, room->Owner().Name(), Fill(4), kRoomName);
  }
  return paper;
}

BankAnimatedOptions AddStep(Object& paper, const DataNode& entry, int number) {
  constexpr Vec2 kMarkSize{62, 62};
  entry.AllowOnly({"icon", "marks", "info"});
  BankAnimatedOptions step{
      .info = fmt::format("Step {}\n\n{}", number, entry["info"].As<std::string>())};
  for (const Vec2& point : entry["marks"].As<std::vector<Vec2>>()) {
    UiImage& mark = AddPlate(paper, "mark", OnPaper(point, kMarkSize),
                             {.face = {kWhite}, .radius = Plate::kRound});
    AddPicture(mark.Owner(), entry["icon"].As<std::string>(), Fill(9));
    step.images.push_back(mark);
  }
  // A step without marks has no picture of its own on the plan and uses the map location instead.
  step.useMapLocation = step.images.empty();
  return step;
}

}  // namespace

void AddBlueprint(const City& city) {
  const Sheet sheet = AddDialog(city.panels, "bankMap", "Bank Robbery", {940, 560});
  auto& viewer = sheet.root.Add<BnakMap>();
  viewer.color = style::kGold;
  Object& paper = AddPlan(sheet.body, city.buildings.at("bank"));
  for (const DataNode& entry : DataNode::Load("heist/blueprint.json").Items()) {
    // The size is read before the push, so the first step gets number 1.
    viewer.Steps.push_back(AddStep(paper, entry, static_cast<int>(viewer.Steps.size()) + 1));
  }
  viewer.mapIcon = AddPicture(paper, "map", At(kBottom, {0, 12}, {120, 120})).Owner();
  viewer.infoText =
      AddLabel(sheet.body, "", At(kTopRight, {-28, -64}, {284, 360}), style::kBody.Aligned(kTop));
  AddButton(sheet.body, "blueprintPrevious", At(kBottomRight, {-178, 32}, {134, 76}),
            {.icon = "arrow_left",
             .role = style::kNavigate,
             .keys = {Key::A, Key::Left},
             .onClick = Call(viewer, &BnakMap::PreviousBtnclick)});
  AddButton(sheet.body, "blueprintNext", At(kBottomRight, {-28, 32}, {134, 76}),
            {.icon = "arrow_right",
             .role = style::kNavigate,
             .keys = {Key::D, Key::Right},
             .onClick = Call(viewer, &BnakMap::nextBtnclick)});
  AddCloseButton(sheet, "blueprintClose", Call(viewer, &BnakMap::closeBtnClick));

  auto& opener = city.refs.playerWeapon->Find(tools::kBankMap)->Owner().Add<BlueprintOpener>();
  opener.blueprint = sheet.root;
  city.refs.fIREbTN->Get<Button>().pressed.Add(Call(opener, &BlueprintOpener::Unfold));
}

}  // namespace morvane
