// The builder's frames, its triangles, and the mesh that they become. The shapes made of those
// triangles are in shape_builder_solids.cpp.

#include "scenes/models/shape_builder.h"

#include <algorithm>
#include <glm/gtc/matrix_inverse.hpp>
#include <unordered_map>

#include "platform/scene/jobs.h"

namespace morvane {
namespace {

constexpr float kSmallestDoubleArea = 1e-8f;
/// At the far level a strip narrower than this is under a pixel wide, and a short one is left
/// out: frames, sills, rails and trim. Long ones stay, since a fan of them may make a floor.
constexpr float kFarNarrowest = 0.1f;
constexpr float kFarLongestStrip = 3;
/// Occlusion is measured a little inside a vertex's triangles, out of the crease it may lie in.
constexpr float kInsetPerReach = 0.007f;
constexpr size_t kVerticesPerJob = 512;

// Twice the area over the longest side is the height above that side, and so the strip's width.
// Half of a 2 by 0.05 sill gives about 0.05 and goes; at a length of 4 it would stay.
bool IsFarStrip(const std::array<Vec3, 3>& corners, float doubleArea) {
  float longest = 0;
  for (size_t index = 0; index < corners.size(); ++index) {
    longest = std::max(longest, glm::distance(corners[index], corners[(index + 1) % 3]));
  }
  return longest < kFarLongestStrip && doubleArea / longest < kFarNarrowest;
}

std::uint8_t ToByte(float share) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(share, 0.0f, 1.0f) * 255));
}

/// Lays a pattern on a surface so that its rows run level.
Vec2 DetailCoordinates(const Corner& corner) {
  const Detail detail = corner.surface.detail;
  if (detail == Detail::Plain) return {};
  // Uses the position before the frame is applied, so a pattern moves and turns with its shape.
  const Vec3 at = corner.position / DetailSize(detail);
  // Foliage is round, so it takes one slanted projection that has no seams.
  if (detail == Detail::Foliage) return {at.x + at.z * 0.8f, at.y + (at.z - at.x) * 0.45f};

  const Vec3 normal = glm::normalize(corner.normal);
  const bool isGround = detail == Detail::Grass || detail == Detail::Asphalt;
  // For a surface that lies flat, `level` below would be a zero vector, which cannot be
  // normalised. Ground is laid out from above on slopes of up to about 72 degrees, so that its
  // pattern runs on over them.
  if (std::abs(normal.y) > (isGround ? 0.3f : 0.97f)) return {at.x, at.z};
  const Vec3 level = glm::normalize(Vec3(normal.z, 0, -normal.x));
  return {glm::dot(at, level), glm::dot(at, glm::cross(normal, level))};
}

bool IsBlended(Shading shading) {
  // Rests on the order of Shading: whatever stands from Decal onwards counts as blended.
  return shading >= Shading::Decal;
}

}  // namespace

struct ShapeBuilder::Welded {
  MeshData mesh;
  std::vector<bool> receivesOcclusion;
};

ShapeBuilder::Frame::Frame(ShapeBuilder& shapes, const Mat4& transform)
    : shapes_(shapes), earlier_(shapes.transform_) {
  // The new transform goes on the right, so it acts first and the earlier frame after it.
  shapes_.SetTransform(earlier_ * transform);
}

// Puts back a saved copy, so nested frames must end in the reverse order of their start, as locals
// do.
ShapeBuilder::Frame::~Frame() {
  shapes_.SetTransform(earlier_);
}

ShapeBuilder::ShapeBuilder(Shading shading, Lod lod) : shading_(shading), lod_(lod) {}

ShapeBuilder::Frame ShapeBuilder::At(Vec3 position, float yaw) {
  return Transformed(ComposeMatrix(position, FromYaw(yaw)));
}

ShapeBuilder::Frame ShapeBuilder::Turned(Vec3 eulerDegrees, Vec3 position) {
  return Transformed(ComposeMatrix(position, FromEuler(eulerDegrees)));
}

ShapeBuilder::Frame ShapeBuilder::Scaled(Vec3 factors) {
  return Transformed(ComposeMatrix({}, {}, factors));
}

void ShapeBuilder::SetTransform(const Mat4& transform) {
  transform_ = transform;
  // The inverse transpose keeps normals square to a surface under uneven scales: with factors (2,
  // 1, 1) the normal (1, 1, 0) becomes (0.5, 1, 0). A factor of 0 has no inverse.
  normalTransform_ = glm::inverseTranspose(glm::mat3(transform));
}

void ShapeBuilder::FollowBones(SkinWeight bones) {
  bones_ = bones;
  isSkinned_ = true;
}

ShapeBuilder::Point ShapeBuilder::ToPoint(const Corner& corner) const {
  const Surface& surface = corner.surface;
  Vertex vertex{
      .position = transform_ * Vec4(corner.position, 1),
      .uv = corner.uv ? *corner.uv : DetailCoordinates(corner),
      .detail = surface.detail,
      .color = ToPixel(surface.color),
      .openness = ToByte(corner.openness),
      .gloss = ToByte(surface.gloss),
      .glow = ToByte(surface.glow),
  };
  vertex.SetNormal(normalTransform_ * corner.normal);
  return {
      .vertex = vertex,
      .skin = corner.skin.value_or(bones_.value_or(SkinWeight{})),
      .receivesOcclusion = surface.occlusion == Occlusion::CastsAndReceives ||
                           surface.occlusion == Occlusion::Receives,
  };
}

