/*
 * Draws the city map as a flat picture, by painting rounded shapes over one another on a canvas.
 * Later shapes cover earlier ones, so the order of the calls decides what is seen: the town's
 * land, the roads, the blocks, the marks that the models bring, and the places on top. Positions
 * are given in metres on the plan, and the canvas alone turns them into pixels.
 */
#include "bake/city/map_picture.h"

#include <algorithm>

#include "scenes/city/city_map.h"

namespace morvane {
namespace {

constexpr float kPixelsPerMetre = 2;
/// Roads are drawn wider than they are, to read at a glance.
constexpr float kRoadReach = 8.3f;
constexpr float kBlockRadius = 6;
// Tells a house's body from its smaller parts. The gabled house's walls of 7.6 by 9 m have a
// diagonal of 11.8, while its garage of 3.7 by 6 m has only 7.1.
constexpr float kLeastHouseDiagonal = 9;

constexpr Color kRoad = Rgb(0xA9A6CF);
constexpr Color kTunnel = Rgb(0x8C89B6);
constexpr Color kRim = Rgb(0xFFFBEE);
constexpr Color kDash = Rgb(0xDCDAF2);
constexpr Color kGardens = Rgb(0xC9E8A6);
constexpr Color kPark = Rgb(0xA4DF88);
constexpr Color kPaved = Rgb(0xF0E6D4);
constexpr Color kWater = Rgb(0x7DD2F8);
constexpr Color kCrown = Rgb(0x70C46E);
constexpr Color kPlace = Rgb(0xF6B25E);
constexpr std::array kRoofs{Rgb(0xF3D49C), Rgb(0xF5B5A0), Rgb(0xEBB0C8), Rgb(0xBDB2EE),
                            Rgb(0xA9CEEC)};

class Canvas {
 public:
  Canvas()
      : image(kCityMapArea.Size().x * kPixelsPerMetre, kCityMapArea.Size().y * kPixelsPerMetre,
              ToPixel(kCityMapBackground)) {}

  /// A rectangle with rounded corners and smooth edges.
  void Fill(const Area& area, float radius, Color color) {
    // The radius is cut to half the shorter side, so kInfinity asks for the roundest shape that
    // fits: a tree's 5.6 by 6.2 m gets 2.8.
    radius = std::min({radius, area.Size().x / 2, area.Size().y / 2});
    // Every point within `radius` of this shrunken core belongs to the shape, which is what rounds
    // the corners.
    const Area core = area.Grown(-radius);
    const glm::ivec2 last(image.Width() - 1, image.Height() - 1);
    // The picture's rows run downwards while the plan's y runs up, so the first pixel comes from
    // the least x and the greatest y. One pixel is added all round for the soft edge. An area
    // wholly off the canvas leaves the loops nothing to do.
    const glm::ivec2 from = glm::max(PixelAt({area.min.x, area.max.y}) - 1, 0);
    const glm::ivec2 to = glm::min(PixelAt({area.max.x, area.min.y}) + 1, last);
    for (int y = from.y; y <= to.y; ++y) {
      for (int x = from.x; x <= to.x; ++x) {
        const float inside = (radius - core.DistanceTo(PointAt(x, y))) * kPixelsPerMetre;
        Pixel& pixel = image.At(x, y);
        // `inside` is the depth within the shape in pixels. A pixel centred on the edge is mixed
        // half and half, and one half a pixel further in, or 0.25 m, is fully covered.
        pixel = ToPixel(glm::mix(ToColor(pixel), color, std::clamp(inside + 0.5f, 0.0f, 1.0f)));
      }
    }
  }

  /// The same with a darker lower edge, as if it stood up from the page.
  void FillRaised(const Area& area, float radius, Color color) {
    // The darker strip takes 16% of the height but at most 1.8 m, so small shapes keep most of
    // their own colour: a crown 6.2 m high gets 0.99 m.
    const float side = std::min(1.8f, area.Size().y * 0.16f);
    Fill(area, radius, color * Color(0.84f, 0.82f, 0.86f, 1));
    Fill({area.min + Vec2(0, side), area.max}, radius, color);
  }

  Image image;

 private:
  static constexpr Vec2 kTopLeft{kCityMapArea.min.x, kCityMapArea.max.y};

