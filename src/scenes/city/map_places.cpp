/*
 * Gives each place that has a map index an icon, a viewpoint, a record and a point on the routes,
 * then adds the player's arrow and the card. AddPlace appends the record without its route point,
 * and AddMapPlaces completes it straight afterwards, so the two steps must stay together.
 */
#include "scenes/city/map_places.h"

#include <fmt/core.h>

#include "platform/kits/minimap/map_item.h"
#include "platform/storage/data_file.h"
#include "scenes/city/city.h"
#include "scenes/city/routes.h"
#include "scenes/screens/map_card.h"

namespace morvane {
namespace {

/// Looks at the building's front from across the street, a little from the side.
Object& AddViewpoint(Object& parent, const Place& place, const DataNode& card) {
  constexpr float kBeyondLot = 13;
  const Area lot = place.LocalLot();
  // An eye from the card is in the place's frame too. Without one, a lot 12 wide whose front edge
  // is at 10 gives (-4, 4.5, 23).
  const Vec3 eye = card.Or("eye", Vec3(-lot.Size().x / 3, 4.5f, lot.max.y + kBeyondLot));
  Object& viewpoint = parent.AddChild("viewpoint");
  viewpoint.SetPosition(place.Transform() * Vec4(eye, 1));
  // The target is above the place's own position, so it stays put when a card moves the eye.
  viewpoint.LookAt(place.position + kUp * card.Or("lookHeight", 3.5f));
  return viewpoint;
}

void AddPlace(const City& city, Object& spot, const Place& place, const DataNode& card) {
  card.AllowOnly({"marker", "color", "info", "locked", "eye", "lookHeight"});
  const auto marker = card["marker"].As<std::string>();
  spot.SetPosition(place.position);
  city.refs.placeIcons.push_back(
      spot.Add<MapItem>(MapItem::Marker{.picture = Picture::Named("marker_" + marker),
                                        .pin = Picture::Named("pin_" + marker),
                                        .staysInView = place.id == "pawn_shop",
                                        // Southern pins stand in front of northern ones.
                                        .order = static_cast<int>(-place.position.z)},
                        MapIdOf(place)));
  // A place without a place number still gets its record, but is marked as one that cannot be
  // interacted with.
  city.level.mapIconInfo.push_back({.name = place.name,
                                    .bodyImg = AddViewpoint(spot, place, card),
                                    .info = card.Or<std::string>("info", ""),
                                    .LockedInfo = card.Or<std::string>("locked", ""),
                                    .theemColor = card["color"].As<Color>(),
                                    .requirdTools = place.devices,
                                    .nonIntractAble = !place.placeNumber,
                                    .EventNumber = place.mapEvent});
}

}  // namespace

void AddMapPlaces(const City& city) {
  const RouteGraph routes(city);
  const DataNode cards = DataNode::Load("city/map_cards.json");
  Object& spots = World::Get().Create("MapPlaces");
  for (const Place& place : city.places.By(&Place::mapIndex)) {
    AddPlace(city, spots.AddChild(place.id + "Pin"), place, cards[place.id]);
    Object& point = routes.AddPointBefore(place);
    // The last record is the one that AddPlace has just appended; nothing else may append in
    // between.
    city.level.mapIconInfo.back().point = point;
    if (place.id == "old_house") city.refs.familyOldHousePoint = point;
  }
  city.refs.safePlaceDestination = routes.AddPointBefore(city.places.Get("underpass"));
  AddPlayerArrow(*city.refs.FPSplayer);
  AddMapCard(city);
}

std::string MapIdOf(const Place& place) {
  // Map index 7 with house 3 gives "7_3"; without a house, kNoHouse stands after the underscore.
  // The place must have a map index.
  return fmt::format("{}_{}", place.mapIndex.value(), place.houseNumber.value_or(kNoHouse));
}

}  // namespace morvane
