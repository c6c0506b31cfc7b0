/*
 * Checks that appended triangles are grouped by material, and that a file of named meshes gives
 * back what was saved. The file test shortens its own file near the end, so the reads of whole
 * meshes have to come first.
 */
#include "platform/render/mesh_file.h"

#include "platform/log.h"
#include "support/engine_test.h"

namespace morvane {
namespace {

MeshData MakeTriangle(const MaterialPtr& material) {
  MeshData triangle{.vertices = {{.position{0, 0, 0}}, {.position{0, 1, 0}}, {.position{1, 0, 0}}}};
  triangle.AddTriangles(material, std::array{0u, 1u, 2u});
  return triangle;
}

TEST(MeshDataTest, AppendMergesLikeMaterialsAndKeepsMirroredTrianglesFacingOut) {
  MeshData batch = MakeTriangle(MakeMaterial(Shading::Outdoor));
  batch.Append(MakeTriangle(MakeMaterial(Shading::Glass)));
  batch.Append(MakeTriangle(MakeMaterial(Shading::Outdoor)), ComposeMatrix({}, {}, {-1, 1, 1}));

  // The mirrored triangle's vertices 6, 7, 8 are listed backwards to keep it facing out. It joins
  // the first Outdoor part, which moves the glass from index 3 to 6.
  EXPECT_THAT(batch.indices, testing::ElementsAre(0, 1, 2, 8, 7, 6, 3, 4, 5));
  ASSERT_EQ(batch.parts.size(), 2u);
  EXPECT_EQ(batch.parts[1].firstIndex, 6u);
}

TEST(MeshFileTest, MeshesComeBackWithTheirSharedTexturesAndACutFileIsRefused) {
  const TemporaryFolder folder;
  const std::filesystem::path path = folder.Path() / "room.meshes";
  const TexturePtr lightmap = Texture::Create(Image(3, 2, {1, 2, 3, 4}));
  MeshData wall =
      MakeTriangle(MakeMaterial({.shading = Shading::Lightmapped, .lightmap = lightmap}));
  wall.lightmapUvs = {{0, 0}, {0, 1}, {1, 0}};
  SaveMeshFile(path,
               {{"wall", wall}, {"floor", MakeTriangle(MakeMaterial({.lightmap = lightmap}))}});

  const MeshFile file(path);
  const MeshData read = file.Get("wall")->ReadData();
  EXPECT_EQ(read.vertices, wall.vertices);
  EXPECT_EQ(read.lightmapUvs, wall.lightmapUvs);
  const Material& material = *read.parts.at(0).material;
  EXPECT_EQ(material.shading, Shading::Lightmapped);
  // Equal pointers show that both meshes received one and the same texture.
  EXPECT_EQ(material.lightmap, file.Get("floor")->Parts().at(0).material->lightmap);
  EXPECT_EQ(material.lightmap->ReadImage().At(2, 1), (Pixel{1, 2, 3, 4}));
  EXPECT_THROW(file.Get("roof"), FatalError);

  // A single missing byte has to be noticed on opening, before a mesh is asked for.
  resize_file(path, file_size(path) - 1);
  EXPECT_THROW(MeshFile{path}, FatalError);
  EXPECT_THROW(MeshFile{folder.Path() / "missing"}, FatalError);
}

}  // namespace
}  // namespace morvane
