/*
 * Builds the parts of a garage visit and leaves them in the garage's fields, from where they are
 * driven. The wallet and the panel start hidden. The list starts empty, and the template that
 * BuildItem fills is the pattern for its entries.
 */
#include "scenes/screens/garage_panel.h"

#include "scenes/city/city.h"
#include "scenes/screens/kit.h"
#include "vehicles/garage.h"
#include "vehicles/scale_effect.h"

namespace morvane {
namespace {

using namespace anchor;

// The children are, in order, caption, mark, sample and rim. The rim lies 3 units outside the
// sample on each side, with insets of 11 against 14.
void BuildItem(Object& item) {
  MakeRect(item, Centered({}));
  item.Add<UiImage>(style::kCard);
  item.Add<Button>();
  AddLabel(item, "", AlongBottom(12, 32, 8), style::CardTitle(24).Aligned(kCenter));
  // A negative inset sets this frame 4 units outside the card.
  AddPlate(item, "mark", Fill(-4), {.radius = 24, .outline = 7, .ink = style::kGo.face.bottom})
      .Owner()
      .SetActive(false);
  const Layout sample = Fill({14, 14, 14, 48});
  AddPlate(item, "sample", sample, {.face = {kWhite}}).keepsAspect = false;
  AddPlate(item, "rim", Fill({11, 11, 11, 45}), {.radius = 10, .outline = 4, .ink = style::kInk});
}

}  // namespace

void AddGaragePanel(const City& city, GarageMaanager& garage) {
  UiText& money = AddMoneyPlate(city.hud, "moneyForGarage", At(kTopRight, {-24, -24}, {204, 46}));
  city.refs.creditsTxt.push_back(money);
  // The label's parent is the whole plate, so the coin hides along with the number.
  garage.moneyForGarage = money.Owner().Parent();
  garage.moneyForGarage->SetActive(false);

  Object& panel = AddPanel(city.panels, "GarageUi", At(kBottom, {0, 14}, {1020, 208}));
  panel.SetActive(false);
  garage.GarageUi = panel.Add<CoustomScaleEffect>();
  garage.GarageUi->easeType = Ease::OutSine;
  garage.GarageUi->upTime = garage.GarageUi->downTime = 0.3f;

  // No columns means one row that scrolls sideways. The right inset of 246 clears the buttons,
  // which take 18 + 212 = 230.
  garage.Content = AddList(panel, "looks", Fill({16, 14, 246, 20}),
                           {.size = {176, 132}, .gap = {10, 0}, .columns = 0, .margin = 8});
  garage.scrollRect = garage.Content->Parent()->Get<ScrollView>();
  garage.PaintItemPrefab = Template("look", BuildItem);
  garage.PaintBtn = AddButton(panel, "PaintBtn", At(kTopRight, {-18, -16}, {212, 84}),
                              {.label = "Paint",
                               .role = style::kGo,
                               .textSize = 36,
                               .keys = {Key::Enter},
                               .onClick = Call(garage, &GarageMaanager::OnPaintBtnClick)});
  garage.CancleBtnBtn = AddButton(panel, "CancleBtnBtn", At(kBottomRight, {-18, 26}, {212, 64}),
                                  {.label = "Cancel",
                                   .role = style::kStop,
                                   .keys = {Key::Escape},
                                   .onClick = Call(garage, &GarageMaanager::OnCancleBtnClick)});
}

}  // namespace morvane
