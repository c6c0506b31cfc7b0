// What stands on a lot: planting, fences, paths and street furniture.

#include "bake/places/piece.h"
#include "scenes/models/outdoors/fences.h"
#include "scenes/models/outdoors/greenery.h"
#include "scenes/models/outdoors/street_furniture.h"

namespace morvane {
namespace {

// The height at which the model is drawn with a scale of 1: a tree of 10.5 gets 1.5.
constexpr float kTreeHeight = 7;
constexpr float kConiferHeight = 9;

/// The two ends of a piece that is laid along a line.
Vec2 StartOf(const Piece& piece) {
  // The line runs through the middle of the piece, at z = 0, so its depth has no effect on where a
  // fence or hedge stands.
  return {piece.Low().x, 0};
}
Vec2 EndOf(const Piece& piece) {
  return {piece.High().x, 0};
}

void MakeTree(Workshop& workshop, Piece& tree) {
  const Foliage foliage = !tree.entry.Has("style")
                              ? kSummerLeaves
                              : tree.entry["style"].OneOf<Foliage>({{"summer", kSummerLeaves},
                                                                    {"spring", kSpringLeaves},
                                                                    {"autumn", kAutumnLeaves},
                                                                    {"blossom", kBlossom}});
  // The remainder leaves sixteen seeds to choose from, so trees with 3 and 19 are alike if their
  // size and style are too.
  AddTree(workshop.shapes, {}, foliage, tree.size.y / kTreeHeight, tree.seed % 16);
}

void MakeConifer(Workshop& workshop, Piece& tree) {
  AddConifer(workshop.shapes, {}, tree.size.y / kConiferHeight);
}

/// A tint gives it flowers.
void MakeBush(Workshop& workshop, Piece& bush) {
  // The tint is optional here, unlike in makers that read the first one outright, so the list must
  // be checked before it is indexed.
  AddBush(workshop.shapes, {}, bush.size.x / 2,
          bush.tints.empty() ? std::nullopt : std::optional(bush.tints[0].color));
}

void MakePlanter(Workshop& workshop, Piece& planter) {
  AddPlanter(workshop.shapes, {}, planter.tints[0].color);
}

void MakeFlowerBed(Workshop& workshop, Piece& bed) {
  AddFlowerBed(workshop.shapes, OnPlan(bed.Low()), OnPlan(bed.High()));
}

void MakeHedge(Workshop& workshop, Piece& hedge) {
  AddHedge(workshop.shapes, StartOf(hedge), EndOf(hedge), hedge.size.y);
}

void MakePicketFence(Workshop& workshop, Piece& fence) {
  AddPicketFence(workshop.shapes, StartOf(fence), EndOf(fence));
}

void MakeBoardFence(Workshop& workshop, Piece& fence) {
  AddBoardFence(workshop.shapes, StartOf(fence), EndOf(fence), fence.size.y);
}

void MakeRailings(Workshop& workshop, Piece& fence) {
  AddRailings(workshop.shapes, StartOf(fence), EndOf(fence), fence.size.y);
}

void MakeGardenWall(Workshop& workshop, Piece& wall) {
  AddGardenWall(workshop.shapes, StartOf(wall), EndOf(wall), wall.size.y, wall.tints[0]);
}

void AddGateLeaf(ShapeBuilder& shapes, float reach, float height) {
  constexpr float kBarPitch = 0.16f;
  // The bars and rails below are laid out from the hinge towards positive x. A negative reach
  // mirrors the frame, so one layout serves both leaves.
  const auto mirrored = shapes.Scaled({glm::sign(reach), 1, 1});
  const float width = std::abs(reach);
  // The bars rise from 0.8 of the height at the hinge to all of it at the free end: from about
  // 1.76 to 2.2 on gates of 2.2.
  for (const float x : BayMiddles(0, width, kBarPitch)) {
    // The two leaves make one arch between them.
    const float top = height * (0.8f + 0.2f * std::sin(x / width * kPi / 2));
    shapes.AddBox({x - 0.016f, 0.08f, -0.016f}, {x + 0.016f, top, 0.016f}, palette::kIron,
                  faces::kAround);
    shapes.AddLathe({x, top, 0}, {{0.035f, 0}, {0, 0.13f}}, 4, {{.color = Rgb(0xE0B04C)}});
  }
  for (const float y : {0.18f, height * 0.4f, height * 0.72f}) {
    shapes.AddBox({0, y, -0.025f}, {width, y + 0.06f, 0.025f}, palette::kIron);
  }
}

/// Two iron leaves between piers, which swing away from the street.
void MakeGates(Workshop& workshop, Piece& gates) {
  constexpr float kPier = 0.6f;
  constexpr float kSwing = 90;
  for (const auto& [side, name] : {std::pair{1.0f, " left"}, {-1.0f, " right"}}) {
    // From the hinge to the middle of the gateway. At a width of 4.4 the left leaf hangs at 2.2
    // and reaches -2.2, and the right one the other way round.
    const float reach = -side * gates.High().x;
    const auto atHinge = workshop.shapes.At({-reach, 0, 0});
    // The pier goes outward from the hinge, so the whole takes up 0.6 more on each side than the
    // width of the piece.
    const Vec3 pierTop(side * kPier, gates.size.y, kPier / 2);
    workshop.AddBlock({0, 0, -kPier / 2}, pierTop, gates.tints[0], faces::kStanding);
    workshop.shapes.AddBall({pierTop.x / 2, pierTop.y + 0.2f, 0}, Vec3(0.24f), palette::kStone);
    const Area face = Area::Between({}, {reach, gates.size.y});
    // The suffix tells the two leaves apart by name. Their swings have opposite signs, because
    // they hang from opposite ends and must turn to the same side.
    const int leaf = workshop.AddLeaf({.name = gates.name + name,
                                       .kind = LeafKind::Gate,
                                       .swing = std::copysign(kSwing, reach),
                                       .solid = {{face.min, -0.04f}, {face.max, 0.04f}}});
    AddGateLeaf(workshop.ShapesOfLeaf(leaf), reach, gates.size.y);
  }
}

/// Where two overlap, "up" lifts one above the other.
void MakePath(Workshop& workshop, Piece& path) {
  // Just above the lawn, so that feet find paving there, not grass.
  constexpr Vec2 kFooting{-0.1f, 0.01f};
  workshop.shapes.AddPath(OnPlan(path.Low()), OnPlan(path.High()), path.tints[0]);
  // Here kFooting is a pair of heights, bottom and top, not a point on the plan.
  workshop.AddFooting({path.Low().x, kFooting.x, path.Low().z},
                      {path.High().x, kFooting.y, path.High().z});
}

/// "count" bays side by side, marked on asphalt.
void MakeParking(Workshop& workshop, Piece& parking) {
  constexpr float kHalfLine = 0.06f;
  workshop.shapes.AddPath(OnPlan(parking.Low()), OnPlan(parking.High()), palette::kAsphalt);
  const int bays = parking.Count(1);
  // One more line than there are bays, to close the last. A single bay of 2.8 gets lines at -1.15
  // and 1.15.
  for (int line = 0; line <= bays; ++line) {
    const float x = (parking.size.x - 0.5f) * (static_cast<float>(line) / bays - 0.5f);
    workshop.shapes.AddPath({x - kHalfLine, parking.Low().z + 0.2f},
                            {x + kHalfLine, parking.High().z - 0.2f}, palette::kRoadPaint, 2);
  }
}

void MakePool(Workshop& workshop, Piece& pool) {
  constexpr float kRimHeight = 0.1f;
  const Area edge{OnPlan(pool.Low()), OnPlan(pool.High())};
  const Area water = edge.Grown(-0.45f);
  workshop.shapes.AddPath(water.min, water.max, palette::kWater, 3);
  // What is left of the edge around the water comes as separate strips, each a block of its own,
  // so the stone leaves the middle open.
  for (const Area& rim : CutOut(edge, {&water, 1})) {
    workshop.AddBlock(AtHeight(rim.min, 0), AtHeight(rim.max, kRimHeight), palette::kStone,
                      faces::kStanding);
  }
}

/// An oil drum; or, wide and low, a stack of tyres. "count" is its hoops.
void MakeDrum(Workshop& workshop, Piece& drum) {
  const float radius = drum.size.x / 2;
  const int bands = drum.Count(3);
  const Surface body = workshop.Curved(drum.tints[0]);
  std::vector<LatheStep> profile;
  // Each band gives three steps: a narrow seam, then the full radius from a fifth to four fifths
  // of its height. The seam of the next band closes it, so the last band needs the step that
  // follows the loop.
  for (int band = 0; band < bands; ++band) {
    const float height = drum.size.y / bands;
    profile.push_back({radius * 0.9f, band * height});
    profile.push_back({radius, (band + 0.2f) * height});
    profile.push_back({radius, (band + 0.8f) * height});
  }
  profile.push_back({radius * 0.9f, drum.size.y});
  profile.push_back({0, drum.size.y - 0.02f});
  workshop.shapes.AddLathe({}, profile, workshop.shapes.ByLod(10, 7, 5), {body});
  workshop.shapes.AddSolid(drum.Low(), drum.High());
}

void MakeCrate(Workshop& workshop, Piece& crate) {
  constexpr float kBatten = 0.09f;
  constexpr Vec3 kSunk(0.02f, 0, 0.02f);
  // Only the colour is taken over, so the battens carry none of the tint's other properties.
  const Surface batten{.color = crate.tints[0].Shaded(0.8f).color};
  // Vec3(kSunk.x) lowers the top by 0.02 as well, while the bottom stays where it was because
  // kSunk has no height.
  workshop.AddBlock(crate.Low() + kSunk, crate.High() - Vec3(kSunk.x), crate.tints[0],
                    faces::kStanding);
  const Area top{OnPlan(crate.Low()), OnPlan(crate.High())};
  for (const WallSide side : kWallSides) {
    const Area face = WallOf(top, side, 0, crate.size.y);
    // Cutting the field out of the face leaves a frame 0.09 wide. Its boards are 0.02 thick, as
    // much as the body was drawn in, so change both together.
    const Area field = face.Grown(-kBatten);
    for (const Area& strip : CutOut(face, {&field, 1})) {
      const Bounds board = SlabOn(top, side, strip, 0.02f, 0);
      workshop.shapes.AddBox(board.min, board.max, batten, faces::kStanding);
    }
  }
}

void MakeSkip(Workshop& workshop, Piece& skip) {
  // A skip of 1.3 has its body from 0.15 to 1.2 and its rim from 1.18 to 1.3, so the two overlap
  // and no gap shows. The narrower base fills the 0.15 beneath.
  const Vec3 body(skip.size.x, skip.size.y - 0.25f, skip.size.z);
  workshop.shapes.AddBevelledBox(kUp * (body.y / 2 + 0.15f), body, 0.06f, skip.tints[0]);
  workshop.shapes.AddBevelledBox(kUp * (skip.size.y - 0.06f),
                                 {body.x + 0.08f, 0.12f, body.z + 0.08f}, 0.04f, {Rgb(0x34383E)});
  workshop.shapes.AddBox(skip.Low() * 0.85f, Flat(skip.High()) * 0.85f + kUp * 0.15f,
                         {Rgb(0x24262A)}, faces::kAround);
  workshop.shapes.AddSolid(skip.Low(), skip.High());
}

// Turns a model function that takes no measures into a maker. Because the function is a template
// argument, each use is an ordinary function that the table can hold. The size of the piece does
// not reach the model.
template <void (*Add)(SceneryBuilder&)>
void MakeAsItComes(Workshop& workshop, Piece&) {
  Add(workshop.shapes);
}

template <void (*Add)(SceneryBuilder&, Color)>
void MakeInColour(Workshop& workshop, Piece& piece) {
  Add(workshop.shapes, piece.tints[0].color);
}

}  // namespace

// The sizes of the tree and the conifer are the constants that their makers divide by, so these
// rows give a scale of 1.
Makers GardenMakers() {
  return {
      {"tree", {MakeTree, Vec3(kTreeHeight)}},
      {"conifer", {MakeConifer, Vec3(kConiferHeight)}},
      {"bush", {MakeBush, Vec3(1.2f)}},
      {"planter", {MakePlanter, Vec3(1), {"pink"}}},
      {"flower bed", {MakeFlowerBed, {4, 0, 1.4f}}},
      {"hedge", {MakeHedge, Vec3(1)}},
      {"picket fence", {MakePicketFence, Vec3(1)}},
      {"board fence", {MakeBoardFence, Vec3(1.7f)}},
      {"railings", {MakeRailings, Vec3(1.6f)}},
      {"garden wall", {MakeGardenWall, Vec3(0.8f), {"brick brick"}}},
      {"gates", {MakeGates, {4.4f, 2.2f, 0}, {"brick brick"}}},
      {"path", {MakePath, {1, 0, 1}, {"sand paving"}}},
      {"parking", {MakeParking, {2.8f, 0, 5.2f}}},
      {"pool", {MakePool, {7, 0, 4}}},
      {"drum", {MakeDrum, {0.62f, 0.9f, 0.62f}, {"blue"}}},
      {"crate", {MakeCrate, Vec3(1), {"oak siding"}}},
      {"skip", {MakeSkip, {1.9f, 1.3f, 1.1f}, {"pine"}}},
      {"street lamp", {MakeAsItComes<AddStreetLamp>, Vec3(0.4f)}},
      {"bench", {MakeAsItComes<AddBench>, {1.7f, 0.9f, 0.8f}}},
      {"bollard", {MakeAsItComes<AddBollard>, Vec3(0.3f)}},
      {"fountain", {MakeAsItComes<AddFountain>, Vec3(1)}},
      {"bin", {MakeInColour<AddBin>, Vec3(0.8f), {"pine"}}},
      {"mailbox", {MakeInColour<AddMailbox>, Vec3(0.5f), {"teal"}}},
      {"parasol table", {MakeInColour<AddParasolTable>, Vec3(2.4f), {"red"}}},
  };
}

}  // namespace morvane
