/*
 * Finishes a simplified soup in three passes that rewrite its faces and corners in place.
 * FaceOutwards settles which sides exist by looking at the model from many directions.
 * ShadeCorners then derives normals and openness from those sides, casting short rays against the
 * whole model and averaging where corners of one part meet. ColourCorners turns finishes and skins
 * into corner colours, and needs the visibility that Simplify has added to the finishes.
 */
#include "polish.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "raster.h"
#include "scenes/models/occlusion.h"

namespace morvane {
namespace {

constexpr int kViews = 64;
constexpr int kViewResolution = 192;
constexpr float kCreaseAngle = 50;
constexpr int kOcclusionRays = 24;
// Shares of the model's diagonal.
constexpr float kOcclusionReach = 0.2f;
constexpr float kRayLift = 0.003f;

// The side seen more often needs a single pixel; the other must pass both limits, or stray pixels
// at edges would double the face. Against 100 sightings, 10 are enough (over 7 and over 8), but
// against 200 they are not (under 16). Equal counts above zero keep both sides.
bool IsSideWorthKeeping(int sightings, int ofOtherSide) {
  constexpr int kFewPixels = 7;
  constexpr float kLeastShare = 0.08f;
  if (sightings >= ofOtherSide) return sightings > 0;
  return sightings > kFewPixels && sightings > kLeastShare * ofOtherSide;
}

/// The share of rays that escape from the part of the face around one corner.
float OpennessNear(const Face& face, const FaceCorner& corner, const TriangleTree& model,
                   float diagonal) {
  const Vec3 normal = face.Normal();
  const Vec3 centre =
      (face.corners[0].position + face.corners[1].position + face.corners[2].position) / 3.0f;
  int escaped = 0;
  for (int ray = 0; ray < kOcclusionRays; ++ray) {
    // Rays start a quarter, half and three quarters of the way to the centre, eight from each
    // place, since at the corner itself they would start on the neighbouring faces.
    const Vec3 start = glm::mix(corner.position, centre, (1 + ray % 3) / 4.0f);
    escaped += !model.HitsAnything(
        {start + normal * diagonal * kRayLift, HemisphereDirection(normal, ray, kOcclusionRays)},
        diagonal * kOcclusionReach);
  }
  return static_cast<float>(escaped) / kOcclusionRays;
}

/// A corner as its own face sees it, before smoothing.
struct Sample {
  FaceCorner* corner;
  Vec3 normal;
  float area;
  float openness;
};

void Smooth(const std::vector<Sample>& meeting) {
  // cos 50° is about 0.64, so the faces of a box, at 90° with a product of 0, keep their hard
  // edges.
  const float leastAgreement = std::cos(glm::radians(kCreaseAngle));
  // Reads only the samples and writes only the corners, so the order of the corners does not
  // affect the result.
  for (const Sample& sample : meeting) {
    Vec3 normal;
    float openness = 0;
    float area = 0;
    for (const Sample& other : meeting) {
      if (glm::dot(sample.normal, other.normal) < leastAgreement) continue;
      normal += other.normal * other.area;
      openness += other.openness * other.area;
      area += other.area;
    }
    sample.corner->normal = glm::normalize(normal / area);
    // Large faces count for more: openness 1 on area 3 and 0.5 on area 1 give 0.875.
    sample.corner->openness = openness / area;
  }
}

/// The median ignores the thin lines and lettering that would muddy a mean.
Vec3 MedianColour(const Face& face, const Skin& skin) {
  constexpr int kSteps = 5;
  const auto& [first, second, third] = face.corners;
  std::vector<Vec3> colours;
  for (int along = 0; along < kSteps; ++along) {
    for (int across = 0; along + across < kSteps; ++across) {
      // The third of a step keeps all 15 samples inside the face: the weights add up to at most (4
      // + 2/3) / 5 = 0.93.
      const Vec2 weights = (Vec2(along, across) + 1 / 3.0f) / float{kSteps};
      colours.push_back(SampleSkin(
          skin, first.uv + (second.uv - first.uv) * weights.x + (third.uv - first.uv) * weights.y));
    }
  }
  std::ranges::sort(colours, {}, [](Vec3 colour) { return colour.r + colour.g + colour.b; });
  return colours[colours.size() / 2];
}

/// Pure black shows no shape, and pure white glares.
Vec3 Soften(Vec3 colour) {
  return 0.07f + 0.9f * colour;
}

}  // namespace

void FaceOutwards(Soup& soup) {
  const std::vector<Sightings> sightings = LookAllRound(soup, kViews, kViewResolution);
  std::vector<Face> faces;
  for (size_t number = 0; number < sightings.size(); ++number) {
    const auto [front, back] = sightings[number];
    // Smoothing divides by area, so faces without any must go here.
    if (soup.faces[number].Area() == 0) continue;
    if (IsSideWorthKeeping(front, back)) faces.push_back(soup.faces[number]);
    if (IsSideWorthKeeping(back, front)) faces.emplace_back(soup.faces[number]).Flip();
  }
  soup.faces = std::move(faces);
}

void ShadeCorners(Soup& soup) {
  std::vector<Triangle> triangles;
  for (const Face& face : soup.faces) {
    triangles.push_back(
        {face.corners[0].position, face.corners[1].position, face.corners[2].position});
  }
  const TriangleTree model(std::move(triangles));

  // Positions are compared exactly, which works because Simplify has snapped them to a grid. The
  // part in the key keeps touching parts from being smoothed into each other.
  std::map<std::tuple<int, float, float, float>, std::vector<Sample>> meetings;
  for (Face& face : soup.faces) {
    for (FaceCorner& corner : face.corners) {
      const Vec3 place = corner.position;
      meetings[{face.part, place.x, place.y, place.z}].push_back(
          {.corner = &corner,
           .normal = face.Normal(),
           .area = face.Area(),
           .openness = OpennessNear(face, corner, model, soup.diagonal)});
    }
  }
  for (const auto& [place, meeting] : meetings) Smooth(meeting);
}

void ColourCorners(Soup& soup, const Recipe& recipe) {
  if (recipe.recolour.contains("main")) {
    // "main" stands for the finish that is seen most, whatever its name. The soup needs at least
    // one finish here.
    Finish& main = *std::ranges::max_element(soup.finishes, {}, &Finish::visibility);
    main.colour = recipe.recolour.at("main");
    main.skin = -1;
  }
  const bool keepsSkins = recipe.textures == TextureUse::Keep;
  for (Face& face : soup.faces) {
    const Finish& finish = soup.finishes[face.finish];
    Vec3 colour = Soften(finish.colour);
    if (finish.skin >= 0) {
      // Where the skin is kept it carries the colour, so the corner stays white.
      colour = keepsSkins ? Vec3(1) : Soften(MedianColour(face, soup.skins[finish.skin]));
    }
    for (FaceCorner& corner : face.corners) corner.colour = colour;
  }
  // Comes after the faces have sampled the skins, or their colours would be softened twice: black
  // would end at 0.133 instead of 0.07.
  for (Skin& skin : soup.skins) std::ranges::transform(skin, skin.begin(), Soften);
  if (keepsSkins) return;
  soup.skins.clear();
  // No finish may point into the list that was just emptied.
  for (Finish& finish : soup.finishes) finish.skin = -1;
}

}  // namespace morvane
