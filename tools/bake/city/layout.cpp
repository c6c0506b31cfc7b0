/*
 * Reads the city's plan from its data file and answers questions about any point of the land: its
 * use, its height and how far it lies outside the boundary. The constructor loads the places and
 * roads first, then derives from them the districts and the shelves, which are areas that fix the
 * height of the ground. HeightAt blends between those shelves, while UseAt searches the districts.
 * Nothing changes after construction, so the queries can be made in any order.
 */
#include "bake/city/layout.h"

#include "platform/render/noise.h"
#include "platform/storage/data_file.h"

namespace morvane {
namespace {

constexpr float kOutskirtsDepth = 30;
/// Away from the roads the land swells by between these heights.
constexpr float kLeastSwell = 3;
constexpr float kGreatestSwell = 13;
constexpr float kSwellWavelength = 55;

// Woods cannot be named in the data; it is what UseAt answers where no district lies.
LandUse ReadUse(const DataNode& node) {
  return node.OneOf<LandUse>({{"houses", LandUse::Houses},
                              {"shops", LandUse::Shops},
                              {"offices", LandUse::Offices},
                              {"works", LandUse::Works},
                              {"park", LandUse::Park}});
}

}  // namespace

// The underpass is built from the places and the roads, so those two must stay declared before it
// in the class.
Layout::Layout()
    : places(PlaceTable::Load()), roads(RoadNetwork::Load()), underpass(places, roads) {
  const DataNode file = DataNode::Load("city/layout.json");
  file.AllowOnly({"seed", "blocks", "outskirts", "clearPavement", "town", "boundary"});
  seed = file["seed"].As<int>();
  town = Area::Read(file["town"]);
  for (const DataNode& area : file["clearPavement"].Items())
    clearPavement.push_back(Area::Read(area));
  for (const DataNode& corner : file["boundary"].Items()) {
    const auto point = corner.As<Vec2>();
    // DistanceOutside treats each side as the rectangle between two corners. That is a line only
    // if they share an x or a y; a slanting side would count as a whole block.
    if (!boundary.empty() && point.x != boundary.back().x && point.y != boundary.back().y) {
      corner.Fail("must lie due north, east, south or west of the corner before");
    }
    boundary.push_back(point);
  }
  ReadDistricts(file);

  // The order matters, as HeightAt returns the height of the first shelf that holds the point: the
  // town wins over the roads, and they win over the lots.
  shelves_.push_back({.area = town});
  for (const Road& road : roads.Roads()) {
    // Only a road that rises above 0 at one end becomes a shelf. A road that leads down from 0
    // therefore does not pull the land above it down.
    if (road.from.y > 0 || road.to.y > 0) shelves_.push_back({road.Band(kLotDistance), road});
  }
  for (const Place& place : places.All()) {
    if (place.position.y > 0) shelves_.push_back({place.lot, {place.position, place.position}});
  }
}

void Layout::ReadDistricts(const DataNode& file) {
  const std::vector<float>& avenues = roads.Avenues();
  const std::vector<float>& streets = roads.Streets();
  const int rowCount = static_cast<int>(streets.size()) - 1;
  for (int row = 0; row < rowCount; ++row) {
    for (int column = 0; column + 1 < std::ssize(avenues); ++column) {
      const Area toCentreLines{{avenues[column], streets[row]},
                               {avenues[column + 1], streets[row + 1]}};
      // The file lists the rows from north to south, while the streets run from south to north.
      // With four streets there are three rows, and row 0, the southernmost, reads blocks[2].
      districts.push_back({.area = toCentreLines.Grown(-kLotDistance),
                           .use = ReadUse(file["blocks"][rowCount - 1 - row][column]),
                           .fronts = {0, 180, 90, 270}});
    }
  }

  const Area inner =
      Area{{avenues.front(), streets.front()}, {avenues.back(), streets.back()}}.Grown(
          kLotDistance);
  const Area outer = inner.Grown(kOutskirtsDepth);
  // Each strip lies along one side of the inner area and has a single front, the one towards the
  // town. The four corners between the strips belong to no district.
  const auto addOutskirts = [&](std::string_view side, Vec2 from, Vec2 to, float front) {
    districts.push_back({Area::Between(from, to), ReadUse(file["outskirts"][side]), {front}});
  };
  addOutskirts("north", inner.max, {inner.min.x, outer.max.y}, 180);
  addOutskirts("east", inner.max, {outer.max.x, inner.min.y}, 270);
  addOutskirts("south", inner.min, {inner.max.x, outer.min.y}, 0);
  addOutskirts("west", inner.min, {outer.min.x, inner.max.y}, 90);
}

// Points on the roads between the blocks also come out as Woods, since the districts stop
// kLotDistance short of the centre lines.
LandUse Layout::UseAt(Vec2 point) const {
  for (const District& district : districts) {
    if (district.area.Contains(point)) return district.use;
  }
  return LandUse::Woods;
}

float Layout::HeightAt(Vec2 point) const {
  float weightedHeights = 0;
  float weights = 0;
  float nearest = kInfinity;
  for (const auto& [area, road] : shelves_) {
    const float distance = area.DistanceTo(point);
    const float height = road.HeightNear(point);
    // On a shelf its own height holds exactly. Returning here also avoids a division by zero
    // below.
    if (distance < 0.001f) return height;
    weightedHeights += height / (distance * distance);
    weights += 1 / (distance * distance);
    nearest = std::min(nearest, distance);
  }
  const float swell =
      glm::mix(kLeastSwell, kGreatestSwell, SmoothNoise(point / kSwellWavelength + 100.0f));
  // Nearer shelves count by the inverse square of their distance: with one of height 0 at 10 m and
  // one of 6 at 20 m, the blend is 0.015 / 0.0125 = 1.2. The swell is nil within 4 m of a shelf,
  // half at 37 m and full from 70 m, so no step shows at the edge of a road or lot.
  return weightedHeights / weights + swell * glm::smoothstep(4.0f, 70.0f, nearest);
}

float Layout::DistanceOutside(Vec2 point) const {
  bool isInside = false;
  float nearest = kInfinity;
  for (size_t index = 0; index < boundary.size(); ++index) {
    const Area side = Area::Between(boundary[index], boundary[(index + 1) % boundary.size()]);
    nearest = std::min(nearest, side.DistanceTo(point));
    // Counts the sides that a ray to the east crosses; an odd number means inside. The range of y
    // is half open, so a ray through a corner is not counted twice, and sides that run east to
    // west never count. In a square from 0 to 10, the point (4, 5) crosses only the side at x = 10
    // and is inside.
    const bool crossesToTheEast =
        side.min.x > point.x && side.min.y <= point.y && point.y < side.max.y;
    isInside = isInside != crossesToTheEast;
  }
  return isInside ? 0 : nearest;
}

}  // namespace morvane
