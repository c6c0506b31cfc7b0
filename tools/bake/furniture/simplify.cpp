/*
 * Reduces a soup to about a wanted number of triangles. SplitIntoParts welds the corners, groups
 * connected faces of one finish and drops what cannot be seen. Simplify then raises one error step
 * by step; at each step it removes negligible parts and has Reduce simplify the others. JoinParts
 * writes the result back as faces that have only positions, uvs, a finish and a part number, so
 * normals and colours must be made afterwards.
 */
#include "simplify.h"

#include <meshoptimizer.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <set>

#include "raster.h"

namespace morvane {
namespace {

constexpr int kViews = 26;
constexpr int kViewResolution = 192;
// Lengths below are shares of the model's diagonal.
constexpr float kWeldDistance = 2e-5f;
// From the first error to the last is a factor of 200, which takes at most 47 fine steps or 12
// coarse ones.
constexpr float kFirstError = 2e-4f;
constexpr float kLastError = 0.04f;
constexpr float kFineStep = 1.12f;
constexpr float kCoarseStep = 1.6f;
constexpr float kUvWeldSteps = 1024;
constexpr float kLeastAreaKept = 0.8f;
constexpr float kSmallestPartInErrors = 2.5f;

/// A connected run of faces of one finish, simplified on its own so that it keeps its outline.
struct Part {
  std::vector<Vec3> positions;
  std::vector<Vec2> uvs;
  // Three indices into `positions` and `uvs` for each triangle. This list stays as it was, while
  // `kept` holds the best reduction so far.
  std::vector<unsigned> original;
  std::vector<unsigned> kept;
  int finish = 0;
  // The share of all sighted pixels that fall on this part, including those on its doubled faces.
  float visibleShare = 0;
  float originalArea = 0;
  // The part's extent as meshoptimizer measures it, which converts lengths into its relative
  // errors.
  float size = 0;
};

class DisjointSets {
 public:
  explicit DisjointSets(size_t count) : parents_(count) {
    std::iota(parents_.begin(), parents_.end(), 0);
  }
  // Shortens the path as it climbs. A root may change with the next Join, so roots are good as
  // keys only once all joins are done.
  unsigned Root(unsigned item) {
    while (parents_[item] != item) item = parents_[item] = parents_[parents_[item]];
    return item;
  }
  void Join(unsigned first, unsigned second) { parents_[Root(second)] = Root(first); }

