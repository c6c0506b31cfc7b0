/*
 * Handles the full-screen map and the card that describes a tapped place. MapIconClicked takes a
 * place id, points the navigation there and shows one of three card bodies: missing tools, stock,
 * or plain information. The first half of the id indexes mapIconInfo; the second half is looked up
 * in houseIndexValue, and the position found there indexes the stock lists. isPlaceLocked leaves
 * its findings in requiredToolIndex, which the card then reads. Opening the map again with a route
 * running replays the tap on its target.
 */
#include <fmt/core.h>

#include <algorithm>

#include "core/level_manager.h"
#include "core/referance_manager.h"
#include "loot/black_market.h"
#include "loot/timer.h"
#include "platform/kits/minimap/map_item.h"
#include "platform/kits/minimap/minimap.h"
#include "platform/storage/preferences.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "services/events.h"
#include "story/tutorials/totorial_control.h"
#include "vehicles/navigation_manager.h"

namespace morvane {
namespace {

constexpr int kDreamHouse = 13;

constexpr int kRobPlacesHint = 1;
constexpr int kNeedsCrowbarHint = 40;
constexpr int kMapOpenedHint = 63;

Minimap& Map() {
  return Refs().mniMap->Get<Minimap>();
}

// A place id is its map index, "_" and its house number.

int MapIndexOf(const std::string& placeId) {
  // std::stoi stops at the first character that is no digit, so "13_7" gives 13.
  return std::stoi(placeId);
}

std::optional<int> PlaceNumberOf(const std::string& placeId) {
  const std::vector<int>& houses = Refs().houseIndexValue;
  // For "13_7" this looks up 7, and in a list of 4, 7 and 9 the result is 1. An id without "_" is
  // parsed whole, since npos + 1 wraps to 0.
  const auto found = std::ranges::find(houses, std::stoi(placeId.substr(placeId.find('_') + 1)));
  if (found == houses.end()) return {};
  return static_cast<int>(found - houses.begin());
}

// Works on its own copy, so the entry in mapIconInfo keeps the texts used once the house is
// bought.
MapIconInfo ForSale(MapIconInfo house) {
  house.name = "Your Dream House";
  house.LockedInfo = "For sale";
  house.info =
      "Your first goal is to buy this house. Rob different places, sell everything and buy this "
      "house for 70,000 credits.";
  return house;
}

void Describe(const MapInfoParentHolder& card, const MapIconInfo& place) {
  Refs().mapInfo->Get<UiImage>().plate->ringColor = place.theemColor;
  card.nameofBuilding->text = place.name;
  card.lockedInfoText->text = place.LockedInfo;
  card.pawnshopInfoText->text = place.info;
  card.bodyImage->SetPose(place.bodyImg->Position(), place.bodyImg->Rotation());
}

void ShowMissingTools(const MapInfoParentHolder& card, const std::vector<int>& missing) {
  for (std::size_t slot = 0; slot < card.lockedRequiredTools.size(); ++slot) {
    Object& tile = *card.lockedRequiredTools[slot];
    // With two missing tools and three tiles the third tile is hidden. Tools beyond the number of
    // tiles are not shown.
    tile.SetActive(slot < missing.size());
    if (!tile.IsActive()) continue;
    tile.Child(0).Get<UiImage>().picture =
        Refs().BMM->blackMarketItems.at(missing[slot]).itemMapIcon;
  }
}

void ShowStock(const MapInfoParentHolder& card, int place) {
  const ReferanceManager& refs = Refs();
  const Timer& timer = Level().Owner().Get<Timer>();
  const bool isScheduled =
      Preferences::Get().Int("isloadGame") == 1 && refs.houseSchedulingInfo.at(place) == 1;
  const bool isRestocked = isScheduled && timer.canRestoreHouse(place);
  card.normalRestockedText->SetActive(isScheduled && !isRestocked);
  card.normalRestockedTimeText->text = isRestocked   ? "Place is restocked!"
                                       : isScheduled ? timer.ShowTimerValue(place)
                                                     : "";

  // A restocked place counts its sold items as back, while those in totalSteelItems still count as
  // taken. With 3 sold, 2 in that list and 10 in total, the card reads 5/10, and 2/10 after
  // restocking.
  const int sold = isRestocked ? 0 : refs.totalSoldItemsFromHouse.at(place);
  const int count = sold + refs.totalSteelItems.at(place);
  const int total = refs.totalItemInHouse.at(place);
  card.noramlStockCountText->text = fmt::format("{}/{}", count, total);
  // The lower bound of 1 avoids a division by zero for a place that holds no items.
  card.noramlStockBar->fillAmount = static_cast<float>(count) / std::max(total, 1);
}

}  // namespace

void LevelManager::MapIconClicked(std::string s) {
  // Taps on the small map do nothing.
  if (!Map().IsFullScreen()) return;
  ++map_.countClickOnMapPlace;
  const int index = MapIndexOf(s);
  const MapIconInfo& place = mapIconInfo.at(index);
  NavigationManager& navigation = *NavigationManager::Instance();
  navigation.HouseChanged(s);
  if (!isTotorialAisRuuning) {
    SendEvent(place.EventNumber);
  } else if (s == Tutorial().pawnShop->info && !navigation.startNavigation) {
    Tutorial().MapIconClick();
  }
  navigation.EndNode(*place.point, place.theemColor, s);
  Map().Mark(s);

  const MapInfoParentHolder& card = *Refs().mapInfoParentHolderScript;
  // The dream house shows its sale text until it is bought.
  Describe(card, index == kDreamHouse && !IshouseBaught ? ForSale(place) : place);
  // No hint is wanted here, as the card itself shows the missing tools.
  const bool isLocked = isPlaceLocked(s, false);
  const std::optional<int> number = PlaceNumberOf(s);
  const bool hasStock = number && !place.nonIntractAble;
  // The three conditions exclude one another, so exactly one body is active.
  card.mapInfoLocked->SetActive(isLocked);
  card.mapInfoNormal->SetActive(!isLocked && hasStock);
  card.mapInfoPawnShopObject->SetActive(!isLocked && !hasStock);
  if (isLocked) ShowMissingTools(card, requiredToolIndex);
  if (hasStock) ShowStock(card, *number);
  Refs().mapInfo->SetActive(true);
}

// Rebuilds requiredToolIndex on each call, so the list describes the place asked about last and
// must be read before the next call.
bool LevelManager::isPlaceLocked(const std::string& s, bool showInstruction) {
  requiredToolIndex.clear();
  for (const int device : mapIconInfo.at(MapIndexOf(s)).requirdTools) {
    // A knife does the work of a crowbar: a place that asks for a crowbar is open to a player who
    // owns either.
    if (OwnsDevice(device) || (device == devices::kCrowbar && OwnsDevice(devices::kKnife)))
      continue;
    requiredToolIndex.push_back(device);
    if (device == devices::kCrowbar && showInstruction) ShowInstruction(kNeedsCrowbarHint);
  }
  return !requiredToolIndex.empty();
}

void LevelManager::ToggleMapZoom(bool value) {
  constexpr int kTapsOfOneWhoKnows = 2;
  const ReferanceManager& refs = Refs();
  const bool isGuided = isTotorialAisRuuning || isTotorialBisRuuning;
  if (value) {
    events::Send(isTotorialAisRuuning ? "T_Map_Opened" : "GP_Map_Opened");
  } else {
    events::Send(isTotorialAisRuuning ? "T_Map_Exit_Click" : "GP_Map_Exit_Click");
  }
  if (value && !isGuided) {
    // Two taps on places are enough to get the robbing hint instead of the map hint. IsHintIgnored
    // drops the map hint unless the map panel is already active.
    ShowInstruction(map_.countClickOnMapPlace >= kTapsOfOneWhoKnows ? kRobPlacesHint
                                                                    : kMapOpenedHint);
  }
  PlayClick();
  CallTogglePause(value);
  refs.mapExtraZoomBtn->SetActive(value && !isGuided);
  refs.mapInfo->SetActive(false);
  // Comes after the card was hidden above, since it may open the card again for the place on the
  // route.
  if (value) showLastHouse();
}

void LevelManager::ApplyExtraZoom() {
  constexpr float kExtraZoom = 2;
  const float usual = Map().UsualZoom();
  // Switches between two levels: a usual zoom of 1.5 goes to 3 and then back to 1.5. Any zoom
  // above the usual one goes back to it.
  Map().SetZoom(Map().Zoom() > usual ? usual : kExtraZoom * usual);
}

void LevelManager::showLastHouse() {
  const NavigationManager& navigation = *NavigationManager::Instance();
  // Without a running route there is no place to show, and the card stays closed.
  if (navigation.startNavigation) MapIconClicked(navigation.lastSelectedHouse);
}

void LevelManager::ToggleMapIcons(bool value) {
  for (const MapItem* item : World::Get().All<MapItem>(Inactive::Include)) {
    // The player's own arrow always stays.
    if (!item->Icon() || item->marker.turns) continue;
    item->Icon()->color.a = value ? 1 : 0;
    // An icon with alpha 0 could still take taps, so its button is switched along with it.
    if (item->IconButton()) item->IconButton()->interactable = value;
  }
}

void LevelManager::RemoveMapLayerFromCamera() {
  const Preferences& preferences = Preferences::Get();
  // Icons are hidden only if neither key is 1; a loaded game or a viewed tutorial is enough to
  // keep them.
  if (preferences.Int("isloadGame") != 1 && preferences.Int("isTotorialViewed") != 1) {
    ToggleMapIcons(false);
  }
}

void LevelManager::ShowMap() {
  Refs().minimapParent->SetActive(true);
}

}  // namespace morvane
