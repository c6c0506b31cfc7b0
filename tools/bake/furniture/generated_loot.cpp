/*
 * Models five pieces of loot from simple shapes and converts each to a triangle soup. GenerateLoot
 * hands each modelling function to ToSoup, which runs it on a fresh ShapeBuilder and unpacks the
 * indexed mesh into separate faces. The models stand on y = 0, from which the icon's view measures
 * height. Flat details float a fraction of a millimetre to a few millimetres, taking a unit as a
 * metre, above what they lie on, because surfaces in the same plane would flicker through each
 * other.
 */
#include "generated_loot.h"

#include "scenes/models/shape_builder.h"

namespace morvane {
namespace {

const Surface kGold{.color = Rgb(0xF2BC3A)};

Surface Lit(std::uint32_t colour) {
  return {.color = Rgb(colour), .glow = 1};
}

void AddKeyboard(ShapeBuilder& shapes, float height) {
  constexpr int kRows = 5;
  constexpr int kColumns = 12;
  constexpr int kSpaceBarStart = 3;
  constexpr int kSpaceBarKeys = 5;
  constexpr float kPitch = 0.0266f;
  constexpr float kGap = 0.004f;
  // Twelve columns of 0.0266 less the last gap end at 0.157, just inside the dark tray's edge at
  // 0.162.
  constexpr Vec2 kFirstKey(-0.158f, -0.102f);
  shapes.AddFloor({-0.162f, -0.106f}, {0.162f, 0.031f}, height + 0.0006f, {Rgb(0x555A66)});
  shapes.AddFloor({-0.052f, 0.046f}, {0.052f, 0.112f}, height + 0.0006f, {Rgb(0x959CA9)});
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns;) {
      // In the last row the key at column 3 is five wide, so the next one starts at column 8. That
      // is why the loop advances by keys and not by one.
      const int keys = row == kRows - 1 && column == kSpaceBarStart ? kSpaceBarKeys : 1;
      const Vec2 corner = kFirstKey + Vec2(column, row) * kPitch;
      shapes.AddFloor(corner, corner + Vec2(keys, 1) * kPitch - kGap, height + 0.0016f,
                      {Rgb(0x20232B)});
      column += keys;
    }
  }
}

/// Mountains at dusk.
void AddWallpaper(ShapeBuilder& shapes) {
  constexpr Vec2 kLow(-0.164f, 0.02f);
  constexpr Vec2 kHigh(0.164f, 0.22f);
  const auto sky = [&](float x, float y) {
    // Only the corners are coloured, peach at the bottom edge and blue at the top; the dusk
    // between them comes from blending across the quad.
    return Corner{.position = {x, y, 0.002f}, .surface = Lit(y > kLow.y ? 0x3A78D0 : 0xF8B890)};
  };
  shapes.AddQuad(sky(kLow.x, kLow.y), sky(kHigh.x, kLow.y), sky(kHigh.x, kHigh.y),
                 sky(kLow.x, kHigh.y));
  shapes.AddDisc({-0.06f, 0.11f, 0.0026f}, Vec2(0.028f), Lit(0xFFF0C0), 14);
  const auto addMountain = [&](float from, Vec2 peak, float to, float z, std::uint32_t colour) {
    shapes.AddPolygon({{from, kLow.y, z}, {peak, z}, {to, kLow.y, z}}, kForward, Lit(colour));
  };
  // Sky, sun and the two mountains each lie 0.0006 further forward, so the nearer mountain must
  // have the larger z.
  addMountain(kHigh.x, {0.07f, 0.13f}, -0.06f, 0.0032f, 0x4A4F98);
  addMountain(0.05f, {-0.075f, 0.095f}, kLow.x, 0.0038f, 0x2C356E);
}

void AddLaptop(ShapeBuilder& shapes) {
  constexpr float kBaseHeight = 0.014f;
  constexpr float kLidTilt = -17;
  const Surface aluminium{.color = Rgb(0xB4BAC6)};
  shapes.AddBox({-0.18f, 0, -0.125f}, {0.18f, kBaseHeight, 0.125f}, aluminium);
  AddKeyboard(shapes, kBaseHeight);
  // From here on coordinates are the lid's own: y runs up the lid and z out of the screen. The
  // hinge at -0.117 and the lid's thickness of 0.008 reach -0.125, the back edge of the base. The
  // object must stay in scope until the wallpaper is drawn.
  const auto onLid = shapes.Turned({kLidTilt, 0, 0}, {0, kBaseHeight, -0.117f});
  shapes.AddBox({-0.18f, 0, -0.008f}, {0.18f, 0.235f, 0}, aluminium);
  shapes.AddPanel({-0.175f, 0.005f}, {0.175f, 0.23f}, 0.001f, {Rgb(0x1C1E26)});
  AddWallpaper(shapes);
}

void AddCash(ShapeBuilder& shapes) {
  struct Bundle {
    Vec3 position;
    float yaw;
  };
  // Half the size in x and z but the whole height in y, since the box starts at the flattened
  // corner. The third bundle, raised by 0.02, therefore rests on the other two.
  constexpr Vec3 kHalf(0.08f, 0.02f, 0.036f);
  for (const auto& [position, yaw] :
       {Bundle{{0, 0, -0.04f}, 3}, {{0.01f, 0, 0.04f}, -5}, {{0, kHalf.y, 0}, 28}}) {
    const auto onBundle = shapes.At(position, yaw);
    shapes.AddBox(-Flat(kHalf), kHalf, {Rgb(0xB8D8A0)});
    shapes.AddFloor({-0.074f, -0.03f}, {0.074f, 0.03f}, kHalf.y + 0.0005f, {Rgb(0x4C9A54)});
    // The paper band stands out by 0.001 on the top and sides, enough to cover the printed face.
    shapes.AddBox({-0.014f, 0, -0.037f}, {0.014f, kHalf.y + 0.001f, 0.037f}, {Rgb(0xF6E6B8)});
  }
}

