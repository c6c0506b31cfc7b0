/*
 * Reads a plan's file into rooms, openings and stairs, and answers questions about which of them
 * meet. PlanReader stores all the rooms first, storey by storey from the bottom, and only then
 * reads openings and stairs, since these look up neighbours that may be listed later. Rooms are
 * referred to by their index, so their order must not change afterwards. An opening is stored
 * once, by the room that lists it, and is found from both sides of the wall. Faults are reported
 * through Fail on the entry concerned, and the code after such a call relies on it not returning.
 */
#include "bake/places/floor_plan.h"

#include <algorithm>

namespace morvane {
namespace {

constexpr float kUsualFloorLevel = 0.3f;
constexpr float kUsualStoreyHeight = 2.7f;
constexpr float kSteepestStairs = 0.9f;

/// An opening's kind, with the measures that it has unless the plan says otherwise.
struct OpeningType {
  OpeningKind kind;
  float width;
  // Like `top`, a height above the room's floor, not above the ground.
  float sill;
  float top;
};

/// A chequer is tiles; one swatch is boards when it is planks or carpet.
bool IsBoarded(const DataNode& floor) {
  if (!floor.IsText()) return false;
  const auto name = floor.As<std::string>();
  // A match anywhere in the name counts, so "oak planks" is boarded.
  return name.find("planks") != std::string::npos || name.find("carpet") != std::string::npos;
}

OpeningType ReadOpeningType(const DataNode& node) {
  return node.OneOf<OpeningType>({{"door", {OpeningKind::Door, 1, 0, 2.1f}},
                                  {"arch", {OpeningKind::Arch, 2.2f, 0, 2.25f}},
                                  {"gate", {OpeningKind::Gate, 4.4f, 0, 3.2f}},
                                  {"window", {OpeningKind::Window, 1.2f, 0.95f, 2.25f}},
                                  {"shop window", {OpeningKind::ShopWindow, 3, 0.5f, 2.7f}}});
}

WallSide ReadSide(const DataNode& node) {
  return node.OneOf<WallSide>({{"front", WallSide::Front},
                               {"right", WallSide::Right},
                               {"back", WallSide::Back},
                               {"left", WallSide::Left}});
}

/// Fills a plan from its file: first the rooms, and then what joins them.
class PlanReader {
 public:
  PlanReader(FloorPlan& plan, const Swatches& swatches) : plan_(plan), swatches_(swatches) {}

  void Read(const DataNode& file) {
    float floorLevel = file.Or("floorLevel", kUsualFloorLevel);
    int number = 0;
    for (const DataNode& storey : ItemsOf(file, "storeys")) {
      storey.AllowOnly({"height", "facing", "rooms"});
      plan_.facings.push_back(swatches_.Read(storey["facing"]));
      // With the usual measures the lowest storey runs from 0.3 to 3.0, and the next floor starts
      // one slab above that.
      const float ceilingLevel = floorLevel + storey.Or("height", kUsualStoreyHeight);
      for (const auto& [name, entry] : storey["rooms"].Members()) {
        // The area is left empty here, and ReadRoom fills it in.
        ReadRoom(entry, {name, number, {}, floorLevel, ceilingLevel});
      }
      floorLevel = ceilingLevel + kSlabThickness;
      ++number;
    }
    for (int room = 0; room < std::ssize(entries_); ++room) {
      for (const DataNode& entry : ItemsOf(entries_[room], "openings")) ReadOpenings(entry, room);
      if (entries_[room].Has("stairs")) ReadStairs(entries_[room]["stairs"], room);
    }
  }

 private:
  void ReadRoom(const DataNode& entry, PlanRoom room) {
    entry.AllowOnly(
        {"area", "walls", "accent", "floor", "openings", "stairs", "furniture", "outside"});
    room.area = ReadRectangle(entry["area"]);
    for (const PlanRoom& other : plan_.rooms) {
      // Names must be unique in the whole plan, but areas may overlap if they are on different
      // storeys.
      if (other.name == room.name) entry.Fail("another room has this name");
      if (other.storey == room.storey && other.area.Overlaps(room.area)) {
        entry["area"].Fail("overlaps " + other.name);
      }
    }
    room.floor = entry.Has("floor") ? swatches_.ReadAll(entry["floor"])
                                    : std::vector{swatches_.Named("oak planks")};
    // Has to agree with the default floor above, which is planks.
    room.isBoarded = !entry.Has("floor") || IsBoarded(entry["floor"]);
    // All four walls get the common swatch first, and then the accents replace single ones.
    room.walls.fill(swatches_.Read(entry, "walls", "cream"));
    if (entry.Has("accent")) {
      entry["accent"].AllowOnly({"front", "right", "back", "left"});
      for (const WallSide side : kWallSides) {
        if (!entry["accent"].Has(NameOf(side))) continue;
        room.walls[static_cast<int>(side)] = swatches_.Read(entry["accent"][NameOf(side)]);
      }
    }
    room.furniture = ItemsOf(entry, "furniture");
    room.outside = ItemsOf(entry, "outside");
    // Both lists grow together, because the second pass uses one index for a room and its entry.
    plan_.rooms.push_back(std::move(room));
    entries_.push_back(entry);
  }