// Indices stay valid because the list only grows; its order becomes that of the mesh's parts in
// Weld.
int ShapeBuilder::MaterialIndex(Shading shading, const TexturePtr& texture) {
  const auto found = std::ranges::find_if(materials_, [&](const Material& material) {
    return material.shading == shading && material.texture == texture;
  });
  if (found != materials_.end()) return static_cast<int>(found - materials_.begin());
  materials_.push_back({.shading = shading, .texture = texture});
  return static_cast<int>(materials_.size()) - 1;
}

// Triangles enter here, except leaf cards and those copied by AddShapes. The corners are moved to
// the mesh's frame, slivers are dropped, and the rest is turned to face its normals and filed
// under its material.
void ShapeBuilder::AddFacet(const Corner& a, const Corner& b, const Corner& c,
                            const TexturePtr& texture) {
  std::array points{ToPoint(a), ToPoint(b), ToPoint(c)};
  const Vec3 origin = points[0].vertex.position;
  const Vec3 front =
      glm::cross(points[1].vertex.position - origin, points[2].vertex.position - origin);
  const float doubleArea = glm::length(front);
  // Lets the solids pass quads that collapse at a pole or tip: the half with no area ends here.
  if (doubleArea < kSmallestDoubleArea) return;
  if (IsFar() &&
      IsFarStrip({origin, points[1].vertex.position, points[2].vertex.position}, doubleArea)) {
    return;
  }
  // Both sides are in the mesh's frame, so a mirroring frame, which reverses the way the corners
  // run, is put right here as well.
  if (glm::dot(front, normalTransform_ * (a.normal + b.normal + c.normal)) < 0) {
    std::swap(points[1], points[2]);
  }

  // The first corner decides the shading and the casting for the whole triangle.
  const Shading shading = a.surface.shading.value_or(shading_);
  const bool casts =
      a.surface.occlusion == Occlusion::CastsAndReceives || a.surface.occlusion == Occlusion::Casts;
  isSkinned_ = isSkinned_ || a.skin.has_value();
  facets_.push_back({.points = points,
                     .material = MaterialIndex(shading, texture),
                     .castsOcclusion = casts && !IsBlended(shading)});
}

void ShapeBuilder::AddTriangle(const Corner& a, const Corner& b, const Corner& c) {
  AddFacet(a, b, c, nullptr);
}

// Splits along the line from a to c, so the corners must go round the outline, either way.
void ShapeBuilder::AddQuad(const Corner& a, const Corner& b, const Corner& c, const Corner& d) {
  AddTriangle(a, b, c);
  AddTriangle(a, c, d);
}

void ShapeBuilder::AddPicture(Vec3 centre, Vec2 size, const TexturePtr& texture,
                              const Surface& surface) {
  // Whoever looks at a front has +x on the left, and a texture's rows run downwards.
  const auto corner = [&](Vec2 uv) {
    return Corner{.position = centre + Vec3((0.5f - uv) * size, 0), .surface = surface, .uv = uv};
  };
  AddFacet(corner({0, 0}), corner({1, 0}), corner({1, 1}), texture);
  AddFacet(corner({0, 0}), corner({1, 1}), corner({0, 1}), texture);
}

// All corners share the centre's position and differ only in uv and card offset. AddFacet would
// drop such triangles for having no area, so they are stored directly.
void ShapeBuilder::AddLeafCard(const Corner& centre, float radius, float rollDegrees) {
  const float roll = glm::radians(rollDegrees);
  // Offsets do not pass through the frame, so the radius takes on the frame's scale along y here.
  const Vec2 right = Vec2(std::cos(roll), std::sin(roll)) * radius * glm::length(transform_[1]);
  const Vec2 up(-right.y, right.x);
  const auto point = [&](Vec2 uv) {
    Point result = ToPoint(centre);
    result.vertex.detail = Detail::LeafCard;
    result.vertex.uv = uv;
    result.vertex.SetCardOffset(right * (2 * uv.x - 1) + up * (2 * uv.y - 1));
    result.receivesOcclusion = false;
    return result;
  };
  const int material = MaterialIndex(Shading::Leaves);
  facets_.push_back({{point({0, 0}), point({0, 1}), point({1, 1})}, material});
  facets_.push_back({{point({0, 0}), point({1, 1}), point({1, 0})}, material});
}

