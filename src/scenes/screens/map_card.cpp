/*
 * Builds what lies on the full-screen map and stores handles to it in the scene's references.
 * AddMapCard connects the minimap's events to the level, then adds the legend, the zoom button and
 * a card that starts hidden. The card's three bodies share one strip below the picture and the
 * name, and MapInfoParentHolder keeps each of them so that they can be switched and filled later.
 * The map panel and the minimap must exist before AddMapCard runs, as it dereferences both at
 * once.
 */
#include "scenes/screens/map_card.h"

#include "core/layers.h"
#include "platform/kits/minimap/map_item.h"
#include "platform/kits/minimap/minimap.h"
#include "platform/render/camera.h"
#include "scenes/city/city.h"
#include "scenes/screens/kit.h"
#include "vehicles/navigation_manager.h"

namespace morvane {
namespace {

using namespace anchor;

constexpr Vec2 kCardSize{336, 512};
constexpr Vec2 kPictureSize{300, 190};
constexpr int kMostMissingTools = 6;

/// Runs the camera that takes the card's picture only while the card shows.
class PictureSwitch : public Component {
 public:
  explicit PictureSwitch(Object& camera) : camera_(camera) {}

  void OnEnable() override { camera_->SetActive(true); }
  // The camera is an object of its own and not a child of the card, so it may already be gone when
  // the card is disabled, for instance while the scene is torn down.
  void OnDisable() override {
    if (camera_) camera_->SetActive(false);
  }

