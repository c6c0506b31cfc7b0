// Office blocks behind their forecourts, and the sheds of the works district.

#include "bake/city/buildings.h"
#include "scenes/models/outdoors/facade.h"
#include "scenes/models/outdoors/greenery.h"
#include "scenes/models/outdoors/roofs.h"
#include "scenes/models/outdoors/shop_front.h"
#include "scenes/models/outdoors/street_furniture.h"

namespace morvane {
namespace {

using namespace faces;
using palette::kTrim;

// The lot's front edge lies at z 0 and its depth runs towards negative z. Of the 24 m the
// forecourt takes 5 and a strip at the back 1, which leaves 18 for the building.
constexpr float kLotDepth = 24;
constexpr float kForecourtDepth = 5;
constexpr float kSideGap = 2;
constexpr float kLobbyHeight = 5;
constexpr float kStoreyHeight = 3.3f;

/// How the windows sit in the wall.
struct Glazing {
  // Measured up from the foot of the storey, while the pane's top keeps 0.25 m below the next
  // storey.
  float sillHeight = 0;
  // The width aimed at. The real bays divide the glazed stretch evenly, so they can come out a
  // little wider or narrower.
  float bayWidth = 0;
  /// Of the uprights between the bays.
  float pierWidth = 0;
  // Above 0.25 the piers keep their side faces even in the far model.
  float pierDepth = 0;
};

constexpr Glazing kRibbons{
    .sillHeight = 1.2f, .bayWidth = 2.4f, .pierWidth = 0.14f, .pierDepth = 0.1f};
// These piers are wider than 0.5, so AddOfficeFace gives them the wall's colour instead of the
// trim's, and deeper than 0.25, so their sides still show from afar.
constexpr Glazing kPiers{.sillHeight = 1, .bayWidth = 2.9f, .pierWidth = 0.95f, .pierDepth = 0.3f};
constexpr Glazing kCurtain{
    .sillHeight = 0.3f, .bayWidth = 2.6f, .pierWidth = 0.2f, .pierDepth = 0.18f};

// The floors are those above the lobby, so an office with none still has its 5 m ground floor.
struct Office {
  Look look;
  std::string name;
  Vec2 size;
  int floors = 0;
  Glazing glazing;

