/*
 * Adds the loot controls to the city's HUD: the dressing of the bag button, two drop buttons, the
 * money notice and the progress button. AddLootHud needs the bag button, the player's controls and
 * the StealManager to be there already, and stores most of what it makes in the reference manager
 * for others to update.
 */
#include "core/effects/blinkers.h"
#include "core/effects/tweeners.h"
#include "loot/steal_manager.h"
#include "scenes/city/city.h"
#include "scenes/screens/common_parts.h"
#include "scenes/screens/loot_screens.h"
#include "scenes/screens/motion.h"
#include "scenes/screens/touch_controls.h"

namespace morvane {
namespace {

using namespace anchor;

// Works outwards from inventoryButton, whose parent is the gauge and whose grandparent is the bag,
// so that nesting must hold.
void DressBagButton(const City& city) {
  constexpr float kPopSeconds = 0.8f;
  ReferanceManager& refs = city.refs;
  Object& gauge = *refs.inventoryButton->Parent();
  Object& bag = *gauge.Parent();
  gauge.Get<UiImage>().plate->face = {kWhite};
  gauge.Add<ScaleBtnEffect>().SetEnabled(false);
  refs.inventoryButton->Get<Button>().clicked.Add(
      Call(*refs.stealManager, &StealManager::onInventoryBtnClick));

  UiImage& noBag = AddPicture(bag, "backpack", Fill(26));
  noBag.color.a = 0.3f;
  refs.InventoryBtnFromUi = noBag.Owner();
  refs.InventoryBtnFromUi->SetName("InventoryBtnFromUi");

  Object& tag =
      AddPlate(bag, "litres", CenteredOn(kBottom, {0, -4}, {66, 32}), style::kWell).Owner();
  refs.bagLiterText = AddLabel(tag, "", Fill(), style::Title(22));

  // AddBadge makes a red tag, so its face is recoloured for a gain. HideSelf takes it away 0.8
  // seconds after it is shown.
  Object& pop = AddBadge(bag, "+1");
  pop.SetName("bagFillCountAnim");
  pop.Get<UiImage>().plate->face = style::kGo.face;
  pop.Add<HideSelf>(kPopSeconds);
  pop.SetActive(false);
  refs.bagFillCountAnim = pop;
}

// Both drop buttons get the same spot and the same G key, and start hidden, so whoever shows one
// must keep the other hidden.
Object& AddDropButton(const City& city, std::string name, Action onClick) {
  Object& button = AddActionButton(*city.refs.playerControles, std::move(name), {-344, 262}, 92,
                                   {.icon = "arrow_down",
                                    .caption = "Drop",
                                    .role = style::kStop,
                                    .keys = {Key::G},
                                    .onClick = std::move(onClick)})
                       .Owner();
  button.SetActive(false);
  return button;
}

/// The progress panel takes a while to come, so the button pulses from the tap until the panel
/// hides the controls.
class AwaitsProgress : public Component {
 public:
  void Begin() {
    if (Loot().isShownItemPlaceEmpty) Owner().Get<Pulse>().SetEnabled(true);
  }
  void OnDisable() override {
    if (auto* pulse = Owner().Find<Pulse>()) pulse->SetEnabled(false);
  }
};

}  // namespace

void AddLootHud(const City& city) {
  ReferanceManager& refs = city.refs;
  StealManager& loot = *refs.stealManager;
  DressBagButton(city);
  refs.dropShownItemBtn =
      AddDropButton(city, "dropShownItemBtn", Call(loot, &StealManager::DropItemWithCrowbarbtn));
  city.level.dropBoxBtn =
      AddDropButton(city, "dropBoxBtn", Call(city.level, &LevelManager::BoxDropFromBtn));
  refs.moneyTextAnimation = AddMoneyCount(city.notices, "moneyTextAnimation");

  Object& button = AddButton(*refs.playerControles, "progressBtn",
                             At(kTopLeft, {style::kMargin, -232}, {60, 60}),
                             {.icon = "trophy", .keys = {Key::O}})
                       .Owner();
  button.Add<Pulse>(0.1f, 0.5f).SetEnabled(false);
  auto& awaits = button.Add<AwaitsProgress>();
  // Begin comes first: should ShowProgress hide the controls at once, OnDisable finds the pulse
  // running and stops it. The other way round, the pulse would be switched on after that and go
  // on.
  button.Get<Button>().clicked.Add([&awaits] {
    Level().PlayClick();
    awaits.Begin();
    Loot().ShowProgress();
  });
}

}  // namespace morvane