 private:
  Handle<Object> camera_;
};

// Returns the camera's object, not the picture's. The two are linked by the texture that the
// camera draws into and the picture shows.
Object& AddLivePicture(Object& card) {
  constexpr float kPixelsPerUnit = 2;
  constexpr float kFieldOfView = 36;
  Object& object = World::Get().Create("placeCamera");
  object.SetActive(false);
  auto& camera = object.Add<Camera>();
  // The texture is 600 by 380 pixels for a picture of 300 by 190 units. Both sides use the same
  // factor, so the view is not stretched.
  camera.target =
      Texture::CreateTarget(kPictureSize.x * kPixelsPerUnit, kPictureSize.y * kPixelsPerUnit);
  camera.cullingMask = LayerMask::All().Without({layers::kGun, layers::kMap, layers::kTraffic});
  camera.fieldOfView = kFieldOfView;
  // After the player's cameras, so that the shadows follow this one.
  camera.depth = 10;
  card.Add<PictureSwitch>(object);

  Object& picture =
      AddImage(card, "bodyImage", At(kTop, {0, -18}, kPictureSize), Picture(camera.target)).Owner();
  AddPlate(picture, "rim", Fill(-4), {.radius = 12, .outline = 6, .ink = style::kInk});
  return object;
}

// The strip runs from 272 to 398 below the card's top. The name above it ends at 266, and the
// button below it starts at 512 - 26 - 76 = 410. As the bodies lie on the same spot, two that are
// active together would cover each other.
Object& AddBody(Object& card, std::string name) {
  return AddPlate(card, std::move(name), AlongTop(272, 126, 16), style::kWell).Owner();
}

void AddStockBody(Object& card, MapInfoParentHolder& parts) {
  Object& body = AddBody(card, "mapInfoNormal");
  parts.mapInfoNormal = body;
  AddPicture(body, "money_bag", At(kTopLeft, {14, -10}, {30, 30}));
  AddLabel(body, "Stolen", At(kTopLeft, {52, -10}, {200, 30}), style::kBody.Aligned(kLeft));
  parts.noramlStockBar = AddBar(body, "noramlStockBar", AlongTop(48, 34, 14), style::kActive);
  // The count goes on the parent of the bar's object, beside the bar and not inside it, so its
  // place does not depend on the bar's own rectangle.
  parts.noramlStockCountText =
      AddLabel(*parts.noramlStockBar->Owner().Parent(), "", Fill(), style::Title(23));
  // The words and the time share this one strip, aligned to opposite ends. A long time would run
  // into the words.
  const Layout below = AlongBottom(10, 28, 16);
  parts.normalRestockedText =
      AddLabel(body, "Restocks in", below, style::kBody.Aligned(kLeft)).Owner();
  parts.normalRestockedTimeText =
      AddLabel(body, "", below, style::kBody.Colored(style::kGold).Aligned(anchor::kRight));
}

// Makes the tool slots once, in order, for later code to fill. That code can count on
// kMostMissingTools entries in lockedRequiredTools and no more.
void AddLockedBody(Object& card, MapInfoParentHolder& parts) {
  Object& body = AddBody(card, "mapInfoLocked");
  parts.mapInfoLocked = body;
  AddPicture(body, "lock", At(kTopLeft, {10, -14}, {40, 40}));
  parts.lockedInfoText = AddLabel(body, "", Fill({56, 8, 10, 64}), style::kBody.Aligned(kLeft));
  Object& row = AddRect(body, "lockedReqiuredItemParent", At(kBottom, {0, 12}, {0, 46}));
  // Six cells of 46 with gaps of 2 take 286 units, which fits the body's 336 - 2 * 16 = 304. A
  // seventh would need 334, so raising kMostMissingTools calls for smaller cells.
  row.Add<Grid>(Grid::Cells{.size = {46, 46}, .gap = {2, 0}, .columns = 0});
  for (int count = 0; count < kMostMissingTools; ++count) {
    Object& slot =
        AddPlate(row, "tool", Centered({}), style::Tile(style::kUtility.face, 10)).Owner();
    AddImage(slot, "icon", Fill(4));
    parts.lockedRequiredTools.push_back(slot);
  }
}

void AddLegend(Object& map) {
  constexpr std::pair<std::string_view, const char*> kRows[] = {
      {"marker_house", "Robbable"},
      {"marker_pawn_shop", "Pawn shop"},
      {"marker_black_market", "Black market"},
      {"marker_paint_garage", "Paint garage"},
      {"marker_dream_house", "Dream house"},
      {"marker_car", "Your car"},
      {"marker_police", "Police"}};
  constexpr float kPitch = 38;
  // The height follows from the rows: 7 * 38 + 20 = 286, with 10 units free above the first row
  // and below the last. The plate is fixed at its bottom corner, so another row makes it grow
  // upwards.
  const Layout corner =
      At(kBottomLeft, Vec2(style::kMargin), {220, kPitch * std::size(kRows) + 20});
  Object& legend = AddPlate(map, "legend", corner, style::kWell).Owner();
  float top = 10;
  for (const auto& [icon, name] : kRows) {
    // The exchange hands over the old top and moves it on for the next row: 10, 48, 86 and so on.
    Object& row = AddRect(legend, "row", AlongTop(std::exchange(top, top + kPitch), kPitch, 14));
    AddPicture(row, icon, At(kLeft, {}, {32, 32}));
    AddLabel(row, name, Fill({44, 0, 0, 0}), style::kBody.Aligned(kLeft));
  }
}

}  // namespace

void AddMapCard(const City& city) {
  ReferanceManager& refs = city.refs;
  LevelManager& level = city.level;
  Object& map = *refs.mapPanel;
  city.minimap->resized.Add(level, [&level](bool isFull) { level.ToggleMapZoom(isFull); });
  city.minimap->itemTapped.Add(level, [&level](std::string place) {
    level.PlayClick();
    level.MapIconClicked(std::move(place));
  });

  AddLegend(map);
  // The offset of 102 leaves room for the map's close button, which takes up 20 + 68 = 88 units
  // from the same corner.
  refs.mapExtraZoomBtn =
      AddButton(
          map, "mapExtraZoomBtn", At(kTopRight, {-102, -style::kMargin}, {68, 68}),
          {.icon = "zoom", .keys = {Key::Z}, .onClick = Call(level, &LevelManager::ApplyExtraZoom)})
          .Owner();

  const Layout corner = At(kBottomRight, {-style::kMargin, style::kMargin + 8}, kCardSize);
  Object& card = AddPanel(map, "mapInfo", corner);
  // The card is hidden before its parts are added, so the camera behind the picture stays off
  // until the card is first shown.
  card.SetActive(false);
  card.Get<UiImage>().plate = style::Ringed(style::kPanel);
  auto& parts = card.Add<MapInfoParentHolder>();
  parts.bodyImage = AddLivePicture(card);
  parts.nameofBuilding = AddLabel(card, "", AlongTop(216, 50, 16), style::Title(38));
  AddStockBody(card, parts);
  AddLockedBody(card, parts);
  // Set before the next line, which reaches the body through this handle.
  parts.mapInfoPawnShopObject = AddBody(card, "mapInfoPawnShopObject");
  parts.pawnshopInfoText = AddLabel(*parts.mapInfoPawnShopObject, "", Fill(10), style::kBody);
  refs.mapInfo = card;
  refs.mapInfoParentHolderScript = parts;

  // The manager is looked up at each click and not here, so it need not exist yet while the
  // screens are built.
  refs.setRemoveMarkerButton =
      AddButton(card, "setRemoveMarkerButton", AlongBottom(26, 76, 16),
                {.label = "set destination",
                 .role = style::kGo,
                 .keys = {Key::Enter},
                 .onClick = [] { NavigationManager::Instance()->SetDestinationPath(); }})
          .Owner();
  // Hiding the card also stops its camera, through PictureSwitch.
  refs.hideInfoBtn = AddButton(card, "hideInfoBtn", CenteredOn(kTopLeft, {6, -6}, {52, 52}),
                               {.icon = "minus", .radius = Plate::kRound, .onClick = Hide(card)})
                         .Owner();
}

void AddPlayerArrow(Object& object) {
  // A high order keeps the arrow visible where it shares a spot with other markers.
  constexpr int kAboveAll = 10000;
  object.Add<MapItem>(
      MapItem::Marker{.picture = Picture::Named("map_player"), .turns = true, .order = kAboveAll});
}

}  // namespace morvane