  /// One entry may place several alike along its wall.
  void ReadOpenings(const DataNode& entry, int roomIndex) {
    entry.AllowOnly({"is", "front", "right", "back", "left", "width", "sill", "top", "name", "tint",
                     "style", "hinge", "open", "curtains", "flowers"});
    const std::optional<WallSide> side = SideNamedBy(entry);
    if (!side) entry.Fail("names no wall");
    const PlanRoom& room = plan_.rooms[roomIndex];
    const OpeningType type = ReadOpeningType(entry["is"]);
    // Shared by all the places in the entry; only the hole and the room beyond change from one to
    // the next.
    PlanOpening opening = ReadLooks(entry);
    opening.kind = type.kind;
    opening.name = entry.Or("name", room.name + " " + entry["is"].As<std::string>());
    opening.room = roomIndex;
    opening.side = *side;

    const DataNode places = entry[NameOf(*side)];
    const float halfWidth = entry.Or("width", type.width) / 2;
    for (const DataNode& place : places.IsList() ? places.Items() : std::vector{places}) {
      // Places are measured from the room's lower corner. In a room that starts at 2, a door 1
      // wide at 1.5 gets a hole from 3 to 4. Holes are thus in the plan's own coordinates and can
      // be compared between rooms.
      const float middle = room.area.min[AxisAlong(*side)] + place.As<float>();
      opening.hole = {{middle - halfWidth, room.floorLevel + entry.Or("sill", type.sill)},
                      {middle + halfWidth, room.floorLevel + entry.Or("top", type.top)}};
      opening.beyond = RoomBeyond(opening, place);
      CheckIsClear(opening, place);
      // Stored before the next place is read, so that openings from one entry are checked against
      // each other too.
      plan_.openings.push_back(opening);
    }
  }

  PlanOpening ReadLooks(const DataNode& entry) const {
    PlanOpening opening{.paint = swatches_.Read(entry, "tint", "trim"),
                        .startsOpen = entry.Or("open", false)};
    if (entry.Has("style")) {
      opening.style = entry["style"].OneOf<DoorStyle>({{"panelled", DoorStyle::Panelled},
                                                       {"glazed", DoorStyle::Glazed},
                                                       {"steel", DoorStyle::Steel}});
    }
    if (entry.Has("hinge")) {
      opening.isHingedLeft = entry["hinge"].OneOf<bool>({{"left", true}, {"right", false}});
    }
    if (entry.Has("curtains")) opening.curtains = swatches_.Read(entry["curtains"]);
    opening.flowers = swatches_.ColourIfAny(entry, "flowers");
    return opening;
  }

  int RoomBeyond(const PlanOpening& opening, const DataNode& place) const {
    const PlanRoom& room = plan_.rooms[opening.room];
    // Finds the room just outside the wall at a point along it, or kOutOfDoors.
    const auto roomBehind = [&](float along) {
      const Vec3 point = PointOn(room.area, opening.side, {along, 0});
      return plan_.RoomAt(room.storey, OnPlan(point + Outwards(opening.side) * kInnerFace));
    };
    // Looks a little past each edge of the hole. If the two answers differ, the rooms behind
    // change somewhere along the opening, so a wall would run into it.
    const int beyond = roomBehind(opening.hole.min.x - kInnerFace);
    if (beyond != roomBehind(opening.hole.max.x + kInnerFace)) {
      place.Fail("another wall meets this one here");
    }
    return beyond;
  }