// The other's points are already in its mesh's frame, with their texture coordinates and level of
// detail settled, so they are moved without passing AddFacet's tests again.
void ShapeBuilder::AddShapes(const ShapeBuilder& other) {
  const bool mirrors = glm::determinant(normalTransform_) < 0;
  isSkinned_ = isSkinned_ || other.isSkinned_;
  for (Facet facet : other.facets_) {
    for (Point& point : facet.points) {
      point.vertex.position = transform_ * Vec4(point.vertex.position, 1);
      point.vertex.SetNormal(normalTransform_ * point.vertex.Normal());
      // An unskinned part takes this builder's bones, while a skinned one keeps its own.
      if (bones_ && !other.isSkinned_) point.skin = *bones_;
    }
    const Material& material = other.materials_[facet.material];
    // A mirror turns triangles round, so two corners are swapped back. Leaf cards are spread by
    // offsets that the mirror does not touch.
    if (mirrors && material.shading != Shading::Leaves) {
      std::swap(facet.points[1], facet.points[2]);
    }
    // An index has meaning only within its own builder, so it is looked up afresh.
    facet.material = MaterialIndex(material.shading, material.texture);
    facets_.push_back(facet);
  }
}

std::vector<Triangle> ShapeBuilder::Occluders() const {
  std::vector<Triangle> triangles;
  for (const Facet& facet : facets_) {
    if (!facet.castsOcclusion) continue;
    const auto& [a, b, c] = facet.points;
    triangles.push_back({a.vertex.position, b.vertex.position, c.vertex.position});
  }
  return triangles;
}

// Merges points that agree in everything: the two triangles of a flat, evenly coloured quad go
// from six points to four vertices. Parts share no vertices, since each material starts a new map.
ShapeBuilder::Welded ShapeBuilder::Weld() const {
  // Position alone is enough: equal points get equal hashes, and `areAlike` parts those that
  // differ in normal or colour.
  const auto hash = [](const Point& point) {
    const std::hash<float> hashOf;
    const Vec3 at = point.vertex.position;
    return hashOf(at.x) ^ hashOf(at.y) * 31 ^ hashOf(at.z) * 961;
  };
  const auto areAlike = [](const Point& one, const Point& other) {
    return one.vertex == other.vertex && one.receivesOcclusion == other.receivesOcclusion &&
           one.skin.firstBone == other.skin.firstBone &&
           one.skin.secondBone == other.skin.secondBone && one.skin.blend == other.skin.blend;
  };

  Welded welded;
  MeshData& mesh = welded.mesh;
  for (int material = 0; material < std::ssize(materials_); ++material) {
    std::unordered_map<Point, std::uint32_t, decltype(hash), decltype(areAlike)> indexOf;
    std::vector<std::uint32_t> indices;
    for (const Facet& facet : facets_) {
      if (facet.material != material) continue;
      for (const Point& point : facet.points) {
        const auto [entry, isNew] = indexOf.try_emplace(point, mesh.vertices.size());
        indices.push_back(entry->second);
        if (!isNew) continue;
        mesh.vertices.push_back(point.vertex);
        welded.receivesOcclusion.push_back(point.receivesOcclusion);
        // All or none: the skin either matches the vertices one for one or stays empty.
        if (isSkinned_) mesh.skin.push_back(point.skin);
      }
    }
    mesh.AddTriangles(MakeMaterial(materials_[material]), indices);
  }
  return welded;
}

MeshData ShapeBuilder::Build() const {
  return Weld().mesh;
}

MeshData ShapeBuilder::Build(const OcclusionSettings& settings) const {
  return Build(settings, TriangleTree(Occluders()));
}

MeshData ShapeBuilder::Build(const OcclusionSettings& settings,
                             const TriangleTree& occluders) const {
  Welded welded = Weld();
  std::vector<Vertex>& vertices = welded.mesh.vertices;
  const std::vector<std::uint32_t>& indices = welded.mesh.indices;

  // Each triangle pulls its corners towards its centre by one unit. In the middle of an even
  // surface the pulls cancel; at a border they add up. With a reach of 2, one pull shifts the
  // measuring point by 0.014.
  std::vector<Vec3> inwards(vertices.size());
  for (size_t first = 0; first < indices.size(); first += 3) {
    const std::span triangle(&indices[first], 3);
    Vec3 centre;
    for (const std::uint32_t index : triangle) centre += vertices[index].position / 3.0f;
    for (const std::uint32_t index : triangle) {
      inwards[index] += Direction(centre - vertices[index].position);
    }
  }

  // Rounds up, so 1300 vertices make 3 jobs. Each writes only to its own range of vertices, so the
  // jobs need no lock between them.
  ParallelFor((vertices.size() + kVerticesPerJob - 1) / kVerticesPerJob, [&](size_t job) {
    const size_t end = std::min(vertices.size(), (job + 1) * kVerticesPerJob);
    for (size_t index = job * kVerticesPerJob; index < end; ++index) {
      if (!welded.receivesOcclusion[index]) continue;
      Vertex& vertex = vertices[index];
      const Vec3 point = vertex.position + inwards[index] * (settings.reach * kInsetPerReach);
      const float openness = MeasureOpenness(occluders, point, vertex.Normal(), settings);
      // Multiplies the measured share with the one set by hand: 0.5 on a stored 204 gives 0.4,
      // stored as 102.
      vertex.openness = ToByte(openness * vertex.openness / 255);
    }
  });
  // A member of a local is not moved by itself on return, so without this the mesh would be
  // copied.
  return std::move(welded.mesh);
}

}  // namespace morvane
