/*
 * Packs vertex attributes into bytes, builds and batches triangle data, and wraps it in meshes
 * that renderers share. MeshData keeps the indices of each part in one run, so adding to a part
 * shifts the runs behind it. Append moves the vertices first, then fills the optional streams,
 * then adds the parts with shifted indices. A Mesh holds either the data or a function that
 * supplies it, and keeps bounds and parts itself in both cases.
 */
#include "platform/render/mesh.h"

#include <algorithm>
#include <glm/gtc/matrix_inverse.hpp>

namespace morvane {
namespace {

constexpr float kBrightestLight = 2;
constexpr float kLongestCardOffset = 2;

// The result runs from -127 to 127, so opposite inputs give exact opposites.
int8_t ToSignedByte(float value) {
  return static_cast<int8_t>(std::lround(std::clamp(value, -1.0f, 1.0f) * 127));
}

/// Keeps an optional stream as long as the vertices, when either mesh has it.
template <typename T>
void AppendStream(std::vector<T>& stream, const std::vector<T>& added, size_t countBefore,
                  size_t countAfter) {
  if (stream.empty() && added.empty()) return;
  // If 4 old vertices lack the stream and 3 new ones have it, this makes 4 default entries before
  // the 3. The last resize pads the other way round.
  stream.resize(countBefore);
  stream.insert(stream.end(), added.begin(), added.end());
  stream.resize(countAfter);
}

MaterialPtr FindAlike(const std::vector<MeshPart>& parts, const MaterialPtr& material) {
  // Materials are compared by value, but the pointer already in the list is returned, because
  // AddTriangles matches by pointer.
  const auto alike = std::ranges::find_if(
      parts, [&](const MeshPart& part) { return *part.material == *material; });
  return alike == parts.end() ? material : alike->material;
}

}  // namespace

float DetailSize(Detail detail) {
  switch (detail) {
    case Detail::Siding:
      return 1.8f;
    case Detail::Brick:
      return 1.7f;
    case Detail::RoofTiles:
      return 2.4f;
    case Detail::Paving:
      return 3.9f;
    case Detail::Asphalt:
      return 6;
    case Detail::Grass:
      return 3;
    case Detail::Foliage:
      return 1.5f;
    case Detail::Stucco:
      return 4;
    case Detail::Planks:
      return 1.12f;
    case Detail::WallTiles:
      return 1.6f;
    default:
      return 1;
  }
}

// Negative light is cut to 0, as its root would be NaN. Light 1 has the root 0.707, about 180 of
// 255.
Pixel EncodeLight(Vec3 light) {
  // The root spends the eight bits where the eye sees steps: in the dark.
  const Vec3 root = glm::sqrt(glm::max(light, 0.0f) / kBrightestLight);
  return ToPixel({root.r, root.g, root.b, 1});
}

Vec3 Vertex::Normal() const {
  return glm::normalize(Vec3(packedNormal[0], packedNormal[1], packedNormal[2]));
}

void Vertex::SetNormal(Vec3 normal) {
  const float length = glm::length(normal);
  // A zero normal has no direction and would divide by zero, so it becomes straight up.
  const Vec3 unit = length > 0 ? normal / length : Vec3(0, 1, 0);
  packedNormal = {ToSignedByte(unit.x), ToSignedByte(unit.y), ToSignedByte(unit.z)};
}

void Vertex::SetLight(Vec3 amount) {
  const Pixel encoded = EncodeLight(amount);
  light = {encoded.r, encoded.g, encoded.b};
}

void Vertex::SetCardOffset(Vec2 metres) {
  const Vec2 share = metres / kLongestCardOffset;
  cardOffset = {ToSignedByte(share.x), ToSignedByte(share.y)};
}

void MeshData::AddTriangles(const MaterialPtr& material, std::span<const uint32_t> triangles) {
  auto part = std::ranges::find(parts, material, &MeshPart::material);
  if (part == parts.end()) {
    part = parts.insert(
        part, {.material = material, .firstIndex = static_cast<uint32_t>(indices.size())});
  }
  // With A at 0 to 5 and B at 6 to 8, three more indices for A go in at 6 and B then starts at 9.
  // The part itself is left out of the shift because a new, empty part also starts at `end`.
  const uint32_t end = part->firstIndex + part->indexCount;
  indices.insert(indices.begin() + end, triangles.begin(), triangles.end());
  for (MeshPart& other : parts) {
    if (&other != &*part && other.firstIndex >= end) other.firstIndex += triangles.size();
  }
  part->indexCount += triangles.size();
}

void MeshData::Append(const MeshData& other, const Mat4& transform) {
  const auto firstVertex = static_cast<uint32_t>(vertices.size());
  // The inverse transpose keeps normals perpendicular to their surface under uneven scaling.
  // SetNormal restores the unit length.
  const glm::mat3 normalTransform = glm::inverseTranspose(glm::mat3(transform));
  for (Vertex vertex : other.vertices) {
    vertex.position = transform * Vec4(vertex.position, 1);
    vertex.SetNormal(normalTransform * vertex.Normal());
    vertices.push_back(vertex);
  }
  AppendStream(lightmapUvs, other.lightmapUvs, firstVertex, vertices.size());
  AppendStream(skin, other.skin, firstVertex, vertices.size());

  const bool mirrors = glm::determinant(glm::mat3(transform)) < 0;
  for (const MeshPart& part : other.parts) {
    const auto first = other.indices.begin() + part.firstIndex;
    std::vector<uint32_t> triangles(first, first + part.indexCount);
    for (uint32_t& index : triangles) index += firstVertex;
    // Mirroring turns clockwise triangles anticlockwise. Reversing the whole list turns each one
    // back: 0 1 2 3 4 5 becomes 5 4 3 2 1 0.
    if (mirrors) std::ranges::reverse(triangles);
    AddTriangles(FindAlike(parts, part.material), triangles);
  }
}

Bounds MeshData::MeasureBounds() const {
  Bounds bounds;
  for (const Vertex& vertex : vertices) {
    // A card turns with the camera, so its corner may lie in any direction from the centre. The
    // box grows by the offset's full length on every axis.
    const float cardReach =
        glm::length(Vec2(vertex.cardOffset[0], vertex.cardOffset[1])) * kLongestCardOffset / 127;
    bounds.Add(Bounds{vertex.position - cardReach, vertex.position + cardReach});
  }
  return bounds;
}

MeshPtr Mesh::Create(MeshData data) {
  MeshPtr mesh(new Mesh);
  mesh->Replace(std::move(data));
  return mesh;
}

MeshPtr Mesh::Streamed(const Bounds& bounds, std::vector<MeshPart> parts,
                       std::function<MeshData()> source) {
  MeshPtr mesh(new Mesh);
  mesh->bounds_ = bounds;
  mesh->parts_ = std::move(parts);
  mesh->source_ = std::move(source);
  return mesh;
}

int Mesh::TriangleCount() const {
  uint32_t indexCount = 0;
  // Counts from the parts, since a streamed mesh has no indices in `data_`.
  for (const MeshPart& part : parts_) indexCount += part.indexCount;
  return static_cast<int>(indexCount / 3);
}

MeshData Mesh::ReadData() const {
  return source_ ? source_() : data_;
}

void Mesh::Replace(MeshData data) {
  // Bounds and parts must be taken before the data is moved away. Dropping the source turns a
  // streamed mesh into one held in memory.
  bounds_ = data.MeasureBounds();
  parts_ = data.parts;
  data_ = std::move(data);
  source_ = nullptr;
  ++revision_;
}

}  // namespace morvane