 private:
  std::vector<unsigned> parents_;
};

/// Numbers the corners so that those in one place and of one finish share a number.
std::vector<unsigned> Weld(const Soup& soup, bool keepUvSeams) {
  // meshoptimizer compares keys byte by byte, so the struct must have no padding; these are seven
  // 4-byte integers.
  struct Key {
    glm::ivec3 position;
    glm::ivec2 uv;
    int finish;
  };
  std::vector<Key> keys;
  for (const Face& face : soup.faces) {
    const bool uvsMatter = keepUvSeams && soup.finishes[face.finish].skin >= 0;
    for (const FaceCorner& corner : face.corners) {
      keys.push_back({.position = glm::round(corner.position / (soup.diagonal * kWeldDistance)),
                      .uv = glm::round(corner.uv * (uvsMatter ? kUvWeldSteps : 0)),
                      .finish = face.finish});
    }
  }
  std::vector<unsigned> numbers(keys.size());
  meshopt_generateVertexRemap(numbers.data(), nullptr, keys.size(), keys.data(), keys.size(),
                              sizeof(Key));
  return numbers;
}

float AreaOf(const Part& part, const std::vector<unsigned>& indices) {
  float area = 0;
  for (size_t first = 0; first < indices.size(); first += 3) {
    const Vec3 origin = part.positions[indices[first]];
    area += glm::length(glm::cross(part.positions[indices[first + 1]] - origin,
                                   part.positions[indices[first + 2]] - origin));
  }
  return area / 2;
}

/// The parts that can be seen from outside, without their doubled and collapsed faces.
std::vector<Part> SplitIntoParts(const Soup& soup, const std::vector<Sightings>& sightings) {
  const std::vector<unsigned> vertices = Weld(soup, true);
  // `vertices` keeps corners apart at a texture seam so that both uvs survive; `places` ignores
  // uvs, so a seam does not cut a part in two.
  const std::vector<unsigned> places = Weld(soup, false);
  DisjointSets connected(places.size());
  for (size_t first = 0; first < places.size(); first += 3) {
    connected.Join(places[first], places[first + 1]);
    connected.Join(places[first], places[first + 2]);
  }

  const float grid = soup.diagonal * kWeldDistance;
  std::map<unsigned, Part> partsByRoot;
  std::vector<int> indexInPart(vertices.size(), -1);
  std::set<std::array<unsigned, 3>> taken;
  float totalSightings = 0;
  for (size_t face = 0; face < soup.faces.size(); ++face) {
    Part& part = partsByRoot[connected.Root(places[3 * face])];
    part.finish = soup.faces[face].finish;
    // Counted before doubled faces are skipped, since the pixels may have fallen on either copy.
    part.visibleShare += sightings[face].Total();
    totalSightings += sightings[face].Total();

    std::array key{places[3 * face], places[3 * face + 1], places[3 * face + 2]};
    // Sorting makes the key ignore winding: places 4, 9, 7 and 7, 9, 4 are one triangle, and only
    // the first is taken. FaceOutwards later restores the second side where it is seen.
    std::ranges::sort(key);
    if (key[0] == key[1] || key[1] == key[2] || !taken.insert(key).second) continue;
    for (size_t corner = 0; corner < 3; ++corner) {
      int& index = indexInPart[vertices[3 * face + corner]];
      if (index < 0) {
        const FaceCorner& source = soup.faces[face].corners[corner];
        index = static_cast<int>(part.positions.size());
        // Corners of one place become exactly equal, by which meshoptimizer recognises seams and
        // ShadeCorners finds corners that meet.
        part.positions.push_back(glm::round(source.position / grid) * grid);
        part.uvs.push_back(source.uv);
      }
      part.original.push_back(index);
    }
  }

  std::vector<Part> parts;
  for (auto& [root, part] : partsByRoot) {
    // Parts that remain have been seen, so neither this division nor the one in Reduce is by zero.
    if (part.visibleShare == 0 || part.original.empty()) continue;
    part.visibleShare /= totalSightings;
    part.kept = part.original;
    part.originalArea = AreaOf(part, part.original);
    part.size = meshopt_simplifyScale(&part.positions[0].x, part.positions.size(), sizeof(Vec3));
    parts.push_back(std::move(part));
  }
  return parts;
}

int CountTriangles(const std::vector<Part>& parts) {
  size_t indices = 0;
  for (const Part& part : parts) indices += part.kept.size();
  return static_cast<int>(indices / 3);
}

/// A part goes once it is hardly larger than the error, or too seldom seen for what it costs.
bool IsNegligible(const Part& part, float error, float diagonal) {
  constexpr float kTrianglesOfABox = 12;
  constexpr float kSightingsOwed = 8;
  // A box of 12 triangles costs 1, a part of 1200 costs 10. At an error of 0.01 diagonals the box
  // must fill 0.08% of the sightings to stay, the larger part 0.8%.
  const float cost = std::sqrt(part.kept.size() / 3 / kTrianglesOfABox);
  const float relativeError = error / diagonal;
  return part.size < kSmallestPartInErrors * error ||
         part.visibleShare < cost * relativeError * relativeError * kSightingsOwed;
}

void Reduce(Part& part, float error, int modelTriangles) {
  // Cheap parts that fill the view are held to a finer error, or screens sink into their casings.
  const float triangleShare = part.kept.size() / 3.0f / modelTriangles;
  // A part with 1% of the triangles and 25% of the view gets sqrt(0.04) = 0.2 of the error.
  const float care = std::clamp(std::sqrt(triangleShare / part.visibleShare), 0.1f, 1.0f);
  std::vector<unsigned> reduced(part.original.size());
  // Starts from the original each time, so that errors do not add up over the passes. The target
  // of 0 indices leaves the error as the only limit.
  reduced.resize(meshopt_simplify(reduced.data(), part.original.data(), part.original.size(),
                                  &part.positions[0].x, part.positions.size(), sizeof(Vec3), 0,
                                  care * error / part.size, 0, nullptr));
  // Thin parts can collapse within the error. If more than a fifth of the area would go, the
  // previous reduction stays.
  const bool keepsItsSurface = AreaOf(part, reduced) >= kLeastAreaKept * part.originalArea;
  if (keepsItsSurface && reduced.size() <= part.kept.size()) part.kept = std::move(reduced);
}

std::vector<Face> JoinParts(const std::vector<Part>& parts) {
  std::vector<Face> faces;
  for (int number = 0; number < std::ssize(parts); ++number) {
    const Part& part = parts[number];
    for (size_t first = 0; first < part.kept.size(); first += 3) {
      // The number is unique to the part, and ShadeCorners smooths only among faces that share it.
      Face& face = faces.emplace_back(Face{.corners = {}, .finish = part.finish, .part = number});
      for (size_t corner = 0; corner < 3; ++corner) {
        face.corners[corner].position = part.positions[part.kept[first + corner]];
        face.corners[corner].uv = part.uvs[part.kept[first + corner]];
      }
    }
  }
  return faces;
}

}  // namespace

void Simplify(Soup& soup, int triangles) {
  std::vector<Part> parts = SplitIntoParts(soup, LookAllRound(soup, kViews, kViewResolution));
  // Added up before any part is removed, so a finish is credited for small parts that vanish
  // later.
  for (const Part& part : parts) soup.finishes[part.finish].visibility += part.visibleShare;

  // One error for the whole model, raised until the model is small enough.
  float error = soup.diagonal * kFirstError;
  // The model may end above `triangles` if the error reaches its limit first. One that is small
  // enough from the start skips the loop but has still lost its unseen and doubled faces.
  for (int count = CountTriangles(parts); count > triangles && error < soup.diagonal * kLastError;
       count = CountTriangles(parts)) {
    std::erase_if(parts,
                  [&](const Part& part) { return IsNegligible(part, error, soup.diagonal); });
    for (Part& part : parts) Reduce(part, error, count);
    // With a budget of 1000, a pass that began with 5000 triangles takes the coarse step, and one
    // that began with 2500 the fine step, so as not to overshoot.
    error *= count > 3 * triangles ? kCoarseStep : kFineStep;
  }
  soup.faces = JoinParts(parts);
}

}  // namespace morvane