  void CheckIsClear(const PlanOpening& opening, const DataNode& place) const {
    const PlanRoom& room = plan_.rooms[opening.room];
    const Area wall = WallOf(room.Inside(), opening.side, room.floorLevel, room.ceilingLevel);
    // The wall is a rectangle, so if it holds two opposite corners it holds the whole hole.
    if (!wall.Contains(opening.hole.min) || !wall.Contains(opening.hole.max)) {
      place.Fail("does not fit in its wall");
    }
    // This includes openings that the neighbour listed on the same wall. Those not yet read are
    // compared when their own turn comes.
    for (const PlanOpening* other : plan_.OpeningsIn(opening.room, opening.side)) {
      if (other->hole.Overlaps(opening.hole)) place.Fail("overlaps " + other->name);
    }
  }

  void ReadStairs(const DataNode& entry, int roomIndex) {
    entry.AllowOnly({"area", "risesTo"});
    const PlanRoom& room = plan_.rooms[roomIndex];
    const Area inRoom = ReadRectangle(entry["area"]);
    // The area is given from the room's corner, which lies within the walls' thickness, so it is
    // drawn in to the space between them.
    const Area area{room.Inside().ClosestPoint(room.area.min + inRoom.min),
                    room.Inside().ClosestPoint(room.area.min + inRoom.max)};
    const int above = plan_.RoomAt(room.storey + 1, area.min);
    // Also catches a missing upper storey, and so keeps kOutOfDoors from being used as an index
    // below.
    if (above == kOutOfDoors || above != plan_.RoomAt(room.storey + 1, area.max)) {
      entry["area"].Fail("must lie under one room");
    }
    const WallSide risesTo = ReadSide(entry["risesTo"]);
    const float rise = plan_.rooms[above].floorLevel - room.floorLevel;
    // The run is measured at right angles to the wall that the stairs rise to. A climb of 2.7
    // needs a run of about 3.
    if (rise > kSteepestStairs * area.Size()[1 - AxisAlong(risesTo)]) {
      entry["area"].Fail("is too short for the climb");
    }
    plan_.stairs.push_back({area, risesTo, roomIndex, above});
  }

  FloorPlan& plan_;
  const Swatches& swatches_;
  std::vector<DataNode> entries_;
};

}  // namespace

FloorPlan::FloorPlan(const DataNode& file, const Swatches& swatches) {
  PlanReader(*this, swatches).Read(file);
}

// The pointers lead into `openings`, so they are good only until that list next changes.
std::vector<const PlanOpening*> FloorPlan::OpeningsIn(int room, WallSide side) const {
  std::vector<const PlanOpening*> found;
  for (const PlanOpening& opening : openings) {
    // Seen from the room beyond, the same opening is in the opposite wall.
    if ((opening.room == room && opening.side == side) ||
        (opening.beyond == room && opening.side == Opposite(side))) {
      found.push_back(&opening);
    }
  }
  return found;
}

Vec3 FloorPlan::SillOf(const PlanOpening& opening) const {
  return PointOn(rooms[opening.room].area, opening.side,
                 {opening.hole.Center().x, opening.hole.min.y});
}

// Gives the first room that matches, or kOutOfDoors, which is also the answer for a storey that
// does not exist.
int FloorPlan::RoomAt(int storey, Vec2 point) const {
  const auto room = std::ranges::find_if(rooms, [&](const PlanRoom& candidate) {
    return candidate.storey == storey && candidate.area.Contains(point);
  });
  return room == rooms.end() ? kOutOfDoors : static_cast<int>(room - rooms.begin());
}

// If an entry has several sides, the first in the order of kWallSides is taken.
std::optional<WallSide> SideNamedBy(const DataNode& entry) {
  for (const WallSide side : kWallSides) {
    if (entry.Has(NameOf(side))) return side;
  }
  return std::nullopt;
}

// [1, 2, 3, 4] becomes the area from (1, 2) to (4, 6). A width or depth of zero is refused.
Area ReadRectangle(const DataNode& node) {
  const auto numbers = node.As<std::vector<float>>();
  if (numbers.size() != 4 || numbers[2] <= 0 || numbers[3] <= 0) {
    node.Fail("expected [x, z, width, depth]");
  }
  const Vec2 corner(numbers[0], numbers[1]);
  return {corner, corner + Vec2(numbers[2], numbers[3])};
}

// A missing key counts as an empty list, so callers can loop without asking first.
std::vector<DataNode> ItemsOf(const DataNode& table, std::string_view key) {
  return table.Has(key) ? table[key].Items() : std::vector<DataNode>{};
}

}  // namespace morvane