/// Joins two level outlines of equally many points with flat faces.
void AddFacets(ShapeBuilder& shapes, const std::vector<Vec3>& lower, const std::vector<Vec3>& upper,
               const std::vector<Surface>& surfaces) {
  for (size_t point = 0; point < lower.size(); ++point) {
    // Wraps round to the first point, so outlines must not repeat it at the end.
    const size_t next = (point + 1) % lower.size();
    // The surfaces take turns and there must be at least one. Two of them on ten facets alternate
    // cleanly, while an odd number of facets would put two alike side by side.
    shapes.AddQuad(lower[point], lower[next], upper[next], upper[point],
                   surfaces[point % surfaces.size()]);
  }
}

std::vector<Vec3> Ring(int sides, float radius, float height) {
  std::vector<Vec3> ring;
  for (int side = 0; side < sides; ++side) {
    // Starts at +z and goes round in equal steps: ten sides give a point every 36 degrees.
    ring.push_back(FromYaw(360.0f * side / sides) * Vec3(0, height, radius));
  }
  return ring;
}

void AddDiamond(ShapeBuilder& shapes) {
  constexpr int kFacets = 10;
  const auto ice = [](std::uint32_t colour) { return Surface{.color = Rgb(colour), .glow = 0.5f}; };
  const std::vector girdle = Ring(kFacets, 0.06f, 0.06f);
  const std::vector table = Ring(kFacets, 0.036f, 0.085f);
  // The tip is a tiny ring rather than a point, which gives it as many points as the girdle, as
  // AddFacets needs.
  AddFacets(shapes, Ring(kFacets, 0.002f, 0), girdle, {ice(0x4FA8E0), ice(0xA4DCF8)});
  AddFacets(shapes, girdle, table, {ice(0xE4F8FF), ice(0x7CC8F0)});
  shapes.AddPolygon(table, kUp, ice(0xF4FCFF));
}

void AddGoldBar(ShapeBuilder& shapes) {
  constexpr float kHeight = 0.045f;
  // Length and width are measured from the centre, so 0.1 makes a bar 0.2 long.
  const auto outline = [](float length, float width, float height) {
    return std::vector<Vec3>{{-length, height, width},
                             {length, height, width},
                             {length, height, -width},
                             {-length, height, -width}};
  };
  AddFacets(shapes, outline(0.1f, 0.045f, 0), outline(0.088f, 0.033f, kHeight), {kGold});
  // AddFacets makes only the sloping sides, so bottom and top are closed separately.
  shapes.AddPolygon(outline(0.1f, 0.045f, 0), -kUp, kGold);
  shapes.AddPolygon(outline(0.088f, 0.033f, kHeight), kUp, {Rgb(0xFFD65C)});
  shapes.AddPolygon(outline(0.05f, 0.018f, kHeight + 0.0005f), kUp, {Rgb(0xD89C28)});
}

void AddNecklace(ShapeBuilder& shapes) {
  constexpr float kPearl = 0.0105f;
  constexpr float kRadius = 0.065f;
  // The pearls' centres lie one radius up, so they rest on the ground. Twenty on this ring are
  // 0.0203 apart and 0.021 thick, so neighbours just touch.
  for (const Vec3& place : Ring(20, kRadius, kPearl)) {
    shapes.AddBall(place, Vec3(kPearl), {Rgb(0xF6ECE0)}, 5, 3);
  }
  // Reaches back to 0.068 from the centre, into the pearl at the front of the ring, so the pendant
  // does not hang loose.
  shapes.AddBall({0, 0.006f, kRadius + 0.028f}, {0.02f, 0.006f, 0.025f}, kGold, 8, 3);
  shapes.AddBall({0, 0.011f, kRadius + 0.028f}, {0.013f, 0.007f, 0.017f}, {Rgb(0x1FA870)}, 6, 3);
}

Soup ToSoup(void (*model)(ShapeBuilder&)) {
  ShapeBuilder shapes;
  model(shapes);
  const MeshData mesh = shapes.Build();
  // Colour and glow travel on the corners, so one default finish serves the whole model.
  Soup soup{.faces = std::vector<Face>(mesh.TriangleCount()),
            .finishes = {Finish{}},
            .diagonal = glm::length(mesh.MeasureBounds().Size())};
  for (size_t index = 0; index < mesh.indices.size(); ++index) {
    const Vertex& vertex = mesh.vertices[mesh.indices[index]];
    // Three indices in a row make a face: index 7 is corner 1 of face 2.
    soup.faces[index / 3].corners[index % 3] = {.position = vertex.position,
                                                .normal = vertex.Normal(),
                                                .colour = ToColor(vertex.color),
                                                .glow = vertex.glow / 255.0f};
  }
  return soup;
}

}  // namespace

std::vector<std::pair<std::string, Soup>> GenerateLoot() {
  return {{"Laptop", ToSoup(AddLaptop)},
          {"Cash", ToSoup(AddCash)},
          {"Diamond", ToSoup(AddDiamond)},
          {"Gold bar", ToSoup(AddGoldBar)},
          {"Necklace", ToSoup(AddNecklace)}};
}

}  // namespace morvane
