#pragma once

#include <string>
#include <vector>

#include "scenes/models/car_shape.h"
#include "scenes/models/shape_builder.h"

namespace morvane {

/// A surface of data/models/cars.json, and whether it is paintwork, which is tinted in the game.
struct Finish {
  Surface surface;
  bool isPaint = false;

  static Finish Named(std::string_view name);
};

/// One car at one level of detail while it is being modelled. Every piece is modelled in place on
/// the closed car, and keeps its paintwork apart from the rest.
class Workshop {
 public:
  Workshop(std::string model, Lod lod);

  const CarShape& Shape() const { return shape_; }
  bool IsNear() const { return lod_ == Lod::Near; }
  /// What this car's "finish" gives that role: "roof", "doors", "rims" ...
  Finish FinishOf(std::string_view role) const;
  const std::vector<DataNode>& Lineage() const { return lineage_; }

  ShapeBuilder& On(CarPiece piece, const Finish& finish);
  /// The door on the left for a negative `side`.
  static CarPiece Door(bool isFront, float side);

  /// What a quad of a loft belongs to and is made of.
  struct Panel {
    CarPiece piece;
    Finish finish;
  };
  using PanelAt = std::function<std::optional<Panel>(int ring, int point)>;
  /// Shares the loft's quads out among the pieces.
  void AddPanels(Loft loft, const PanelAt& panelAt);

  /// Each piece with its origin at its hinge, in the order of CarPiece.
  std::vector<MeshData> BuildPieces() const;

 private:
  struct Piece {
    ShapeBuilder paintwork;
    ShapeBuilder rest;
  };

  Lod lod_;
  CarShape shape_;
  std::vector<DataNode> lineage_;
  std::vector<Piece> pieces_;
};

// The stages of the work.

void AddHull(Workshop& workshop);
void AddCabin(Workshop& workshop);
void AddInterior(Workshop& workshop);
void AddFittings(Workshop& workshop);
/// A right-hand wheel about its own centre.
MeshData BuildWheel(const Workshop& workshop);

}  // namespace morvane