  // Four floors give 5 + 4 * 3.3 + 0.6 = 18.8 m. The last 0.6 makes room above the top storey for
  // the 0.5 m cornice.
  float Height() const { return kLobbyHeight + floors * kStoreyHeight + 0.6f; }
};

/// A row of panes from one height to another, a few of them lit.
void AddPaneRow(SceneryBuilder& scenery, float half, float bayWidth, Vec2 heights, float litShare) {
  // In front of the wall panel at z 0, which would otherwise share its plane, and behind the faces
  // of the piers, the shallowest of which stand out 0.1.
  constexpr float kPaneZ = 0.05f;
  // From afar one pane spans the whole row and no lit windows are picked out.
  if (scenery.IsFar()) {
    return AddPane(scenery, {-half, heights[0]}, {half, heights[1]}, kPaneZ);
  }
  const std::vector<float> bays = BayMiddles(-half, half, bayWidth);
  // Half of one bay, so that neighbouring panes meet: with half at 12 and ten bays it is 1.2, and
  // a pane is 2.4 wide. The stretch must yield at least one bay.
  const float reach = half / bays.size();
  for (const float x : bays) {
    AddPane(scenery, {x - reach, heights[0]}, {x + reach, heights[1]}, kPaneZ,
            ChanceAt(scenery, {x, heights[0], 0}) < litShare);
  }
}

// Stands a pier at both ends of the stretch and at the joins between bays, one more than there are
// bays. The joins fit the panes only if AddPaneRow gets the same half and bay width, since both
// count their bays with BayMiddles.
void AddPiers(SceneryBuilder& scenery, float half, const Glazing& glazing, Vec2 heights,
              const Surface& surface) {
  const int bayCount = static_cast<int>(BayMiddles(-half, half, glazing.bayWidth).size());
  const bool showsSides = !scenery.IsFar() || glazing.pierDepth > 0.25f;
  for (int pier = 0; pier <= bayCount; ++pier) {
    // The cast keeps the division from being done in whole numbers. With half at 6 and five bays
    // the piers stand at -6, -3.6, -1.2, 1.2, 3.6 and 6.
    const float x = glm::mix(-half, half, static_cast<float>(pier) / bayCount);
    scenery.AddBox({x - glazing.pierWidth / 2, heights[0], 0},
                   {x + glazing.pierWidth / 2, heights[1], glazing.pierDepth},
                   surface.With(Occlusion::None), showsSides ? kFront | kSides : kFront);
  }
}

// Draws one wall in that wall's own frame: x runs from its middle, y from the ground, and z
// outwards. The parts are layered by their z, so a new one needs a depth of its own.
void AddOfficeFace(SceneryBuilder& scenery, const Office& office, float width) {
  constexpr Glazing kLobby{.bayWidth = 3.6f, .pierWidth = 0.6f, .pierDepth = 0.2f};
  const Surface& wall = office.look.wall;
  const Glazing& glazing = office.glazing;
  const float half = width / 2;
  // Leaves 0.8 m of bare wall at either corner.
  const float glazedHalf = half - 0.8f;
  const float top = office.Height();
  const Surface base{.color = office.look.accent};

  scenery.AddPanel({-half, 0}, {half, kLobbyHeight}, 0, wall.Shaded(0.85f), 3);
  AddPaneRow(scenery, glazedHalf, kLobby.bayWidth, {0.6f, 3.6f}, 0.25f);
  // The piers end at 4.6, a little above the underside of the band at 4.5. The band is deeper,
  // 0.35 against 0.2, and hides their tops.
  AddPiers(scenery, glazedHalf, kLobby, {0, kLobbyHeight - 0.4f}, wall.Shaded(0.92f));
  // The band overshoots the wall by as much as it stands out, so that the bands of two walls close
  // the corner between them. Its ends need no faces, as the next wall's band covers them.
  scenery.AddBox({-half - 0.35f, kLobbyHeight - 0.5f, 0}, {half + 0.35f, kLobbyHeight, 0.35f}, base,
                 kFront | kTop | kBottom);

  scenery.AddPanel({-half, kLobbyHeight}, {half, top}, 0, wall, 6);
  for (int floor = 0; floor < office.floors; ++floor) {
    // For floor 0 this is 5. With ribbons the sill is then at 6.2 and the panes end at 8.05.
    const float foot = kLobbyHeight + floor * kStoreyHeight;
    const float sill = foot + glazing.sillHeight;
    AddPaneRow(scenery, glazedHalf, glazing.bayWidth, {sill, foot + kStoreyHeight - 0.25f}, 0.06f);
    if (scenery.IsFar()) continue;
    scenery.AddBox({-glazedHalf, sill - 0.12f, 0}, {glazedHalf, sill, 0.14f},
                   kTrim.With(Occlusion::None), kFront | kBottom);
  }
  // One set of piers runs through all the upper storeys and stops where the cornice begins.
  AddPiers(scenery, glazedHalf, glazing, {kLobbyHeight, top - 0.5f},
           glazing.pierWidth > 0.5f ? wall.Shaded(1.05f) : kTrim);
  // Overshoots by its own depth, as the band over the lobby does, to close the corners.
  scenery.AddBox({-half - 0.45f, top - 0.5f, 0}, {half + 0.45f, top, 0.45f}, kTrim,
                 kFront | kTop | kBottom);
}

/// In the front wall's frame.
void AddOfficeEntrance(SceneryBuilder& scenery, const Office& office) {
  constexpr float kHalfWidth = 3.6f;
  constexpr float kCanopyDepth = 2.8f;
  constexpr float kCanopyHeight = 3.3f;
  const Surface paint{.color = office.look.accent};
  scenery.AddBox({-2, 0, 0}, {2, kCanopyHeight, 0.3f}, paint, kFront | kSides);
  // The left side mirrors the right by the sign of x, so for -1 the first corner has the greater
  // x, -0.06 against -1.6.
  for (const float side : {-1.0f, 1.0f}) {
    AddPane(scenery, {side * 0.06f, 0.2f}, {side * 1.6f, 2.7f}, 0.33f, true);
    scenery.AddSolidBox({side * (kHalfWidth - 0.5f), 0, kCanopyDepth - 0.5f},
                        {side * (kHalfWidth - 0.25f), kCanopyHeight, kCanopyDepth - 0.25f}, kTrim,
                        kAround);
    // The beds reach 8.8 m from the middle, so a lot narrower than 17.6 m would have them stick
    // out past its sides. Their z ends at 4.1, within the forecourt's 5.
    AddFlowerBed(scenery, {side * (kHalfWidth + 1), 2.4f}, {side * (kHalfWidth + 5.2f), 4.1f});
  }
  scenery.AddBox({-kHalfWidth, kCanopyHeight, 0}, {kHalfWidth, kCanopyHeight + 0.3f, kCanopyDepth},
                 kTrim.With(Occlusion::CastsAndReceives));
  // The named value holds the shifted frame until the end of its scope. The sign's point is 0.55
  // above the canopy's top at 3.6, half the sign's height, and its greatest width of 7 stays
  // within the canopy's 7.2.
  const auto onCanopy = scenery.At({0, 0, kCanopyDepth - 0.4f});
  AddSign(scenery, {0, kCanopyHeight + 0.85f},
          {.text = office.name, .board = paint.Shaded(0.75f).color, .height = 1.1f, .maxWidth = 7});
}

void AddOffice(SceneryBuilder& scenery, const Office& office) {
  // Moves the origin from the middle of the lot's front edge to the middle of the building. With a
  // depth of 18 that is z -14, and the front wall stands at -5.
  const auto centred = scenery.At({0, 0, -kForecourtDepth - office.size.y / 2});
  const Vec2 half = office.size / 2.0f;
  const float top = office.Height();
  scenery.AddSolid(AtHeight(-half - 0.2f, 0), AtHeight(half + 0.2f, top));
  scenery.AddOpaqueCore(office.size, top);
  scenery.AddMapMark(MapMark::Kind::Building, -half, half, office.look.wall.color);
  for (const Side side : kAllSides) {
    // Lives for one turn of the loop, so the roof below is placed in the centred frame again.
    const auto onWall = OnWall(scenery, office.size, side);
    AddOfficeFace(scenery, office, WallWidth(office.size, side));
    if (side == Side::Front) AddOfficeEntrance(scenery, office);
  }
  AddFlatRoof(scenery, office.size, top, office.look.wall);
  // A box on the roof, set off from the middle: on a building of 26 by 18 m it spans x from -7.15
  // to 4.55.
  scenery.AddBox(AtHeight(-half * 0.55f, top), AtHeight(half * 0.35f, top + 3.2f),
                 {.color = office.look.wall.color, .detail = Detail::Siding}, kStanding);
  // The mast stands on that box, which must therefore cover the origin. It grows by 0.6 m a floor,
  // so five floors carry one of 3 m.
  scenery.AddLathe({0, top + 3.2f, 0}, {{0.18f, 0}, {0.06f, 0.6f * office.floors}}, 4, {kTrim});
}

/// Drums and crates, about the origin.
void AddYardClutter(SceneryBuilder& scenery, Color drumColor) {
  constexpr Surface kCrate{.color = palette::kTimber.color, .detail = Detail::Siding};
  scenery.AddSolidBox({-1.3f, 0, -0.6f}, {-0.1f, 1.2f, 0.6f}, kCrate);
  scenery.AddSolidBox({-1.1f, 1.2f, -0.4f}, {-0.3f, 2, 0.4f}, kCrate.Shaded(0.88f));
  // One collider for both drums, which together span x from 0.1 to 1.35.
  scenery.AddSolid({0, 0, -0.4f}, {1.4f, 0.9f, 0.4f});
  for (const float x : {0.4f, 1.05f}) {
    // The profile lists radius and height from the foot up, and its last point at radius 0 closes
    // the lid.
    scenery.AddLathe({x, 0, 0}, {{0.3f, 0}, {0.3f, 0.86f}, {0.27f, 0.9f}, {0, 0.9f}},
                     scenery.ByLod(9, 6, 4), {{drumColor}});
  }
}

void AddShed(SceneryBuilder& scenery, const Look& look, const std::string& name, Vec2 size) {
  constexpr float kEaves = 6.2f;
  constexpr WindowStyle kHighWindow{.size = {1.9f, 1.3f}};
  const auto centred = scenery.At({0, 0, -kForecourtDepth - size.y / 2});
  AddWalledBox(scenery, size, kEaves, look.wall);
  // The rise follows the width, so sheds of different widths have the same slope: 20 m wide gives
  // a rise of 4.
  AddGableRoof(scenery, {.size = size, .eaves = kEaves, .rise = size.x * 0.2f, .wall = look.wall});
  // The front is left out because its door, sign and garage door need a layout of their own.
  for (const Side side : {Side::Right, Side::Back, Side::Left}) {
    const auto onWall = OnWall(scenery, size, side);
    const float half = WallWidth(size, side) / 2;
    for (const float x : BayMiddles(-half, half, 4)) AddWindow(scenery, {x, 3.6f}, kHighWindow);
  }

  const auto onFront = OnWall(scenery, size, Side::Front);
  // Two metres in from the corners. The door takes the right end and the clutter the left, on
  // either side of the garage door's 5 m. The drums reach 1.4 past -aside, so they clear that door
  // from a building width of 11.8 on.
  const float aside = size.x / 2 - 2;
  AddGarageDoor(scenery, {}, {5, 4}, look.accent);
  AddSign(scenery, {0, 5.1f}, {.text = name, .board = look.accent, .height = 1.3f});
  AddDoor(scenery, {aside, 0}, look.accent);
  for (const float x : {-aside, aside}) AddWindow(scenery, {x, 3.6f}, kHighWindow);
  const auto inYard = scenery.At({-aside, 0, 1.2f});
  AddYardClutter(scenery, look.accent);
}

// A lot 30 m wide yields a building of 26 by 18.
Vec2 Footprint(float lotWidth) {
  return {lotWidth - 2 * kSideGap, kLotDepth - kForecourtDepth - 1};
}

}  // namespace

Building DesignOffice(const DataNode& row, const Look& look) {
  row.AllowOnly({"name", "width", "floors", "windows", "look"});
  const auto width = row["width"].As<float>();
  const Office office{.look = look,
                      .name = row["name"].As<std::string>(),
                      .size = Footprint(width),
                      .floors = row["floors"].As<int>(),
                      .glazing = row["windows"].OneOf<Glazing>(
                          {{"ribbons", kRibbons}, {"piers", kPiers}, {"curtain", kCurtain}})};
  // The size handed on is the lot's, not the building's. The builder copies the office, as it runs
  // after this function's locals are gone.
  return {{width, kLotDepth}, [=](SceneryBuilder& scenery) { AddOffice(scenery, office); }};
}

// Takes a narrower set of keys than DesignOffice, as the shed's height and windows are fixed. The
// drive spans x from -3 to 3, half a metre more on either side than the garage door.
Building DesignWorks(const DataNode& row, const Look& look) {
  row.AllowOnly({"name", "width", "look"});
  const auto width = row["width"].As<float>();
  const auto name = row["name"].As<std::string>();
  return {.size = {width, kLotDepth},
          .build = [=](SceneryBuilder& scenery) { AddShed(scenery, look, name, Footprint(width)); },
          .drive = Vec2(-3, 3)};
}

}  // namespace morvane
