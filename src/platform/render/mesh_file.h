#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/render/mesh.h"

namespace morvane {

struct NamedMesh {
  std::string name;
  MeshData data;
};

/// Writes meshes into one file, with the materials, textures and lightmaps of their parts (each
/// once, however many share it). Throws FatalError when the file cannot be written.
void SaveMeshFile(const std::filesystem::path& path, const std::vector<NamedMesh>& meshes);

/// The meshes of a file that SaveMeshFile wrote. Opening reads only the table of contents: the
/// meshes and textures are streamed, so they cost memory only while they are being drawn, and
/// they may outlive this object.
class MeshFile {
 public:
  /// Throws FatalError when the file is missing or damaged.
  explicit MeshFile(const std::filesystem::path& path);

  /// Throws FatalError when the file has no such mesh.
  MeshPtr Get(std::string_view name) const;
  /// Null when the file has no such mesh.
  MeshPtr Find(std::string_view name) const;
  /// In the order in which they were saved.
  const std::vector<std::string>& Names() const { return names_; }

 private:
  std::filesystem::path path_;
  std::vector<std::string> names_;
  std::map<std::string, MeshPtr, std::less<>> meshes_;
};

}  // namespace morvane
