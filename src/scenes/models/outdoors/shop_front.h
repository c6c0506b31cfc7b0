#pragma once

// The parts of a shop's face, added in a wall's frame like those of facade.h.

#include <optional>
#include <string>

#include "scenes/models/outdoors/scenery_builder.h"
#include "scenes/models/outdoors/wares.h"

namespace morvane {

inline constexpr float kShopFrontHeight = 4.6f;

struct Sign {
  std::string text;
  Color board = Rgb(0x8A1F2C);
  Color letters = Rgb(0xFFF6E0);
  Color border = Rgb(0xF7F1E3);
  float height = 0.92f;
  /// The board is as wide as its text asks for, up to this.
  float maxWidth = 8;
};

/// A bordered, lettered board whose middle is at `centre` on the wall.
void AddSign(ShapeBuilder& shapes, Vec2 centre, const Sign& sign);
/// Striped canvas that falls from `top` on the wall. The chase camera keeps out of it.
void AddAwning(SceneryBuilder& shapes, float fromX, float toX, float top, Color color);

struct ShopFront {
  std::string name;
  Color paint;
  std::optional<Color> awning;
  Wares wares = Wares::Groceries;
};

/// The whole ground floor of a shop that cannot be entered, centred on x = 0: a lit display that
/// reaches 0.8 m behind the wall's face, a door, a sign and an awning.
void AddShopFront(SceneryBuilder& shapes, float width, const ShopFront& shop);

}  // namespace morvane
