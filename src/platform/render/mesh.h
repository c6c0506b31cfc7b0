#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/math.h"
#include "platform/render/material.h"

namespace morvane {

/// A generated grey pattern that multiplies a surface's colour. It repeats every whole uv; on
/// walls and roofs, v rises up the slope.
enum class Detail : uint8_t {
  Plain,
  Siding,
  Brick,
  RoofTiles,
  Paving,
  Asphalt,
  Grass,
  Foliage,
  LeafCard,  ///< One spray of leaves over uv 0..1, for Shading::Leaves.
  Pane,      ///< Streaks of reflection on an opaque window.
  Stucco,
  Planks,     ///< Floor boards that run along v.
  WallTiles,  ///< Also for floors: a grid of eight by eight.
  Carpet,
  Count,
};

/// The metres that one repeat of the pattern is meant to cover.
float DetailSize(Detail detail);

/// Packs an amount of light, 0 to 2 a channel, for a lightmap or for Vertex::light.
Pixel EncodeLight(Vec3 light);

struct Vertex {
  Vec3 position{0};
  Vec2 uv{0};
  /// See SetNormal.
  std::array<int8_t, 3> packedNormal{0, 127, 0};
  Detail detail = Detail::Plain;
  Pixel color = kWhitePixel;
  /// Baked light, for Shading::Indoor. See SetLight.
  std::array<uint8_t, 3> light{180, 180, 180};
  /// The share of the surrounding light that arrives: 255 is all of it.
  uint8_t openness = 255;
  uint8_t gloss = 0;
  /// At 255 the surface shows its colour with no other light.
  uint8_t glow = 0;
  /// For Shading::Leaves. See SetCardOffset.
  std::array<int8_t, 2> cardOffset{0, 0};

  Vec3 Normal() const;
  void SetNormal(Vec3 normal);
  void SetLight(Vec3 amount);
  /// A leaf card's four vertices all stand at its centre, and each is drawn this many metres
  /// (at most 2) to the right and up as the camera sees it.
  void SetCardOffset(Vec2 metres);

  bool operator==(const Vertex&) const = default;
};

/// The two bones that a vertex of a skinned mesh follows.
struct SkinWeight {
  uint8_t firstBone = 0;
  uint8_t secondBone = 0;
  /// 0 follows the first bone alone, 255 the second.
  uint8_t blend = 0;
  uint8_t padding = 0;
};

/// A run of a mesh's indices, and the material that it has unless a renderer says otherwise.
struct MeshPart {
  MaterialPtr material;
  uint32_t firstIndex = 0;
  uint32_t indexCount = 0;
};

/// Triangles in main memory. Seen from its front a triangle (a, b, c) runs clockwise, so that
/// cross(b - a, c - a) is its normal.
struct MeshData {
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;
  std::vector<MeshPart> parts;
  /// Each is empty, or has one entry for each vertex.
  std::vector<Vec2> lightmapUvs;
  std::vector<SkinWeight> skin;

  /// Adds triangles to the part that has this material, or to a new last part.
  void AddTriangles(const MaterialPtr& material, std::span<const uint32_t> triangles);
  /// Static batching: adds a moved copy of `other`, merging the parts whose materials are alike.
  void Append(const MeshData& other, const Mat4& transform = Mat4(1));

  Bounds MeasureBounds() const;
  int TriangleCount() const { return static_cast<int>(indices.size() / 3); }
};

class Mesh;
using MeshPtr = std::shared_ptr<Mesh>;

/// Triangles that renderers share. A mesh needs no GL context: it is uploaded when first drawn.
class Mesh : public std::enable_shared_from_this<Mesh> {
 public:
  static MeshPtr Create(MeshData data);
  /// A mesh that keeps no copy in main memory: `source` is asked whenever the triangles are
  /// needed, and their upload is dropped again when they have not been drawn for a while.
  static MeshPtr Streamed(const Bounds& bounds, std::vector<MeshPart> parts,
                          std::function<MeshData()> source);

  const Bounds& LocalBounds() const { return bounds_; }
  const std::vector<MeshPart>& Parts() const { return parts_; }
  int TriangleCount() const;
  bool IsStreamed() const { return source_ != nullptr; }

  /// A copy of the triangles, for colliders and bakes.
  MeshData ReadData() const;
  void Replace(MeshData data);
  /// Rises with every change.
  int Revision() const { return revision_; }

 private:
  Mesh() = default;

  Bounds bounds_;
  std::vector<MeshPart> parts_;
  MeshData data_;
  std::function<MeshData()> source_;
  int revision_ = 0;
};

}  // namespace morvane
