/*
 * Builds small shapes and checks them by quantities that can be worked out by hand: enclosed
 * volume, openness at a vertex, triangle counts and distances along a ray. The volume test covers
 * winding and closedness in one number. The last test feeds the builder's occluders to a
 * TriangleTree, which answers the ray queries.
 */
#include "scenes/models/shape_builder.h"

#include <gtest/gtest.h>

#include <map>

namespace morvane {
namespace {

/// Positive only when the triangles are wound to face outwards.
float Volume(const MeshData& mesh) {
  float volume = 0;
  // Each triangle adds the signed volume of the tetrahedron it forms with the origin. Over a
  // closed mesh the parts outside the solid cancel out, and a reversed triangle subtracts where it
  // should add.
  for (const auto& [a, b, c] : TrianglesOf(mesh)) volume += glm::dot(a, glm::cross(b, c)) / 6;
  return volume;
}

TEST(ShapeBuilder, SolidsAreClosedAndFaceOutwardsEvenWhenMirrored) {
  using Add = std::function<void(ShapeBuilder&)>;
  // Each solid is listed with its exact volume, such as 1 × 2 × 3 = 6 for the box. The lathe makes
  // a cone of radius 1 and height 3, so its volume is π × 3 / 3 = π.
  const std::map<std::string, std::pair<float, Add>> solids{
      {"box", {6, [](ShapeBuilder& shapes) { shapes.AddBox({1, 2, 3}, {}, {}); }}},
      {"bevelled box",
       {6, [](ShapeBuilder& shapes) { shapes.AddBevelledBox({}, {1, 2, 3}, 0.02f, {}); }}},
      {"ball",
       {4 * kPi / 3, [](ShapeBuilder& shapes) { shapes.AddBall({}, Vec3(1), {}, 40, 20); }}},
      {"lathe",
       {kPi,
        [](ShapeBuilder& shapes) { shapes.AddLathe({}, {{0, 3}, {1, 0}, {0, 0}}, 40, {{}}); }}},
      {"tube",
       {2 * kPi,
        [](ShapeBuilder& shapes) {
          // The radius goes from 0 to 1 and back to 0, which makes two cones base to base, each of
          // volume π.
          shapes.AddTube({{{0, 0, -3}, 0}, {{}, 1}, {{0, 0, 3}, 0}}, {}, 40);
        }}},
  };
  for (const auto& [name, solid] : solids) {
    for (const float mirror : {1.0f, -1.0f}) {
      ShapeBuilder shapes;
      // Away from the origin a missing face would change the sum, while a closed mesh keeps its
      // volume.
      const auto moved = shapes.At({5, 6, 7}, 30);
      // A scale of -1 on one axis reverses the winding, so the builder has to turn the triangles
      // back for the volume to stay positive.
      const auto mirrored = shapes.Scaled({mirror, 1, 1});
      solid.second(shapes);
      // The tolerance leaves room for round shapes made of flat faces and for the bevelled edges.
      EXPECT_NEAR(Volume(shapes.Build()), solid.first, 0.06f) << name << " " << mirror;
    }
  }
}

TEST(ShapeBuilder, AWallDarkensTheFloorAtItsFootButTrimDoesNot) {
  const auto opennessByDistance = [](Occlusion wall) {
    ShapeBuilder shapes;
    shapes.AddFloor({-1, 0}, {1, 8}, 0, {});
    shapes.AddPanel({-9, 0}, {9, 9}, 0, {.occlusion = wall});
    std::map<float, int> openness;
    for (const Vertex& vertex : shapes.Build({.reach = 3}).vertices) {
      // The upward normal picks out the floor's vertices. They are keyed by their distance from
      // the wall, which stands at z = 0.
      if (vertex.Normal().y > 0.9f) openness[vertex.position.z] = vertex.openness;
    }
    return openness;
  };
  // At its foot the wall hides about half of the surroundings, hence about half of 255. At a
  // distance of 8 it is beyond the reach of 3 and has no effect.
  EXPECT_NEAR(opennessByDistance(Occlusion::Casts).at(0), 128, 15);
  EXPECT_EQ(opennessByDistance(Occlusion::Casts).at(8), 255);
  EXPECT_EQ(opennessByDistance(Occlusion::Receives).at(0), 255);
}

TEST(ShapeBuilder, TheFarLevelLeavesOutShortNarrowStripsOnly) {
  const auto trianglesAt = [](Lod lod, Vec3 size) {
    ShapeBuilder shapes(Shading::Outdoor, lod);
    shapes.AddPanel({0, 0}, {size.x, size.y}, 0, {});
    return shapes.TriangleCount();
  };
  // The kerb shares the bar's height and the sign shares its length, so together they show that a
  // strip must be both short and narrow to be left out.
  const Vec3 windowBar{1.4f, 0.06f, 0};
  const Vec3 longKerb{20, 0.06f, 0};
  const Vec3 sign{1.4f, 0.3f, 0};
  EXPECT_EQ(trianglesAt(Lod::Middle, windowBar), 2);
  EXPECT_EQ(trianglesAt(Lod::Far, windowBar), 0);
  EXPECT_EQ(trianglesAt(Lod::Far, longKerb), 2);
  EXPECT_EQ(trianglesAt(Lod::Far, sign), 2);
}

TEST(TriangleTree, FindsTheNearestOfManyAndItsSide) {
  ShapeBuilder shapes;
  // The walls stand at z = 50 down to 1, and the ones farther along the ray are added first, so
  // the order of adding cannot give the right answer by chance.
  for (int wall = 50; wall > 0; --wall) shapes.AddPanel({-1, -1}, {1, 1}, wall, {});
  const TriangleTree tree(shapes.Occluders());

  const auto fromBehind = tree.NearestHit({{0.2f, 0.1f, 20.25f}, kForward}, 100);
  // From z = 20.25 the next wall forwards is at 21, which is 0.75 away and seen from behind.
  // Backwards it is the front of the wall at 20. A ray limited to 0.7 ends before it touches
  // either.
  EXPECT_FLOAT_EQ(fromBehind.value().distance, 0.75f);
  EXPECT_TRUE(fromBehind->isBackFace);
  EXPECT_FALSE(tree.NearestHit({{0.2f, 0.1f, 20.25f}, -kForward}, 100).value().isBackFace);
  EXPECT_FALSE(tree.HitsAnything({{0.2f, 0.1f, 20.25f}, kForward}, 0.7f));
  // The panels reach only from -1 to 1 in x, so a ray at x = 2 passes beside them all.
  EXPECT_FALSE(tree.HitsAnything({{2, 0, 0}, kForward}, 100));
}

}  // namespace
}  // namespace morvane
