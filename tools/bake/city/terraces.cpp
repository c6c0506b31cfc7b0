// Flats that stand wall to wall along the pavement, most of them over a shop.

#include "bake/city/buildings.h"
#include "scenes/models/outdoors/facade.h"
#include "scenes/models/outdoors/roofs.h"
#include "scenes/models/outdoors/shop_front.h"

namespace morvane {
namespace {

using palette::kTrim;

// Fixed for all terraces, so that their backs line up along a street.
constexpr float kDepth = 12;
constexpr float kStoreyHeight = 3;
constexpr float kSillHeight = 0.85f;
constexpr float kBayWidth = 2.6f;
constexpr Vec2 kWindowSize{1.1f, 1.65f};

enum class Top { Cornice, Mansard, Pediment, Tank };

// The floors are those above the ground floor, which has the height of a shop front even where
// there is no shop.
struct Terrace {
  Look look;
  Vec2 size;
  int floors = 0;
  Top top = Top::Cornice;
  /// Empty for flats all the way down.
  std::string shop;
  Wares wares = Wares::Groceries;
  bool isCorner = false;

  // Three floors rise 9.5 m above the shop front: three storeys of 3 m and half a metre more below
  // the roof.
  float Height() const { return kShopFrontHeight + floors * kStoreyHeight + 0.5f; }
  // On a corner the right side faces a street too and gets the full front.
  bool IsFront(Side side) const { return side == Side::Front || (isCorner && side == Side::Right); }
  bool IsBrick() const { return look.wall.detail == Detail::Brick; }
  // Only walls without brick and with an odd number of floors have shutters, so the look varies
  // without a setting of its own.
  bool HasShutters() const { return !IsBrick() && floors % 2 == 1; }
  bool HasBalconies() const { return !IsBrick() && top != Top::Mansard; }
};

// Floor 0 is the first above the ground floor. The sill of floor 2 is 6.85 m above the shop
// front's top.
float SillOf(int floor) {
  return kShopFrontHeight + floor * kStoreyHeight + kSillHeight;
}

void AddFlatsEntrance(SceneryBuilder& scenery, const Terrace& terrace, float half) {
  const Surface stonework{.color = glm::mix(terrace.look.wall.color, kTrim.color, 0.55f),
                          .detail = Detail::Siding};
  scenery.AddPanel({-half, 0}, {half, kShopFrontHeight}, 0, stonework, kWallCell);
  scenery.AddBox({-half, 0, 0}, {half, 0.6f, 0.05f}, palette::kPlinth, faces::kFront | faces::kTop);
  AddStringCourse(scenery, -half, half, kShopFrontHeight - 0.1f);
  const std::vector<float> bays = BayMiddles(-half, half, kBayWidth);
  // The middle bay, or the one right of the middle if their number is even: of four bays it is the
  // third.
  const float doorX = bays[bays.size() / 2];
  for (const float x : bays) {
    // The comparison is exact because doorX was copied from this same list.
    if (x == doorX) continue;
    AddWindow(scenery, {x, 1.4f}, {.size = {1.2f, 2}, .flowers = palette::kPinkFlowers});
  }
  AddAwning(scenery, doorX - 1, doorX + 1, 3.5f, terrace.look.accent);
  // Enlarges all that follows about the wall's origin, so the door's x is divided by the same
  // factor. A door meant for 2.3 is placed at 2 and ends up at 2.3.
  const auto grander = scenery.Scaled(Vec3(1.15f));
  AddDoor(scenery, {doorX / 1.15f, 0}, terrace.look.accent);
}

void AddUpperFloor(SceneryBuilder& scenery, const Terrace& terrace, float half, int floor) {
  const std::vector<float> bays = BayMiddles(-half + 0.3f, half - 0.3f, kBayWidth);
  for (int bay = 0; bay < std::ssize(bays); ++bay) {
    WindowStyle style{.size = kWindowSize};
    if (terrace.HasShutters()) style.shutters = terrace.look.accent;
    // Balconies go on every other bay of the two lowest upper floors and win over flowers: on
    // floor 1, bay 0 would have flowers if there were no balcony.
    if (terrace.HasBalconies() && floor < 2 && bay % 2 == 0) {
      AddBalcony(scenery, {bays[bay], SillOf(floor) - 0.2f}, 1.85f);
    } else if ((bay + floor) % 4 == 1) {
      style.flowers = Rgb(0xFF5A6A);
    }
    // Also behind a balcony, which takes the place of the flowers and not of the window.
    AddWindow(scenery, {bays[bay], SillOf(floor)}, style);
  }
  // Floor 0 needs no course, as it sits right on the shop front. The others have it 0.1 m above
  // the foot of their storey.
  if (floor > 0 && !terrace.HasShutters()) {
    AddStringCourse(scenery, -half, half, SillOf(floor) - 0.75f);
  }
}

void AddCrown(SceneryBuilder& scenery, const Terrace& terrace, float half) {
  // The dormers and the pediment stand this little above the wall's height.
  const float ledge = terrace.Height() + 0.32f;
  AddCornice(scenery, -half, half, terrace.Height());
  if (terrace.top == Top::Mansard) {
    // Two dormers, placed by the width: with half at 5.5 they stand at -2.5 and 2.5. They reach 1
    // m back into the slope of the roof.
    for (const float x : {-half / 2.2f, half / 2.2f}) {
      const auto atDormer = scenery.At({x, ledge, -0.15f});
      scenery.AddBox({-0.6f, 0, -1}, {0.6f, 1.5f, 0}, kTrim, faces::kFront | faces::kSides);
      scenery.AddBox({-0.75f, 1.5f, -1}, {0.75f, 1.65f, 0.15f}, {terrace.look.roof.color},
                     scenery.IsFar() ? faces::kFront : faces::kMounted);
      AddWindow(scenery, {0, 0.35f}, {.size = {0.8f, 0.95f}, .isPlain = true});
    }
  } else if (terrace.top == Top::Pediment) {
    // The pediment is as wide as half the wall and stands free above it, so it has faces all
    // round.
    const float reach = half / 2;
    scenery.AddBox({-reach, ledge, -0.3f}, {reach, ledge + 1, 0.02f}, terrace.look.wall,
                   faces::kAround);
    scenery.AddBox({-reach - 0.15f, ledge + 1, -0.4f}, {reach + 0.15f, ledge + 1.18f, 0.15f},
                   kTrim);
  }
}

void AddStreetFace(SceneryBuilder& scenery, const Terrace& terrace, float width) {
  const float half = width / 2;
  const Look& look = terrace.look;
  // The wall starts above the shop front, as the ground floor is covered by the shop or by the
  // entrance to the flats.
  scenery.AddPanel({-half, kShopFrontHeight}, {half, terrace.Height()}, 0, look.wall, 2);
  if (terrace.shop.empty()) {
    AddFlatsEntrance(scenery, terrace, half);
  } else {
    // The awning is a brighter accent, held at white: a part of 0.8 would become 1.08 and is cut
    // to 1.
    const Color canvas = glm::min(look.accent * 1.35f, kWhite);
    AddShopFront(scenery, width, {terrace.shop, look.accent, canvas, terrace.wares});
  }
  for (int floor = 0; floor < terrace.floors; ++floor) AddUpperFloor(scenery, terrace, half, floor);
  AddCrown(scenery, terrace, half);
  if (scenery.IsFar()) return;
  // Brick gets corner strips in the trim's colour, and other walls get them in a slightly lighter
  // shade of their own.
  const Surface quoins = terrace.IsBrick() ? kTrim : kTrim.Colored(look.wall.Shaded(1.07f).color);
  for (const float side : {-1.0f, 1.0f}) {
    // For the right side the first corner has the greater x, as both strips are measured inwards
    // from the wall's end.
    scenery.AddBox({side * half, kShopFrontHeight, 0},
                   {side * (half - 0.35f), terrace.Height() - 0.25f, 0.09f}, quoins.Shaded(0.95f),
                   faces::kFront | faces::kSides);
  }
}

/// The back, or a side that a neighbour mostly hides.
void AddPlainFace(SceneryBuilder& scenery, const Terrace& terrace, float width) {
  const float half = width / 2;
  scenery.AddPanel({-half, 0}, {half, terrace.Height()}, 0, terrace.look.wall.Shaded(0.95f), 4.5f);
  // Set 0.03 in front of the wall panel so that the two do not share a plane.
  scenery.AddPanel({-half, 0}, {half, 0.7f}, 0.03f, palette::kPlinth.With(Occlusion::Receives));
  AddStringCourse(scenery, -half, half, kShopFrontHeight - 0.2f);
  AddStringCourse(scenery, -half, half, terrace.Height() - 0.15f);
  // The drainpipe is too thin to be worth drawing except close by.
  if (scenery.IsNear()) {
    const float pipeX = half - 0.7f;
    scenery.AddTube({{{pipeX, 0, 0.1f}, 0.07f}, {{pipeX, terrace.Height() - 0.2f, 0.1f}, 0.07f}},
                    palette::kIron, 4);
  }
  // Starts at -1 for the ground floor, whose windows have a height of their own, since SillOf
  // counts from the first floor above it.
  for (int floor = -1; floor < terrace.floors; ++floor) {
    for (const float x : BayMiddles(-half + 0.5f, half - 0.5f, 3.3f)) {
      AddWindow(scenery, {x, floor < 0 ? 1.4f : SillOf(floor)},
                {.size = kWindowSize, .isPlain = true});
    }
  }
}

void AddTerrace(SceneryBuilder& scenery, const Terrace& terrace) {
  // The origin is the middle of the front at the pavement, so the centre lies 6 m behind it.
  const auto centred = scenery.At({0, 0, -kDepth / 2});
  const Vec2 half = terrace.size / 2.0f;
  const float height = terrace.Height();
  scenery.AddSolid(AtHeight(-half, 0), AtHeight(half, height));
  scenery.AddOpaqueCore(terrace.size, height);
  scenery.AddMapMark(MapMark::Kind::Building, -half, half, terrace.look.wall.color);
  for (const Side side : kAllSides) {
    const auto onWall = OnWall(scenery, terrace.size, side);
    // Both functions take the same arguments, so one call serves either kind of wall.
    const auto addFace = terrace.IsFront(side) ? AddStreetFace : AddPlainFace;
    addFace(scenery, terrace, WallWidth(terrace.size, side));
  }
  // The mansard returns here and gets neither a flat roof nor a tank or chimney.
  if (terrace.top == Top::Mansard) {
    return AddMansardRoof(scenery, terrace.size, height, terrace.look.roof);
  }
  AddFlatRoof(scenery, terrace.size, height, terrace.look.wall, 0.3f);
  if (terrace.top == Top::Tank) {
    AddWaterTank(scenery, {-1.5f, height, 2.5f});
  } else {
    // Stands 1.2 m in from the left wall: on a terrace 11 m wide that is x -4.3.
    AddChimney(scenery, {1.2f - half.x, height, 2}, 1.7f);
  }
}

Wares ReadWares(const DataNode& node) {
  return node.OneOf<Wares>({{"groceries", Wares::Groceries},
                            {"bottles", Wares::Bottles},
                            {"books", Wares::Books},
                            {"bread", Wares::Bread},
                            {"produce", Wares::Produce},
                            {"flowers", Wares::Flowers},
                            {"clothes", Wares::Clothes},
                            {"toys", Wares::Toys}});
}

Building Design(const DataNode& row, const Look& look, bool isCorner) {
  row.AllowOnly({"shop", "wares", "width", "floors", "top", "look"});
  // The wares are read only along with a shop, and a row with a shop must name them. Without one
  // the name stays empty, which AddStreetFace takes as flats on the ground floor.
  const Terrace terrace{.look = look,
                        .size = {row["width"].As<float>(), kDepth},
                        .floors = row["floors"].As<int>(),
                        .top = row["top"].OneOf<Top>({{"cornice", Top::Cornice},
                                                      {"mansard", Top::Mansard},
                                                      {"pediment", Top::Pediment},
                                                      {"tank", Top::Tank}}),
                        .shop = row.Or<std::string>("shop", ""),
                        .wares = row.Has("shop") ? ReadWares(row["wares"]) : Wares::Groceries,
                        .isCorner = isCorner};
  // The size is the building's own, with no gap at the sides, so that neighbours touch. The
  // terrace is copied into the builder, which runs later.
  return {terrace.size, [=](SceneryBuilder& scenery) { AddTerrace(scenery, terrace); }};
}

}  // namespace

Building DesignTerrace(const DataNode& row, const Look& look) {
  return Design(row, look, false);
}

Building DesignCorner(const DataNode& row, const Look& look) {
  return Design(row, look, true);
}

}  // namespace morvane
