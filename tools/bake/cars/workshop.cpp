/*
 * Collects a car's shapes in two builders for each piece, paintwork and the rest, and turns them
 * into meshes. Modelling code picks a builder through On, or hands a whole loft to AddPanels,
 * which picks through On as well. BuildPieces comes last: it shades every piece against the whole
 * closed car, and only then moves each to its hinge.
 */
#include "bake/cars/workshop.h"

#include <ranges>

#include "scenes/models/livery.h"

namespace morvane {
namespace {

constexpr OcclusionSettings kOcclusion{.reach = 0.6f, .strength = 0.8f, .darkest = 0.35f};
constexpr int kPieceCount = static_cast<int>(CarPiece::Count);

}  // namespace

Finish Finish::Named(std::string_view name) {
  static const DataNode surfaces = DataNode::Load("models/cars.json")["surfaces"];
  const DataNode node = surfaces[name];
  return {.surface = {.color = node["color"].As<Color>(),
                      .gloss = node.Or("gloss", 0.0f),
                      .glow = node.Or("glow", 0.0f)},
          .isPaint = name == "paint"};
}

Workshop::Workshop(std::string model, Lod lod)
    : lod_(lod), shape_(CarShape::Load(model)), lineage_(CarLineage(model)) {
  const ShapeBuilder empty(Shading::CarPaint, lod);
  pieces_.assign(kPieceCount, {empty, empty});
}

// Searches the lineage from its last entry backwards and stops at the first with a "finish", or at
// the front entry if none has one. That one node answers for every role: finishes are not merged,
// so an entry with its own "finish" hides those before it entirely.
Finish Workshop::FinishOf(std::string_view role) const {
  auto car = lineage_.rbegin();
  while (!car->Has("finish") && car + 1 != lineage_.rend()) ++car;
  return Finish::Named((*car)["finish"][role].As<std::string>());
}

ShapeBuilder& Workshop::On(CarPiece piece, const Finish& finish) {
  // A piece that the shape lacks is modelled as part of the body, so callers need not ask first.
  Piece& chosen = pieces_.at(static_cast<int>(shape_.Has(piece) ? piece : CarPiece::Body));
  return finish.isPaint ? chosen.paintwork : chosen.rest;
}

CarPiece Workshop::Door(bool isFront, float side) {
  if (isFront) return side < 0 ? CarPiece::FrontLeftDoor : CarPiece::FrontRightDoor;
  return side < 0 ? CarPiece::RearLeftDoor : CarPiece::RearRightDoor;
}

void Workshop::AddPanels(Loft loft, const PanelAt& panelAt) {
  for (Piece& piece : pieces_) {
    for (ShapeBuilder* shapes : {&piece.paintwork, &piece.rest}) {
      // The loft is added once for each builder, and each pass keeps just the quads whose panel
      // leads to that very builder, compared by address. `panelAt` is therefore asked about the
      // same quad many times and must answer alike each time, or quads are doubled or lost.
      loft.surfaceAt = [&](int ring, int point) -> std::optional<Surface> {
        const std::optional<Panel> panel = panelAt(ring, point);
        if (!panel || &On(panel->piece, panel->finish) != shapes) return std::nullopt;
        return panel->finish.surface;
      };
      shapes->AddLoft(loft);
    }
  }
}

std::vector<MeshData> Workshop::BuildPieces() const {
  ShapeBuilder whole;
  for (const Piece& piece : pieces_) {
    whole.AddShapes(piece.paintwork);
    whole.AddShapes(piece.rest);
  }
  const TriangleTree occluders(whole.Occluders());
  const MaterialPtr paint =
      MakeMaterial({.shading = Shading::CarPaint, .color = lineage_.back()["color"].As<Color>()});

  std::vector<MeshData> meshes(kPieceCount);
  for (int index = 0; index < kPieceCount; ++index) {
    const Mat4 toHinge = ComposeMatrix(-shape_.Hinge(static_cast<CarPiece>(index)));
    MeshData paintwork = pieces_[index].paintwork.Build(kOcclusion, occluders);
    // Livery points and occluders are in the closed car's coordinates, so both must be used before
    // `toHinge` moves the vertices.
    for (Vertex& vertex : paintwork.vertices) vertex.uv = LiveryPoint(vertex.position);
    for (MeshPart& part : paintwork.parts) part.material = paint;
    meshes[index].Append(paintwork, toHinge);
    meshes[index].Append(pieces_[index].rest.Build(kOcclusion, occluders), toHinge);
  }
  return meshes;
}

}  // namespace morvane
