// Models everyone in data/people/looks.json, for near and for far, with their occlusion.

#include "bake/people/body.h"
#include "platform/log.h"
#include "platform/storage/files.h"
#include "scenes/models/people.h"

int main() try {
  using namespace morvane;
  const DataNode looks = DataNode::Load("people/looks.json");
  const DataNode wardrobe = DataNode::Load("people/wardrobe.json");
  std::vector<NamedMesh> meshes;
  for (const auto& [name, table] : looks.Members()) {
    const PersonLook look = PersonLook::Read(looks, name);
    meshes.push_back({name, ModelPerson(look, wardrobe, Lod::Near)});
    // Filed under the same name with a suffix, so near and far can be told apart.
    meshes.push_back({name + std::string(kDistantSuffix), ModelPerson(look, wardrobe, Lod::Far)});
  }
  // Comes after the last model, so an exception on the way, such as from a look that cannot be
  // read, leaves the file unwritten.
  SaveMeshFile(AssetPath(kPeopleMeshes), meshes);
} catch (const std::exception& error) {
  fmt::print(stderr, "bake_people: {}\n", error.what());
  return 1;
}
