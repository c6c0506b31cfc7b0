#pragma once

#include <functional>
#include <vector>

#include "scenes/city/road_network.h"
#include "scenes/models/outdoors/scenery_builder.h"

namespace morvane {

enum class Cover { Grass, Paving, GardenPath, Concrete, Kerb, Gutter, Asphalt, None };

inline constexpr float kKerbWidth = 0.2f;
inline constexpr float kGutterWidth = 0.4f;

/// The ground's colliders. The gutters slope up to the kerbs, so that nothing snags on them.
struct GroundColliders {
  ShapeBuilder roads;
  ShapeBuilder pavements;
  ShapeBuilder lawns;

  ShapeBuilder& For(Cover cover);
};

/// A sheet of ground, painted with rectangles of cover and then cut into tiles. A tile is a grid
/// that has a line along every edge of those rectangles, so no two faces overlap.
class Ground {
 public:
  explicit Ground(std::function<float(Vec2)> heightAt) : heightAt_(std::move(heightAt)) {}

  /// Over whatever was there before; at first all is grass.
  void Paint(const Area& area, Cover cover) { patches_.push_back({area, cover}); }
  /// Paints kerbs, gutters and carriageways so that they join where the roads meet.
  void PaintCarriageways(const std::vector<Road>& roads);
  /// Rounds the pavement's corner that lies `diagonal` (±1, ±1) from a junction.
  void RoundCorner(Vec3 junction, Vec2 diagonal);
  /// Paint, or an iron cover, on the carriageway.
  void Mark(const Area& area, const Surface& paint) { markings_.push_back({area, paint}); }

  /// The part within `tile`, with cells of at most `cell` metres.
  void AddTile(ShapeBuilder& shapes, const Area& tile, float cell) const;
  void AddColliders(GroundColliders& colliders, const Area& tile) const;
  bool IsPainted(const Area& tile) const { return !PatchesIn(tile).empty(); }
  bool IsLevel(const Area& tile) const;

 private:
  struct Patch {
    Area area;
    Cover cover;
  };
  struct Marking {
    Area area;
    Surface paint;
  };
  /// A quarter circle of pavement about `pivot`, bulging `towards` (±1, ±1) the junction.
  struct Bend {
    Vec3 pivot;
    Vec2 towards;
  };

  std::vector<Patch> PatchesIn(const Area& tile) const;
  static Cover CoverAt(const std::vector<Patch>& patches, Vec2 point);
  static std::vector<Area> Cells(const std::vector<Patch>& patches, const Area& tile, float cell);
  Corner CornerAt(Vec2 point, Cover cover) const;
  void AddCell(ShapeBuilder& shapes, const Area& cell, const std::vector<Patch>& patches,
               const Area& tile) const;
  void AddMarking(ShapeBuilder& shapes, const Marking& marking) const;
  static void AddBend(const Bend& bend, float gutterTop, int steps,
                      const std::function<ShapeBuilder&(Cover)>& shapesFor);

  std::function<float(Vec2)> heightAt_;
  std::vector<Patch> patches_;
  std::vector<Marking> markings_;
  std::vector<Bend> bends_;
};

/// Cuts an area into equal tiles of at most `size` metres each way.
std::vector<Area> CutIntoTiles(const Area& area, float size);

}  // namespace morvane
