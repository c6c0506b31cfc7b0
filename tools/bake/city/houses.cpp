// A detached house in its garden. Its front wall is at z = 0 of the frame that these functions use.

#include "bake/city/buildings.h"
#include "scenes/models/outdoors/facade.h"
#include "scenes/models/outdoors/fences.h"
#include "scenes/models/outdoors/greenery.h"
#include "scenes/models/outdoors/roofs.h"
#include "scenes/models/outdoors/street_furniture.h"

namespace morvane {
namespace {

// The lot is 23 m deep. DesignHouse moves the house 6.5 m in from the lot's front edge, so in the
// house's frame the lot runs from z = 6.5 at the front to 6.5 - 23 = -16.5 at the back.
constexpr float kLotDepth = 23;
constexpr float kFrontGardenDepth = 6.5f;
constexpr float kDriveWidth = 2.9f;
/// Beyond the lot: where the drive crosses the grass verge.
constexpr Vec2 kVergeSpan{2.45f, 3.8f};

// The eaves also tell one storey from two, since upper windows are added only at kHighEaves or
// more. An upper window 1.38 m tall on the sill at 4 ends at 5.38, which fits under 5.9 but would
// hang above walls of 3.4.
constexpr float kLowEaves = 3.4f;
constexpr float kHighEaves = 5.9f;
constexpr float kFloorHeight = 0.45f;
constexpr float kLowerSill = 1.3f;
constexpr float kUpperSill = 4;

enum class GardenEdge { Pickets, Hedge, Wall };

struct House {
  Look look;
  float lotWidth = 0;
  GardenEdge edge = GardenEdge::Pickets;
  Color flowers;

