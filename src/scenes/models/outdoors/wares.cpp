/*
 * Stocks a shop window with small goods. AddWares sets up the shelves and moves the origin to each
 * spot, and AddWare picks the shape for the kind of shop; clothes skip the shelves and stand on
 * the floor as dummies. Colours, heights and variants come from draws made for a place in the
 * current frame, so the goods vary along a shelf without any list of them being kept.
 */
#include "scenes/models/outdoors/wares.h"

#include "scenes/models/outdoors/greenery.h"
#include "scenes/models/outdoors/palette.h"

namespace morvane {
namespace {

using namespace faces;

// Goods are seen from the front, so their backs and undersides are left out.
constexpr unsigned kShown = kFront | kSides | kTop;
constexpr std::array kColors{Rgb(0xE0503C), Rgb(0x3F9AD0), Rgb(0xF2C040),
                             Rgb(0x58B070), Rgb(0xF08A4C), Rgb(0xB070C0)};

constexpr Surface Lit(Color color) {
  return {.color = color, .glow = 0.3f, .occlusion = Occlusion::Receives};
}

constexpr Surface kLabel = Lit(Rgb(0xFFF4DC));

// Each of these stands on the current origin.

Surface AnyColor(const ShapeBuilder& shapes, float x = 0) {
  return Lit(PickAt(shapes, {x, 0, 0}, kColors));
}

/// The lamps shine from above and in front, so the sides are darker.
void AddLitBox(ShapeBuilder& shapes, float fromX, float toX, float height, const Surface& surface) {
  shapes.AddBox({fromX, 0, -0.1f}, {toX, height, 0.1f}, surface, kFront | kTop);
  shapes.AddBox({fromX, 0, -0.1f}, {toX, height, 0.1f}, surface.Shaded(0.75f), kSides);
}

void AddCarton(ShapeBuilder& shapes) {
  const float height = 0.24f + 0.22f * ChanceAt(shapes, {});
  AddLitBox(shapes, -0.14f, 0.14f, height, AnyColor(shapes));
  // The disc lies 0.005 in front of the carton's face at z = 0.1, so the two surfaces do not fight
  // for the same depth.
  shapes.AddDisc({0, height * 0.58f, 0.105f}, {0.1f, 0.07f}, kLabel, 6);
}

void AddBottle(ShapeBuilder& shapes) {
  const Surface glass = AnyColor(shapes);
  const float shoulder = 0.22f + 0.12f * ChanceAt(shapes, {});
  // The label is the middle span, between 0.55 of the shoulder's height and the shoulder. With a
  // shoulder at 0.3 it runs from 0.165 to 0.3, and the neck ends at 0.47.
  shapes.AddLathe(
      {}, {{0.09f, 0}, {0.09f, shoulder * 0.55f}, {0.085f, shoulder}, {0.02f, shoulder + 0.17f}}, 5,
      {glass.Shaded(0.85f), kLabel, glass});
}

void AddBooks(ShapeBuilder& shapes) {
  constexpr float kThickness = 0.085f;
  // These are left edges. Four books of 0.085 fill -0.17 to 0.17, centred on the spot, and each
  // spine stops 0.008 short so that a gap divides it from the next.
  for (const float x : {-2 * kThickness, -kThickness, 0.0f, kThickness}) {
    const float height = 0.28f + 0.13f * ChanceAt(shapes, {x, 0, 0});
    const float spineEnd = x + kThickness - 0.008f;
    shapes.AddBox({x, 0, -0.1f}, {spineEnd, height, 0.1f}, AnyColor(shapes, x).Shaded(0.85f),
                  kShown);
    shapes.AddPanel({x, height - 0.09f}, {spineEnd, height - 0.06f}, 0.104f, kLabel);
  }
}

void AddLoafOrCake(ShapeBuilder& shapes) {
  if (ChanceAt(shapes, {}) < 0.6f) {
    // The ball's half height of 0.12 exceeds its centre's height of 0.08, so the loaf sinks 0.04
    // into the shelf and seems to have a flat base.
    return shapes.AddBall(kUp * 0.08f, {0.2f, 0.12f, 0.13f}, Lit(Rgb(0xD8903E)), 6, 4);
  }
  shapes.AddLathe({}, {{0.17f, 0}, {0.17f, 0.14f}, {0.16f, 0.2f}, {0, 0.22f}}, 7,
                  {Lit(Rgb(0x7A4630)), Lit(Rgb(0xFFC4D2))});
}

void AddFruitCrate(ShapeBuilder& shapes) {
  constexpr std::array kFruit{Rgb(0xE03C2C), Rgb(0xF79A28), Rgb(0x9CCB3C), Rgb(0xF7D83C)};
  const Surface fruit = Lit(PickAt(shapes, {}, kFruit));
  AddLitBox(shapes, -0.2f, 0.2f, 0.12f, Lit(Rgb(0x9A6C48)));
  // The fruit reaches down to 0.07 while the crate's top is at 0.12, so it looks half buried in a
  // full crate.
  for (const float x : {-0.09f, 0.09f}) shapes.AddBall({x, 0.17f, 0}, Vec3(0.1f), fruit, 5, 3);
}

void AddFlowerPot(ShapeBuilder& shapes) {
  shapes.AddLathe({}, {{0.07f, 0}, {0.11f, 0.18f}}, 6, {Lit(palette::kTerracotta.color)});
  for (const float x : {-0.07f, 0.07f}) {
    AddFloweringSprig(shapes, {x, 0.3f, 0}, glm::mix(AnyColor(shapes).color, kWhite, 0.3f));
  }
}

void AddToy(ShapeBuilder& shapes) {
  if (ChanceAt(shapes, {}) < 0.35f) {
    return shapes.AddBall(kUp * 0.14f, Vec3(0.14f), AnyColor(shapes), 6, 4);
  }
  // The extra 1 asks for a separate draw. The first has already come out at 0.35 or more here, so
  // reusing it would favour tall boxes.
  const float height = 0.2f + 0.12f * ChanceAt(shapes, {}, 1);
  AddLitBox(shapes, -0.15f, 0.15f, height, AnyColor(shapes));
  // The ribbon stands 0.005 proud of the box on top and in front, so it stays visible over both
  // faces.
  shapes.AddBox({-0.025f, 0, -0.105f}, {0.025f, height + 0.005f, 0.105f}, kLabel, kFront | kTop);
}

/// A tailor's dummy in a frock or a jacket.
void AddDummy(ShapeBuilder& shapes) {
  const Surface cloth = AnyColor(shapes);
  const bool isFrock = ChanceAt(shapes, {}) < 0.5f;
  const int sides = shapes.IsNear() ? 8 : 4;
  shapes.AddLathe({}, {{0.16f, 0}, {0.02f, 0.06f}, {0.02f, 0.9f}}, 4, {palette::kIron});
  // Flattens only what follows. The stand is added before it and so stays round.
  const auto flattened = shapes.Scaled({1, 1, 0.6f});
  // The first point decides the garment: a frock flares to 0.38 at a height of 0.35, while a
  // jacket hangs straighter and ends at 0.75. The label colour makes the belt between 1 and 1.06
  // and the neck above 1.48.
  shapes.AddLathe({},
                  {{isFrock ? 0.38f : 0.21f, isFrock ? 0.35f : 0.75f},
                   {0.14f, 1},
                   {0.14f, 1.06f},
                   {0.23f, 1.38f},
                   {0.06f, 1.48f},
                   {0.04f, 1.6f}},
                  sides, {cloth, kLabel, cloth, cloth, kLabel});
}

void AddWare(ShapeBuilder& shapes, Wares wares) {
  switch (wares) {
    case Wares::Bottles:
      return AddBottle(shapes);
    case Wares::Books:
      return AddBooks(shapes);
    case Wares::Bread:
      return AddLoafOrCake(shapes);
    case Wares::Produce:
      return AddFruitCrate(shapes);
    case Wares::Flowers:
      return AddFlowerPot(shapes);
    case Wares::Toys:
      return AddToy(shapes);
    // Groceries end up here as a mix of cartons and bottles. Clothes do not, because AddWares
    // deals with them first.
    default:
      return ChanceAt(shapes, {}, 2) < 0.65f ? AddCarton(shapes) : AddBottle(shapes);
  }
}

}  // namespace

void AddWares(ShapeBuilder& shapes, Wares wares, float fromX, float toX, float depth) {
  if (wares == Wares::Clothes) {
    for (const float x : BayMiddles(fromX, toX, 1.1f)) {
      const auto atDummy = shapes.At({x, 0, -depth / 2});
      AddDummy(shapes);
    }
    return;
  }
  constexpr Surface kShelf{.color = Rgb(0xF0DCB8), .glow = 0.2f, .occlusion = Occlusion::None};
  // Shelf tops are 0.63 apart and the boards 0.05 thick, which leaves 0.58 for the goods. The
  // tallest bottle needs 0.51.
  for (const float y : {0.05f, 0.68f, 1.31f}) {
    // The boards stop at z = -0.22 and goods stand at half the depth, so boxes that reach 0.1
    // forward rest fully on them from a depth of 0.64.
    shapes.AddBox({fromX, y - 0.05f, -depth}, {toX, y, -0.22f}, kShelf, kFront | kTop | kBottom);
    for (const float x : BayMiddles(fromX, toX, 0.55f)) {
      const auto onShelf = shapes.At({x, y, -depth / 2});
      if (shapes.IsNear()) {
        AddWare(shapes, wares);
      } else {
        // From farther off, one flat panel stands for each piece, with a colour drawn as cartons
        // and bottles draw theirs.
        shapes.AddPanel({-0.14f, 0}, {0.14f, 0.3f}, 0, AnyColor(shapes));
      }
    }
  }
}

}  // namespace morvane
