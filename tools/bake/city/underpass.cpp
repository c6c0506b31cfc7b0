// The cutting, the tunnel and the hall, all built in the world's own coordinates.

#include <memory>

#include "bake/city/planners.h"
#include "scenes/models/outdoors/facade.h"
#include "scenes/models/outdoors/shop_front.h"

namespace morvane {
namespace {

// Builds the road's way underground: an open cutting with retaining walls, a lined and lamp-lit
// tunnel, and a hall at its end. DigUnderpass paints one floor that the pieces share, then gives
// the plan a build callback for each piece and, below ground, a light callback too. In an Area, y
// stands for the world's z. Floor and ceiling heights depend on x alone, so neighbouring pieces
// that ask for the same x meet without a step. The callbacks refer to the plan's layout, which
// must stay alive and in place until they have run.
constexpr float kBayLength = 5;
constexpr float kPieceLength = 20;
constexpr float kLampSpacing = 10;
constexpr float kWallThickness = 0.6f;
constexpr float kParapetHeight = 1.1f;

constexpr Surface kConcrete{.color = Rgb(0xB9B4AA), .detail = Detail::Stucco};
constexpr Surface kStripe{.color = Rgb(0xF2BC3A)};
constexpr Surface kLampTube{
    .color = Rgb(0xFFF0C8), .occlusion = Occlusion::None, .shading = Shading::Unlit};

/// The bands of a lined wall from the floor up: the height at which each ends, and its surface.
constexpr std::array<std::pair<float, Surface>, 4> kLining{{
    {1.2f, {.color = Rgb(0x2F7F7A), .detail = Detail::WallTiles}},
    {1.45f, kStripe},
    {3.4f, {.color = Rgb(0xE8E2D2), .detail = Detail::WallTiles}},
    {Underpass::kHeadroom, kConcrete},
}};

// Lamps hang 0.25 below the ceiling at their own x, so they follow the slope. The list covers
// tunnel and hall together, which lets LightAt carry light across the seams between pieces.
std::vector<Vec3> LampPositions(const Underpass& underpass) {
  std::vector<Vec3> lamps;
  for (const Area& area : {underpass.tunnel, underpass.hall}) {
    for (const float x : BayMiddles(area.min.x, area.max.x, kLampSpacing)) {
      for (const float z : BayMiddles(area.min.y, area.max.y, kLampSpacing)) {
        lamps.emplace_back(x, underpass.CeilingAt(x) - 0.25f, z);
      }
    }
  }
  return lamps;
}

// Sums ambient light, daylight and the lamps at one point; nothing here tests whether a wall
// stands in between. Daylight is full at the tunnel's west end and falls to about 37 % ten units
// further in.
Vec3 LightAt(const Underpass& underpass, const std::vector<Vec3>& lamps, Vec3 point, Vec3 normal) {
  constexpr Vec3 kAmbient{0.27f, 0.27f, 0.3f};
  constexpr Vec3 kLamp{11, 8.6f, 5.2f};
  constexpr Vec3 kDaylight{0.2f, 0.22f, 0.3f};
  Vec3 light = kAmbient + kDaylight * std::exp((underpass.tunnel.min.x - point.x) / 10);
  for (const Vec3& lamp : lamps) {
    const Vec3 toLamp = lamp - point;
    // Expects a normal of unit length. Surfaces turned away from the lamp get nothing from it.
    const float facing = std::max(glm::dot(normal, Direction(toLamp)), 0.0f);
    // The lamps are shaded, and shine downwards.
    const float below = std::clamp(Direction(toLamp).y * 2, 0.0f, 1.0f);
    // The 6 keeps light near a lamp bounded. For a floor point 4 straight below, facing and below
    // are both 1, so red gains 11 / (16 + 6) = 0.5.
    light += kLamp * below * facing / (glm::dot(toLamp, toLamp) + 6);
  }
  return light;
}

/// A stretch of wall whose face is on the left of the way from one point to the other.
void AddLinedWall(SceneryBuilder& scenery, const Underpass& underpass, Vec2 from, Vec2 to) {
  const Vec3 start = AtHeight(from, underpass.FloorAt(from.x));
  const Vec3 end = AtHeight(to, underpass.FloorAt(to.x));
  // Starts below the floor, so that no gap shows where the floor dips between the two ends, which
  // are the only places its height is asked.
  float bottom = -0.3f;
  for (const auto& [top, surface] : kLining) {
    scenery.AddQuad(start + kUp * bottom, end + kUp * bottom, end + kUp * top, start + kUp * top,
                    surface, 2.5f);
    bottom = top;
  }
  // Points away from the visible face: for a wall running east this is -z, so swapping from and to
  // would put the solid inside the room.
  const Vec3 behind = glm::cross(kUp, Direction(Flat(end - start))) * kWallThickness;
  // One solid serves a sloping stretch, so it reaches from below the lower end to full headroom
  // above the higher one.
  scenery.AddSolid(AtHeight(from, std::min(start.y, end.y) - 1),
                   AtHeight(to, std::max(start.y, end.y) + Underpass::kHeadroom) + behind);
}

/// A ceiling with a beam at its west end. Its upper side keeps the sun out.
void AddCeiling(SceneryBuilder& scenery, const Underpass& underpass, const Area& bay) {
  const auto corner = [&](float x, float z, float lift = 0) {
    return Vec3(x, underpass.CeilingAt(x) + lift, z);
  };
  const Surface soffit = kConcrete.Shaded(0.78f).With(Occlusion::None);
  scenery.AddQuad(corner(bay.min.x, bay.min.y), corner(bay.max.x, bay.min.y),
                  corner(bay.max.x, bay.max.y), corner(bay.min.x, bay.max.y), soffit, 5);
  // The lid overhangs by 1 to the north, south and east, covering the wall tops and the joint with
  // the next bay. It does not overhang to the west, where the tunnel opens.
  const Area lid{bay.min - Vec2(0, 1), bay.max + 1.0f};
  scenery.AddPolygon({corner(lid.min.x, lid.min.y, 0.3f), corner(lid.max.x, lid.min.y, 0.3f),
                      corner(lid.max.x, lid.max.y, 0.3f), corner(lid.min.x, lid.max.y, 0.3f)},
                     kUp, soffit);
  // The beam starts 0.1 above the ceiling, so its top is buried and needs no face.
  scenery.AddBox(corner(bay.min.x, bay.min.y, 0.1f), corner(bay.min.x + 0.5f, bay.max.y, -0.35f),
                 soffit.Shaded(0.8f), faces::kSides | faces::kBottom, 5);
  scenery.AddSolid(corner(bay.min.x, bay.min.y, 0.3f), corner(bay.max.x, bay.max.y));
}

/// The ceiling, the lamps and the north and south walls of a piece of the tunnel or the hall.
void AddVault(SceneryBuilder& scenery, const Underpass& underpass, const Area& piece) {
  // Rounding up and sharing the length evenly avoids a sliver at the end: a piece 12 long gets
  // three bays of 4, not two of 5 and one of 2.
  const int bayCount = static_cast<int>(std::ceil(piece.Size().x / kBayLength));
  for (int bay = 0; bay < bayCount; ++bay) {
    const float west = piece.min.x + piece.Size().x * bay / bayCount;
    // The same expression gives the next bay its west edge, so the two share exactly one value and
    // no crack opens.
    const float east = piece.min.x + piece.Size().x * (bay + 1) / bayCount;
    AddLinedWall(scenery, underpass, {west, piece.min.y}, {east, piece.min.y});
    // Runs east to west, against the wall above, so that both faces look inwards.
    AddLinedWall(scenery, underpass, {east, piece.max.y}, {west, piece.max.y});
    AddCeiling(scenery, underpass, {{west, piece.min.y}, {east, piece.max.y}});
  }
  // Filters the full list that LightAt also uses, so the visible tubes stay where the light comes
  // from.
  for (const Vec3& lamp : LampPositions(underpass)) {
    if (!piece.Contains(OnPlan(lamp))) continue;
    scenery.AddBox(lamp - Vec3(0.2f, 0.2f, 1.2f), lamp + Vec3(0.2f, 0.3f, 1.2f), kLampTube);
  }
}

void AddPillar(SceneryBuilder& scenery, Vec3 foot) {
  float bottom = 0;
  for (const auto& [top, surface] : kLining) {
    scenery.AddBox(foot + Vec3(-0.5f, bottom, -0.5f), foot + Vec3(0.5f, top, 0.5f), surface,
                   faces::kAround);
    // After the last band this holds the full headroom, which the solid below uses as its height.
    bottom = top;
  }
  scenery.AddSolid(foot + Vec3(-0.5f, 0, -0.5f), foot + Vec3(0.5f, bottom, 0.5f));
}

/// The end walls and what stands in the hall, whose middle stays clear for a car.
void AddHallFittings(SceneryBuilder& scenery, const Underpass& underpass) {
  constexpr Surface kCrate{.color = palette::kTimber.color, .detail = Detail::Planks};
  const Area& hall = underpass.hall;
  const float floor = underpass.ramp.to.y;
  AddLinedWall(scenery, underpass, {hall.max.x, hall.min.y}, hall.max);
  // This wall and the next close the hall's west side where it is wider than the tunnel, leaving
  // the tunnel's own width open.
  AddLinedWall(scenery, underpass, {hall.min.x, hall.max.y}, underpass.tunnel.max);
  AddLinedWall(scenery, underpass, {hall.min.x, underpass.tunnel.min.y}, hall.min);
  for (const float x : BayMiddles(hall.min.x, hall.max.x, kLampSpacing * 1.3f)) {
    // Pillars stand in line with the tunnel's sides, so the lane runs on between them.
    for (const float z : {underpass.tunnel.min.y, underpass.tunnel.max.y}) {
      AddPillar(scenery, {x, floor, z});
    }
  }
  for (const Vec2& corner : {hall.max - 2.0f, Vec2(hall.max.x - 3, hall.min.y + 2)}) {
    // The placement holds while this object lives, so it needs its name though nothing reads it.
    // The corner's z doubles as the turn, which sets the two stacks at different angles.
    const auto inCorner = scenery.At(AtHeight(corner, floor), corner.y);
    scenery.AddSolidBox({-1.4f, 0, -0.7f}, {0, 1.3f, 0.7f}, kCrate);
    scenery.AddSolidBox({0.1f, 0, -0.5f}, {1.1f, 0.9f, 0.5f}, kCrate.Shaded(0.85f));
  }
  const auto onEndWall = scenery.At({hall.max.x, floor, hall.Center().y}, 270);
  AddGarageDoor(scenery, {}, {7, 3.5f}, Rgb(0x8C929C));
  AddSign(scenery, {0, 4.3f}, {.text = "ROAD CLOSED", .board = Rgb(0xC8452F)});
}

/// A wall that holds the ground back between two points, with a parapet on top.
void AddRetainingWall(SceneryBuilder& scenery, const Layout& layout, const Area& bay, float foot) {
  // Takes the higher ground of two opposite corners, so the top stays level along a bay and steps
  // from one bay to the next.
  const float top = std::max(layout.HeightAt(bay.min), layout.HeightAt(bay.max)) + kParapetHeight;
  scenery.AddSolidBox(AtHeight(bay.min, foot), AtHeight(bay.max, top), palette::kPlinth,
                      faces::kAround, 2.5f);
  // The coping is a little wider than the wall and covers its top, for which the box above makes
  // no face.
  const Area coping = bay.Grown(0.08f);
  scenery.AddBox(AtHeight(coping.min, top), AtHeight(coping.max, top + 0.15f),
                 palette::kStone.With(Occlusion::None));
}

void AddCutting(SceneryBuilder& scenery, const Layout& layout) {
  const Underpass& underpass = layout.underpass;
  const Area& cutting = underpass.cutting;
  for (const float z : {cutting.min.y - kWallThickness, cutting.max.y}) {
    const Area wall{{cutting.min.x, z}, {cutting.max.x, z + kWallThickness}};
    for (const Area& bay : CutIntoTiles(wall, kBayLength)) {
      // The floor falls towards the east, so the bay's east end gives the deeper foot.
      AddRetainingWall(scenery, layout, bay, underpass.FloorAt(bay.max.x) - 0.3f);
    }
  }
  const float portalX = cutting.max.x;
  // The portal wall begins 0.4 below the ceiling, just lower than the 0.35 by which a ceiling beam
  // hangs down, and so covers the edge behind it.
  const float lintel = underpass.CeilingAt(portalX) - 0.4f;
  AddRetainingWall(scenery, layout, {{portalX - kWallThickness, cutting.min.y}, cutting.max},
                   lintel);
  const auto onPortal = scenery.At({portalX - kWallThickness, lintel, cutting.Center().y}, 270);
  scenery.AddBox({-kLotDistance, 0, 0}, {kLotDistance, 0.35f, 0.1f}, kStripe, faces::kMounted);
  AddSign(scenery, {0, 1.6f},
          {.text = "UNDERPASS", .board = Rgb(0x2F4F86), .height = 1.8f, .maxWidth = 12});
}

std::shared_ptr<Ground> PaintFloor(const Underpass& underpass) {
  // The floor keeps a reference to the underpass and must not outlive it.
  auto floor =
      std::make_shared<Ground>([&underpass](Vec2 point) { return underpass.FloorAt(point.x); });
  floor->Paint(underpass.ramp.Band(kLotDistance), Cover::Paving);
  floor->Paint(underpass.hall.Grown(1), Cover::Concrete);
  Road carriageway = underpass.ramp;
  // The carriageway is a shortened copy that stops before the end wall; the centre line below
  // still follows the full ramp.
  carriageway.to.x = underpass.hall.max.x - kLotDistance;
  floor->PaintCarriageways({carriageway});
  MarkCentreLine(*floor, underpass.ramp);
  return floor;
}

}  // namespace

void DigUnderpass(CityPlan& plan) {
  using Surroundings = SceneryModel::Surroundings;
  const Underpass& underpass = plan.layout.underpass;
  const std::shared_ptr<Ground> floor = PaintFloor(underpass);
  // Captures the shared pointer by value, so each callback that holds a copy keeps the floor alive
  // after this function returns.
  const auto addFloor = [floor](SceneryBuilder& scenery, const Area& piece) {
    floor->AddTile(scenery, piece, scenery.ByLod(2.0f, 3.4f, 5.0f));
  };

  plan.AddInPlace({.build = [&layout = plan.layout](auto& scenery) { AddCutting(scenery, layout); },
                   .surroundings = Surroundings::Nothing});
  for (const Area& piece : CutIntoTiles(underpass.cutting, kPieceLength)) {
    // Colliders are added right here, while the visible tile waits for its callback. Both come
    // from the same floor and so agree.
    floor->AddColliders(plan.colliders, piece);
    plan.AddInPlace({.build = [=](SceneryBuilder& scenery) { addFloor(scenery, piece); },
                     .surroundings = Surroundings::City});
  }

  std::vector<Area> pieces = CutIntoTiles(underpass.tunnel, kPieceLength);
  // The hall stays whole, so that its fittings belong to a single piece.
  pieces.push_back(underpass.hall);
  for (const Area& piece : pieces) {
    floor->AddColliders(plan.colliders, piece);
    const auto build = [=, &underpass](SceneryBuilder& scenery) {
      addFloor(scenery, piece);
      AddVault(scenery, underpass, piece);
      // An exact comparison is enough, since the hall's piece is a plain copy of the hall.
      if (piece.max == underpass.hall.max) AddHallFittings(scenery, underpass);
    };
    // The lamps are worked out once per piece and kept by value, rather than again for each point
    // that is lit.
    const auto light = [&underpass, lamps = LampPositions(underpass)](Vec3 point, Vec3 normal) {
      return LightAt(underpass, lamps, point, normal);
    };
    plan.AddInPlace({.build = build, .surroundings = Surroundings::Nothing, .lampLight = light});
  }
}

}  // namespace morvane
