#pragma once

// The parts of a building's face. Each is added in a wall's frame: the wall's outer face is z = 0,
// the street lies towards +z and the ground is y = 0. A Vec2 is (x, y) on that face.

#include <optional>
#include <vector>

#include "scenes/models/outdoors/palette.h"
#include "scenes/models/outdoors/scenery_builder.h"

namespace morvane {

/// The walls of a box-shaped building. The right one is at +x.
enum class Side { Front, Right, Back, Left };
inline constexpr std::array kAllSides{Side::Front, Side::Right, Side::Back, Side::Left};

/// The frame of one wall, with x = 0 at its middle, of a building of (x, z) `size` that stands
/// centred on the current origin.
ShapeBuilder::Frame OnWall(ShapeBuilder& shapes, Vec2 size, Side side);
float WallWidth(Vec2 size, Side side);

struct WallOpening {
  Vec2 from;
  Vec2 to;
};

/// The face of a wall, with real holes that are lined `revealDepth` deep.
void AddWall(ShapeBuilder& shapes, Vec2 from, Vec2 to, const Surface& surface,
             const std::vector<WallOpening>& openings = {}, float revealDepth = 0.15f);
/// White boards up the four corners of a building that stands centred on the origin.
void AddCornerBoards(ShapeBuilder& shapes, Vec2 size, float bottom, float top);
/// A closed, solid building's walls on a brick plinth, centred on the origin.
void AddWalledBox(SceneryBuilder& scenery, Vec2 size, float height, const Surface& wall);

/// Glass that cannot be seen through: it mirrors the sky, or glows from within.
void AddPane(ShapeBuilder& shapes, Vec2 from, Vec2 to, float z, bool isLit = false);

struct WindowStyle {
  Vec2 size{1.1f, 1.4f};
  std::optional<Color> shutters;
  /// In a box under the sill.
  std::optional<Color> flowers;
  Surface frame = palette::kTrim;
  /// Without one it is only the surround of an opening.
  bool hasPane = true;
  /// Keeps to the few triangles of the far level: for walls that are seldom seen.
  bool isPlain = false;
};

/// `sill` is the middle of its lower edge.
void AddWindow(ShapeBuilder& shapes, Vec2 sill, const WindowStyle& style);
/// The surround of a doorway of `size`, whose threshold has its middle at `foot`.
void AddDoorFrame(ShapeBuilder& shapes, Vec2 foot, Vec2 size,
                  const Surface& frame = palette::kTrim);
/// A front door that never opens, with its surround.
void AddDoor(ShapeBuilder& shapes, Vec2 foot, Color color);
void AddGarageDoor(ShapeBuilder& shapes, Vec2 foot, Vec2 size, Color color);
/// An iron balcony; `floor` is the middle of where it meets the wall.
void AddBalcony(ShapeBuilder& shapes, Vec2 floor, float width);
/// A projecting band across a wall.
void AddStringCourse(ShapeBuilder& shapes, float fromX, float toX, float y);
/// The bracketed ledge that crowns a wall whose top is at `y`.
void AddCornice(ShapeBuilder& shapes, float fromX, float toX, float y);

struct Porch {
  float fromX = 0;
  float toX = 0;
  /// Where the steps come up.
  float stepsX = 0;
  float floorHeight = 0.45f;
  float depth = 2;
  Surface roof = palette::kSlates;
  /// A small gable in place of a roof that leans on the wall.
  bool isGabled = false;
};

/// Its deck, posts and rails are solid, and its steps can be walked up.
void AddPorch(SceneryBuilder& scenery, const Porch& porch);
/// Steps that lead down from `top`, the middle of their upper edge, towards +z.
void AddSteps(SceneryBuilder& scenery, Vec3 top, float width);

}  // namespace morvane
