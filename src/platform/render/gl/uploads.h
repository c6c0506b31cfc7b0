#pragma once

#include <memory>
#include <optional>
#include <unordered_map>

#include "platform/render/gl/gl_objects.h"
#include "platform/render/mesh.h"

namespace morvane {

/// Points the bound vertex array at Vertex records in the bound buffer.
void SetVertexAttributes();

/// The driver's copies of meshes and textures. Each is made when first asked for, renewed when its
/// original changes, and dropped with it, or after a time out of use if it can be streamed again.
class Uploads {
 public:
  struct MeshCopy {
    GlVertexArray vertexArray;
    GlBuffer vertices;
    GlBuffer lightmapUvs;
    GlBuffer skin;
    GlBuffer indices;
    bool hasShortIndices = false;
  };

  /// Cameras draw into `scene`; `smoothed` is what the texture then shows.
  struct TargetCopy {
    Canvas scene;
    Canvas smoothed;
  };

  const MeshCopy& Get(const Mesh& mesh);
  const TargetCopy& GetTarget(const Texture& target);
  void Bind(const Texture& texture, TextureUnit unit);

  /// `now` is in seconds.
  void DropUnused(double now);

 private:
  template <class Original, class Copy>
  struct Entry {
    std::weak_ptr<const Original> original;
    int revision = 0;
    double lastUse = 0;
    std::optional<Copy> copy;
  };
  template <class Original, class Copy>
  using Cache = std::unordered_map<const Original*, Entry<Original, Copy>>;

  template <class Original, class Copy>
  Copy& Fetch(Cache<Original, Copy>& cache, const Original& original,
              Copy (*upload)(const Original&));

  Cache<Mesh, MeshCopy> meshes_;
  Cache<Texture, GlTexture> textures_;
  Cache<Texture, TargetCopy> targets_;
  double now_ = 0;
};

}  // namespace morvane