  // Keeps the drive 0.6 m off the lot's right edge. On a lot 18 m wide its middle is at 9 - 0.6 -
  // 1.45 = 6.95, so the drive covers x = 5.5 to 8.4.
  float DriveX() const { return lotWidth / 2 - 0.6f - kDriveWidth / 2; }
  WindowStyle Window(float width, bool hasFlowers = false) const {
    return {.size = {width, 1.38f},
            .shutters = look.accent,
            .flowers = hasFlowers ? std::optional(flowers) : std::nullopt};
  }
};

/// Builds the house itself, and returns the x of its front door.
using HouseForm = float (*)(SceneryBuilder&, const House&);

/// Walls whose front is at z = 0, with windows on the other three sides.
void AddBody(SceneryBuilder& scenery, const House& house, Vec2 size, float eaves) {
  // The frame lasts until this function returns. The caller is then back in the frame with the
  // front wall at z = 0, where it adds the front windows itself.
  const auto centred = scenery.At({0, 0, -size.y / 2});
  AddWalledBox(scenery, size, eaves, house.look.wall);
  for (const Side side : {Side::Right, Side::Back, Side::Left}) {
    const auto onWall = OnWall(scenery, size, side);
    const float half = WallWidth(size, side) / 2;
    WindowStyle style = house.Window(1);
    style.isPlain = side == Side::Back;
    if (style.isPlain) style.shutters.reset();
    for (const float x : BayMiddles(-half, half, 3.6f)) {
      AddWindow(scenery, {x, kLowerSill}, style);
      if (eaves >= kHighEaves) AddWindow(scenery, {x, kUpperSill}, style);
    }
  }
}

void AddGabledRoof(SceneryBuilder& scenery, const House& house, Vec2 size, float eaves,
                   float rise) {
  AddGableRoof(scenery, {.size = size,
                         .eaves = eaves,
                         .rise = rise,
                         .wall = house.look.wall,
                         .tiles = house.look.roof});
}

// The door takes its x from the porch's steps, so the two stay in line. A house form must return
// that same x, because AddGarden centres the path and the gate on it.
void AddEntrance(SceneryBuilder& scenery, const House& house, Porch porch) {
  porch.roof = house.look.roof;
  AddDoor(scenery, {porch.stepsX, kFloorHeight}, house.look.accent);
  AddPorch(scenery, porch);
}

/// A ridge along the street, a gabled wing that juts out of it, and a porch in their angle.
float AddWingedHouse(SceneryBuilder& scenery, const House& house, float eaves, float rise) {
  constexpr Vec2 kBody{10, 8};
  constexpr Vec2 kWing{4.4f, 5.4f};
  constexpr float kDoorX = 0.9f;
  AddBody(scenery, house, kBody, eaves);
  {
    // Without a turn the gable faces the street, as in AddGabledHouse. Here the frame is turned by
    // 90 degrees and the sides are swapped to match, which lays the ridge along the street. The
    // braces end the frame before the wing's begins.
    const auto alongStreet = scenery.At({0, 0, -kBody.y / 2}, 90);
    AddGabledRoof(scenery, house, {kBody.y, kBody.x}, eaves, rise);
  }
  {
    // The wing is centred here, so it spans z = -4 to 1.4 and x = -4.85 to -0.45. It stands 1.4 m
    // proud of the front wall, and its rear part is sunk into the body.
    const auto atWing = scenery.At({-2.65f, 0, -1.3f});
    AddWalledBox(scenery, kWing, eaves, house.look.wall);
    AddGabledRoof(scenery, house, kWing, eaves, 2.1f);
    const auto onFront = OnWall(scenery, kWing, Side::Front);
    AddWindow(scenery, {0, kLowerSill}, house.Window(1.8f, true));
    if (eaves >= kHighEaves) AddWindow(scenery, {0, kUpperSill}, house.Window(1.3f));
  }
  AddWindow(scenery, {3.3f, kLowerSill}, {});
  // The porch begins at -0.3, just right of the wing's side at -0.45. If the wing is widened or
  // moved, this has to follow.
  AddEntrance(scenery, house, {.fromX = -0.3f, .toX = 4.8f, .stepsX = kDoorX});
  // The chimney starts at the eaves and is given 0.9 m more than the roof's rise, so it clears the
  // ridge whatever rise the caller passes.
  AddChimney(scenery, {3.4f, eaves, -4.8f}, rise + 0.9f);
  AddBush(scenery, {-4.3f, 0, 2.2f}, 0.65f, house.flowers);
  AddBush(scenery, {-1.4f, 0, 2.2f}, 0.55f, palette::kWhiteFlowers);
  AddBush(scenery, {3.1f, 0, 2.8f}, 0.5f, palette::kYellowFlowers);
  return kDoorX;
}

// AddBody leaves the front wall without windows, so the upper ones beside the wing are added here.
// They stay to the right of the wing, which ends at x = -0.45 and gets an upper window of its own
// at these eaves.
float AddCrossedHouse(SceneryBuilder& scenery, const House& house) {
  for (const float x : {1.1f, 3.5f})
    AddWindow(scenery, {x, kUpperSill + 0.1f}, house.Window(0.95f));
  return AddWingedHouse(scenery, house, kHighEaves, 2.7f);
}

float AddCottage(SceneryBuilder& scenery, const House& house) {
  // The dormer sits on the slope. The roof rises 3.3 m over half of the body's 8 m depth, so at z
  // = -0.8 it is about 3.4 + 3.3 * 0.8 / 4 = 4.06 high, close to the 4.1 given here.
  AddDormer(scenery, {2.2f, 4.1f, -0.8f}, house.look.wall, house.look.roof);
  return AddWingedHouse(scenery, house, kLowEaves, 3.3f);
}

void AddGarage(SceneryBuilder& scenery, const House& house) {
  constexpr Vec2 kSize{3.7f, 6};
  constexpr float kEaves = 2.7f;
  // The garage is 6 m deep about z = -4.5, so its door is at z = -1.5, where AddGarden starts the
  // drive. Its left wall is at lotWidth / 2 - 4.2: on a lot 16 m wide that is 3.8, just the
  // half-width of the gabled body, so a narrower lot would push the two into each other.
  const auto atGarage = scenery.At({house.DriveX() - 0.3f, 0, -4.5f});
  AddWalledBox(scenery, kSize, kEaves, house.look.wall);
  AddGabledRoof(scenery, house, kSize, kEaves, 1.3f);
  const auto onFront = OnWall(scenery, kSize, Side::Front);
  AddGarageDoor(scenery, {}, {2.7f, 2.2f}, house.look.accent);
}

/// Tall and narrow, with its gable to the street and a garage beside it.
float AddGabledHouse(SceneryBuilder& scenery, const House& house) {
  constexpr Vec2 kBody{7.6f, 9};
  constexpr float kDoorX = -1.9f;
  AddBody(scenery, house, kBody, kHighEaves);
  AddWindow(scenery, {1.6f, kLowerSill}, {.size = {2, 1.4f}, .flowers = house.flowers});
  for (const float x : {-1.8f, 1.8f})
    AddWindow(scenery, {x, kUpperSill + 0.15f}, house.Window(1.05f));
  AddEntrance(scenery, house, {.fromX = -3.3f, .toX = -0.5f, .stepsX = kDoorX, .isGabled = true});
  AddChimney(scenery, {2.2f, kHighEaves, -5}, 3.5f);
  AddBush(scenery, {0.6f, 0, 0.9f}, 0.62f, house.flowers);
  AddBush(scenery, {2.8f, 0, 0.9f}, 0.55f, palette::kWhiteFlowers);
  AddGarage(scenery, house);
  // The roof comes last because this frame holds for the rest of the function; whatever is placed
  // after it would be shifted back by half the body's depth.
  const auto centred = scenery.At({0, 0, -kBody.y / 2});
  AddGabledRoof(scenery, house, kBody, kHighEaves, 3);
  return kDoorX;
}

/// Square and even, under a hipped roof.
float AddVilla(SceneryBuilder& scenery, const House& house) {
  constexpr Vec2 kBody{10.4f, 8.4f};
  AddBody(scenery, house, kBody, kHighEaves);
  AddWindow(scenery, {0, kUpperSill + 0.35f}, {.size = {0.9f, 1}});
  for (const float x : {-3.3f, 3.3f}) {
    AddWindow(scenery, {x, kLowerSill}, house.Window(1.5f, true));
    AddWindow(scenery, {x, kUpperSill}, house.Window(1.2f));
    AddBush(scenery, {x * 1.1f, 0, 1.2f}, 0.62f, house.flowers);
  }
  AddEntrance(scenery, house, {.fromX = -1.5f, .toX = 1.5f, .isGabled = true});
  AddChimney(scenery, {-3, kHighEaves, -4.2f}, 3.2f);
  const auto centred = scenery.At({0, 0, -kBody.y / 2});
  AddHippedRoof(scenery,
                {.size = kBody, .eaves = kHighEaves, .rise = 2.9f, .tiles = house.look.roof});
  // The porch above leaves stepsX unset, and the garden path is centred on this 0.
  return 0;
}

void AddGardenEdge(SceneryBuilder& scenery, GardenEdge edge, float fromX, float toX) {
  // The edging stands at z = 6, half a metre inside the lot's front edge. The y of these plan
  // points is the frame's z.
  const Vec2 from(fromX, kFrontGardenDepth - 0.5f);
  const Vec2 to(toX, from.y);
  switch (edge) {
    case GardenEdge::Pickets:
      return AddPicketFence(scenery, from, to);
    case GardenEdge::Hedge:
      return AddHedge(scenery, from, to);
    case GardenEdge::Wall:
      return AddGardenWall(scenery, from, to, 0.6f);
  }
}

void AddGarden(SceneryBuilder& scenery, const House& house, float doorX) {
  constexpr float kGateHalf = 0.95f;
  constexpr float kPathHalf = 0.6f;
  const float half = house.lotWidth / 2 - 0.12f;
  // Holds the x of the drive's left and right edges, not a point on the plan.
  const Vec2 drive = house.DriveX() + Vec2(-kDriveWidth, kDriveWidth) / 2.0f;
  const Surface slabs = palette::kPaving.Shaded(0.93f);
  scenery.AddPath({doorX - kPathHalf, 2.4f}, {doorX + kPathHalf, kFrontGardenDepth},
                  palette::kGardenPath);
  scenery.AddPath({drive[0], -1.5f}, {drive[1], kFrontGardenDepth}, slabs);
  // The drive breaks off between z = 6.5 and 8.95, which leaves the pavement there uncovered.
  scenery.AddPath({drive[0], kFrontGardenDepth + kVergeSpan[0]},
                  {drive[1], kFrontGardenDepth + kVergeSpan[1]}, slabs);

  // The edging leaves a gap of 1.9 m about the door for a path 1.2 m wide, and it stops 0.3 m
  // short of the drive, so the drive stays open to the street.
  AddGardenEdge(scenery, house.edge, 0.3f - half, doorX - kGateHalf);
  AddGardenEdge(scenery, house.edge, doorX + kGateHalf, drive[0] - 0.3f);
  const float back = kFrontGardenDepth - kLotDepth + 0.12f;
  AddBoardFence(scenery, {-half, -1}, {-half, back});
  AddBoardFence(scenery, {half, -1}, {half, back});
  AddBoardFence(scenery, {-half, back}, {half, back});
  AddBush(scenery, {1.6f - half, 0, 4.4f}, 0.9f);
  // The far level does without the mailbox and the bin. As that level also supplies the occluders
  // in Bake, neither of them darkens the ground.
  if (scenery.IsFar()) return;
  {
    const auto byGate = scenery.At({doorX + kGateHalf + 0.5f, 0, kFrontGardenDepth - 0.02f});
    AddMailbox(scenery, house.look.accent);
  }
  const auto byDrive = scenery.At({drive[1] - 0.1f, 0, 0.6f});
  AddBin(scenery, house.edge == GardenEdge::Hedge ? Rgb(0x3F6AA8) : Rgb(0x3F7F58));
}

}  // namespace

Building DesignHouse(const DataNode& row, const Look& look) {
  row.AllowOnly({"form", "width", "edge", "look", "mirrored"});
  const auto form = row["form"].OneOf<HouseForm>({{"crossed", AddCrossedHouse},
                                                  {"cottage", AddCottage},
                                                  {"gabled", AddGabledHouse},
                                                  {"villa", AddVilla}});
  // Mirroring flips x about the lot's middle, which puts the drive on the left. The forms and the
  // garden are written for the unmirrored house only.
  const float mirror = row.Or("mirrored", false) ? -1 : 1;
  const House house{.look = look,
                    .lotWidth = row["width"].As<float>(),
                    .edge = row["edge"].OneOf<GardenEdge>({{"pickets", GardenEdge::Pickets},
                                                           {"hedge", GardenEdge::Hedge},
                                                           {"wall", GardenEdge::Wall}}),
                    .flowers = mirror < 0 ? Rgb(0xFF5A6A) : palette::kPinkFlowers};
  // Captures by value, because the builder is called long after this function has returned, and
  // once for each level of detail.
  const auto build = [=](SceneryBuilder& scenery) {
    const auto atFrontWall = scenery.At({0, 0, -kFrontGardenDepth});
    const auto mirrored = scenery.Scaled({mirror, 1, 1});
    // The form runs before the garden is laid, since its result, the door's x, is an argument of
    // AddGarden.
    AddGarden(scenery, house, form(scenery, house));
  };
  // These values are in the lot's frame, outside the mirrored one, so the mirror is applied by
  // hand. The drive's span is 1.2 times its width: 5.21 to 8.69 on a lot 18 m wide, or -5.21 to
  // -8.69 when mirrored, with the larger end first. The tree goes on the side away from the drive,
  // 2.2 m from the back.
  return {.size = {house.lotWidth, kLotDepth},
          .build = build,
          .drive = mirror * (house.DriveX() + Vec2(-kDriveWidth, kDriveWidth) * 0.6f),
          .treeSpots = {{-mirror * house.lotWidth / 4, 2.2f - kLotDepth}}};
}

}  // namespace morvane
