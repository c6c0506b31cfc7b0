#pragma once

#include <vector>

#include "platform/render/mesh.h"
#include "scenes/models/triangle_tree.h"

namespace morvane {

/// A lamp or a window.
struct LightSource {
  Vec3 position;
  Vec3 power;
  /// Half its width and half its height, which soften its shadows.
  Vec3 across{0.07f, 0, 0};
  Vec3 along{0, 0, 0.07f};
  /// It sheds no light behind this direction; zero for all round.
  Vec3 facing;
  /// Added to the squared distance, so that what is close does not burn out.
  float softness = 1;
  int room = 0;
};

/// Bakes the light of one room: a warm ambient that fades in corners, and its sources with soft
/// shadows. The sun is left to the renderer.
class RoomLighter {
 public:
  RoomLighter(const TriangleTree& occluders, std::vector<LightSource> sources)
      : occluders_(occluders), sources_(std::move(sources)) {}

  /// Gives the mesh's Lightmapped parts a lightmap, and its Indoor parts light at their vertices.
  void Bake(MeshData& mesh, float texelSize) const;

 private:
  struct Sample {
    Vec3 light;
    /// The point lies inside something, so its light says nothing of what can be seen.
    bool isBuried = false;
  };

  /// Neighbouring samples take different phases, which a blur then evens out.
  Sample LightAt(Vec3 point, Vec3 normal, int phase) const;
  Vec3 LightFrom(const LightSource& source, Vec3 point, Vec3 normal, int phase) const;
  void LightVertices(MeshData& mesh) const;
  void PaintLightmap(MeshData& mesh, float texelSize) const;

  const TriangleTree& occluders_;
  std::vector<LightSource> sources_;
};

}  // namespace morvane