  static glm::ivec2 PixelAt(Vec2 point) {
    return (point - kTopLeft) * Vec2(1, -1) * kPixelsPerMetre;
  }
  static Vec2 PointAt(int x, int y) {
    // Returns the middle of the pixel, hence the halves. Pixel (20, 10) is 10.25 m right of the
    // top left corner and 5.25 m below it.
    return kTopLeft + Vec2(x + 0.5f, -y - 0.5f) / kPixelsPerMetre;
  }
};

Color LandColor(LandUse use) {
  if (use == LandUse::Park) return kPark;
  return use == LandUse::Houses ? kGardens : kPaved;
}

void DrawRoads(Canvas& canvas, const Layout& layout) {
  const std::vector<Road>& roads = layout.roads.Roads();
  // All the rims are painted before any road; otherwise the rim of one road would cut across
  // another where they meet.
  for (const Road& road : roads) canvas.Fill(road.Band(kLotDistance), kLotDistance, kRim);
  for (const Road& road : roads) canvas.Fill(road.Band(kRoadReach), kRoadReach, kRoad);
  const Area& tunnel = layout.underpass.tunnel;
  canvas.Fill(Area::Around(tunnel.Center(), {tunnel.Size().x, 2 * kRoadReach}), 0.5f, kTunnel);
  canvas.Fill(layout.underpass.hall.Grown(kLotDistance - kRoadReach), kBlockRadius, kRim);
  canvas.Fill(layout.underpass.hall, kBlockRadius - 1, kTunnel);
  for (const Road& road : roads) {
    // The dashes keep kLotDistance from both ends, which leaves the junctions clear.
    for (const float along : BayMiddles(kLotDistance, road.Length() - kLotDistance, 11)) {
      const Area dash =
          Area::Between(OnPlan(road.PointAt(along - 2.4f)), OnPlan(road.PointAt(along + 2.4f)));
      // The area between two points on the centre line has no width until it is grown, which makes
      // a dash 0.8 m wide and 5.6 m long.
      canvas.Fill(dash.Grown(0.4f), 0.4f, kDash);
    }
  }
}

void DrawBlock(Canvas& canvas, const District& block) {
  // A block starts kLotDistance from the centre lines, so this growth brings the rim to kRoadReach
  // from them, just where the drawn road ends.
  const Area rim = block.area.Grown(kLotDistance - kRoadReach);
  // Puts road colour behind the rim, so that its rounded corners do not show the pale rims that
  // DrawRoads laid there.
  canvas.Fill(rim.Grown(1), 1, kRoad);
  canvas.Fill(rim, kBlockRadius, kRim);
  canvas.Fill(block.area, kBlockRadius - 1.5f, LandColor(block.use));
}

/// The map's own pastel that is most like a wall's colour.
Color RoofColor(Color wall) {
  // Compares only the direction of the colours, so a dark wall and a light one of the same tint
  // get the same pastel.
  return *std::ranges::max_element(kRoofs, {}, [&](Color pastel) {
    return glm::dot(glm::normalize(Vec3(pastel)), glm::normalize(Vec3(wall)));
  });
}

void DrawMark(Canvas& canvas, const Layout& layout, const MapMark& mark) {
  const Area area{OnPlan(mark.bounds.min), OnPlan(mark.bounds.max)};
  switch (mark.kind) {
    case MapMark::Kind::Path:
      return canvas.Fill(area, 2, kPaved);
    case MapMark::Kind::Water:
      canvas.Fill(area.Grown(1), kInfinity, kRim);
      return canvas.Fill(area, kInfinity, kWater);
    case MapMark::Kind::Building:
      if (layout.UseAt(area.Center()) != LandUse::Houses) {
        return canvas.FillRaised(area.Grown(-0.6f), 2, RoofColor(mark.color));
      }
      // A house is one bold block: its wing and its garage would only be specks.
      if (glm::length(area.Size()) < kLeastHouseDiagonal) return;
      return canvas.FillRaised(area.Grown(1.4f), 2.5f, RoofColor(mark.color));
    case MapMark::Kind::Tree:
      // This declaration is allowed without braces only because the case is the last one; a case
      // added after it would jump past the initialisation.
      const Road& road = layout.roads.NearestRoad(mark.bounds.Center());
      const bool isClear = !road.Band(kLotDistance + 2).Contains(area.Center()) &&
                           layout.DistanceOutside(area.Center()) < 14;
      // Each crown has the same size, whatever the tree's own bounds. Trees whose middle is close
      // to the nearest road or 14 m or more outside the boundary are left out.
      if (isClear) canvas.FillRaised(Area::Around(area.Center(), {5.6f, 6.2f}), kInfinity, kCrown);
  }
}

}  // namespace

Image DrawCityMap(const Layout& layout, std::vector<MapMark> marks) {
  Canvas canvas;
  canvas.Fill(layout.town, kBlockRadius * 2, kGardens);
  DrawRoads(canvas, layout);
  for (const District& district : layout.districts) {
    // Blocks have four fronts and outskirts only one, so this draws the blocks alone.
    if (district.fronts.size() > 1) DrawBlock(canvas, district);
  }
  // The order of MapMark::Kind decides which marks cover which. The sort is stable, so marks of
  // one kind keep the order of the placements.
  std::ranges::stable_sort(marks, {}, &MapMark::kind);
  for (const MapMark& mark : marks) DrawMark(canvas, layout, mark);
  for (const Place& place : layout.places.All()) {
    // Places below ground are left out. Those at height 0 get no lot of their own, only the raised
    // block at 62% of the lot's size.
    if (place.position.y < 0) continue;
    if (place.position.y > 0) canvas.Fill(place.lot, 4, place.isLotPaved ? kPaved : kGardens);
    canvas.FillRaised(Area::Around(OnPlan(place.position), place.lot.Size() * 0.62f), 2.5f, kPlace);
  }
  // A member of a local object is not moved out by itself, so without std::move the whole picture
  // would be copied.
  return std::move(canvas.image);
}

}  // namespace morvane
