/*
 * Turns a finished soup into a mesh file and an icon. SaveModel goes through the finishes from the
 * most to the least visible, and MeshOfFinish builds an indexed mesh for each that has faces. The
 * file holds the whole model first and then the same triangles again, split by finish.
 */
#include "save_model.h"

#include <algorithm>
#include <numeric>

#include "icon.h"
#include "platform/render/mesh_file.h"
#include "platform/storage/files.h"
#include "scenes/models/model_files.h"

namespace morvane {
namespace {

MaterialPtr SkinnedMaterial(const Skin& skin) {
  Image image(kSkinSize, kSkinSize);
  std::ranges::transform(skin, image.Pixels().begin(),
                         [](Vec3 colour) { return ToPixel(Color(colour, 1)); });
  return MakeMaterial(
      {.texture = Texture::Create(std::move(image), {.repeats = true, .hasMipmaps = true})});
}

Vertex ToVertex(const FaceCorner& corner, bool hasSkin) {
  Vertex vertex{.position = corner.position,
                .uv = hasSkin ? corner.uv : Vec2(0),
                .color = ToPixel(Color(corner.colour, 1)),
                .openness = static_cast<uint8_t>(255 * corner.openness),
                .glow = static_cast<uint8_t>(255 * corner.glow)};
  vertex.SetNormal(corner.normal);
  return vertex;
}

MeshData MeshOfFinish(const Soup& soup, int finish, const MaterialPtr& material) {
  MeshData mesh;
  std::vector<uint32_t> indices;
  for (const Face& face : soup.faces) {
    if (face.finish != finish) continue;
    for (const FaceCorner& corner : face.corners) {
      const Vertex vertex = ToVertex(corner, material->texture != nullptr);
      const auto same = std::ranges::find(mesh.vertices, vertex);
      // For a new vertex this is the current size, its index once appended. It has to be taken
      // before push_back, which may invalidate the iterator.
      indices.push_back(same - mesh.vertices.begin());
      if (same == mesh.vertices.end()) mesh.vertices.push_back(vertex);
    }
  }
  if (!indices.empty()) mesh.AddTriangles(material, indices);
  return mesh;
}

}  // namespace

void SaveModel(std::string_view name, const Soup& soup) {
  std::vector<int> finishes(soup.finishes.size());
  std::iota(finishes.begin(), finishes.end(), 0);
  // Being stable, the sort leaves equally visible finishes in the soup's order.
  std::ranges::stable_sort(finishes, std::greater(),
                           [&](int finish) { return soup.finishes[finish].visibility; });

  const MaterialPtr plain = MakeMaterial(Shading::Prop);
  std::vector<NamedMesh> meshes{{.name = std::string(kWholeModel)}};
  for (const int finish : finishes) {
    const int skin = soup.finishes[finish].skin;
    MeshData mesh =
        MeshOfFinish(soup, finish, skin < 0 ? plain : SkinnedMaterial(soup.skins[skin]));
    // Finishes without faces are passed over before they are numbered, so the names run "colour
    // 1", "colour 2" without gaps.
    if (mesh.indices.empty()) continue;
    // Append has to come before the mesh is moved into the list.
    meshes.front().data.Append(mesh);
    meshes.push_back({"colour " + std::to_string(meshes.size()), std::move(mesh)});
  }
  SaveMeshFile(AssetPath(ModelAsset(name)), meshes);
  DrawIcon(soup).SavePng(AssetPath(ModelIconAsset(name)));
}

}  // namespace morvane
