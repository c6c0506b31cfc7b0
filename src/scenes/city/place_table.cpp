/*
 * Reads the city's places from their data file and answers lookups by id or by kind of number.
 * Load checks each row against those already read, so a clash is reported at the later row and
 * names the earlier place. Once loaded, the table has no method that changes it.
 */
#include "scenes/city/place_table.h"

#include <algorithm>

#include "platform/log.h"
#include "platform/storage/data_file.h"

namespace morvane {
namespace {

/// Reads a number that a place may lack, and that no earlier place may have.
void ReadOwnNumber(const DataNode& row, std::string_view key, std::optional<int> Place::* number,
                   const std::vector<Place>& earlier, Place& place) {
  if (!row.Has(key)) return;
  place.*number = row[key].As<int>();
  // Compares optionals, and this one is filled by now, so places without the number cannot match.
  // Uniqueness holds within one kind: a map number 3 and a house number 3 may coexist.
  const auto holder = std::ranges::find(earlier, place.*number, number);
  if (holder != earlier.end()) row[key].Fail("already belongs to " + holder->id);
}

Place ReadPlace(const std::string& id, const DataNode& row, const std::vector<Place>& earlier) {
  row.AllowOnly({"name", "centre", "height", "faces", "lot", "paved", "map", "house", "place",
                 "police", "entryEvent", "mapEvent", "lootEvents", "devices", "items", "worth"});
  Place place{
      .id = id,
      .name = row["name"].As<std::string>(),
      .position = AtHeight(row["centre"].As<Vec2>(), row.Or("height", 0.0f)),
      .yaw = row["faces"].OneOf<float>({{"north", 0}, {"east", 90}, {"south", 180}, {"west", 270}}),
      .lot = Area::Read(row["lot"]),
      .isLotPaved = row.Or("paved", false),
      .entryEvent = row.Or("entryEvent", 0),
      .mapEvent = row.Or("mapEvent", 0),
      .lootEvents = row.Or<std::vector<int>>("lootEvents", {}),
      .devices = row.Or<std::vector<int>>("devices", {}),
      .itemCount = row.Or("items", 0),
      .worth = row.Or("worth", 0),
  };
  ReadOwnNumber(row, "map", &Place::mapIndex, earlier, place);
  ReadOwnNumber(row, "house", &Place::houseNumber, earlier, place);
  ReadOwnNumber(row, "place", &Place::placeNumber, earlier, place);
  ReadOwnNumber(row, "police", &Place::policeNumber, earlier, place);

  if (!place.lot.Contains(OnPlan(place.position))) row["centre"].Fail("lies outside the lot");
  // Testing against the earlier places is enough, as each pair meets once, when its later row is
  // read.
  for (const Place& other : earlier) {
    if (other.lot.Overlaps(place.lot)) row["lot"].Fail("overlaps that of " + other.id);
  }
  return place;
}

}  // namespace

Mat4 Place::Transform() const {
  return ComposeMatrix(position, FromYaw(yaw));
}

// Turning the corners back keeps the lot a proper rectangle because yaw is a quarter turn. Facing
// south at the origin, a lot from (-10, -20) to (10, 15) has its corners turned to (10, 20) and
// (-10, -15), so max.y is 20.
Area Place::LocalLot() const {
  const auto toLocal = [&](Vec2 corner) {
    return OnPlan(FromYaw(-yaw) * AtHeight(corner - OnPlan(position), 0));
  };
  return Area::Between(toLocal(lot.min), toLocal(lot.max));
}

Vec3 Place::Gate() const {
  return position + FromYaw(yaw) * kForward * LocalLot().max.y;
}

PlaceTable PlaceTable::Load() {
  PlaceTable table;
  for (const auto& [id, row] : DataNode::Load("city/places.json").Members()) {
    table.places_.push_back(ReadPlace(id, row, table.places_));
  }
  return table;
}

const Place& PlaceTable::Get(std::string_view id) const {
  const auto place = std::ranges::find(places_, id, &Place::id);
  if (place == places_.end()) throw FatalError("data/city/places.json: no place \"{}\"", id);
  return *place;
}

// Works on a copy, so the table keeps the file's order. Numbers 3, none and 1 come back as 1, 3.
std::vector<Place> PlaceTable::By(std::optional<int> Place::* number) const {
  std::vector<Place> numbered = places_;
  std::erase_if(numbered, [&](const Place& place) { return !(place.*number); });
  std::ranges::sort(numbered, {}, number);
  return numbered;
}

}  // namespace morvane
