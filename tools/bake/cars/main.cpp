// Models the cars of data/models/cars.json.

#include "bake/cars/workshop.h"
#include "platform/log.h"
#include "platform/render/mesh_file.h"
#include "platform/storage/files.h"
#include "scenes/models/car_model.h"

namespace morvane {
namespace {

// The four stages only fill the workshop's builders; BuildPieces then turns what they hold into
// meshes, so a new stage must run before that call.
void AddMeshes(std::vector<NamedMesh>& meshes, const std::string& model, Lod lod) {
  Workshop workshop(model, lod);
  AddHull(workshop);
  AddCabin(workshop);
  AddInterior(workshop);
  AddFittings(workshop);

  const auto add = [&](std::string_view part, const MeshData& data) {
    // A piece without triangles gets no mesh, while the others keep their CarPiece value as their
    // name.
    if (data.TriangleCount() > 0)
      meshes.push_back({CarMeshName(model, part, workshop.IsNear()), data});
  };
  const std::vector<MeshData> pieces = workshop.BuildPieces();
  MeshData whole;
  for (int piece = 0; piece < std::ssize(pieces); ++piece) {
    add(std::to_string(piece), pieces[piece]);
    // BuildPieces shifted each piece by minus its hinge, so adding the hinge closes the car again:
    // a vertex at x = 1.2 with its hinge at 0.5 is stored at 0.7 and returns to 1.2.
    whole.Append(pieces[piece],
                 ComposeMatrix(workshop.Shape().Hinge(static_cast<CarPiece>(piece))));
  }
  add("whole", whole);
  add("wheel", BuildWheel(workshop));
}

void Bake() {
  std::vector<NamedMesh> meshes;
  for (const auto& [model, entry] : DataNode::Load("models/cars.json")["cars"].Members()) {
    for (const Lod lod : {Lod::Near, Lod::Middle}) AddMeshes(meshes, model, lod);
  }
  SaveMeshFile(AssetPath(kCarMeshFile), meshes);
}

}  // namespace
}  // namespace morvane

int main() try { morvane::Bake(); } catch (const std::exception& error) {
  fmt::print(stderr, "bake_cars: {}\n", error.what());
  return 1;
}
