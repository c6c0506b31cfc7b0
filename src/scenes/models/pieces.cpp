/*
 * Turns tables of simple solids into shapes in a ShapeBuilder. AddPieces walks the list, reads
 * each piece's surface and hands both to AddSolid, which sets up the piece's frame and picks the
 * shape by the key it finds. Props does this for one entry of its table when first asked, and
 * keeps the finished mesh for later calls.
 */
#include "scenes/models/pieces.h"

namespace morvane {
namespace {

// Callers index the row without further checks, so its length is settled here.
std::vector<float> ReadRow(const DataNode& row, size_t count) {
  auto numbers = row.As<std::vector<float>>();
  if (numbers.size() != count) row.Fail("expected " + std::to_string(count) + " numbers");
  return numbers;
}

void AddTube(ShapeBuilder& shapes, const DataNode& steps, const Surface& surface, int sides) {
  std::vector<TubeStep> path;
  for (const DataNode& step : steps.Items()) {
    const std::vector<float> row = ReadRow(step, 4);
    path.push_back({{row[0], row[1], row[2]}, row[3]});
  }
  shapes.AddTube(path, surface, sides);
}

void AddLathe(ShapeBuilder& shapes, const DataNode& steps, const Surface& surface, int sides) {
  std::vector<LatheStep> profile;
  for (const Vec2& step : steps.As<std::vector<Vec2>>()) profile.push_back({step.x, step.y});
  shapes.AddLathe({}, profile, sides, {surface});
}

void AddSolid(ShapeBuilder& shapes, const DataNode& piece, const Surface& surface) {
  // The stretch is set inside the turn, so it acts first, along the solid's own axes; then the
  // solid is turned and moved.
  const auto placed = shapes.Turned(piece.Or("turn", Vec3()), piece.Or("at", Vec3()));
  const auto stretched = shapes.Scaled(piece.Or("stretch", Vec3(1)));
  const int nearSides = piece.Or("sides", 8);
  // Beyond the near level 8 sides become 5 and 12 become 8, but never fewer than 4.
  const int sides = shapes.IsNear() ? nearSides : std::max(4, nearSides * 2 / 3);
  if (piece.Has("ball")) {
    shapes.AddBall({}, piece["ball"].As<Vec3>(), surface, sides, piece.Or("bands", sides / 2 + 1));
  } else if (piece.Has("bevel")) {
    // A bevelled box has both keys, so "bevel" must be tested before "box".
    shapes.AddBevelledBox({}, piece["box"].As<Vec3>(), piece["bevel"].As<float>(), surface);
  } else if (piece.Has("box")) {
    shapes.AddBox(piece["box"].As<Vec3>() / -2.0f, piece["box"].As<Vec3>() / 2.0f, surface);
  } else if (piece.Has("tube")) {
    AddTube(shapes, piece["tube"], surface, sides);
  } else if (piece.Has("lathe")) {
    AddLathe(shapes, piece["lathe"], surface, sides);
  } else if (piece.Has("disc")) {
    shapes.AddDisc({}, piece["disc"].As<Vec2>(), surface, sides);
  } else if (piece.Has("screen")) {
    // The colour travels in a one-pixel texture, as the surface passed on names only the shading.
    const TexturePtr blank = Texture::Create(Image(1, 1, ToPixel(surface.color)));
    shapes.AddPicture({}, piece["screen"].As<Vec2>(), blank, {.shading = Shading::Unlit});
  } else {
    piece.Fail("expected a ball, box, tube, lathe, disc or screen");
  }
}

}  // namespace

Surface ReadSurface(const DataNode& table, const Palette& palette) {
  const DataNode color = table["color"];
  const auto named = palette.find(color.As<std::string>());
  // A palette name wins; only text that the palette lacks is read as a colour.
  const Surface surface{.color = named != palette.end() ? named->second : color.As<Color>(),
                        .gloss = table.Or("gloss", 0.0f),
                        .glow = table.Or("glow", 0.0f),
                        .occlusion = Occlusion::Receives};
  return surface.Shaded(table.Or("shade", 1.0f));
}

void AddPieces(ShapeBuilder& shapes, const DataNode& pieces, const Palette& palette) {
  for (const DataNode& piece : pieces.Items()) {
    piece.AllowOnly({"ball", "box", "tube", "lathe", "disc", "screen", "bevel", "sides", "bands",
                     "at", "turn", "stretch", "paired", "color", "shade", "gloss", "glow"});
    const Surface surface = ReadSurface(piece, palette);
    AddSolid(shapes, piece, surface);
    if (piece.Or("paired", false)) {
      // Wraps the piece's own frame, so the copy is mirrored across the caller's x = 0: a piece at
      // x 0.1 appears at -0.1 too.
      const auto mirrored = shapes.Scaled({-1, 1, 1});
      AddSolid(shapes, piece, surface);
    }
  }
}

MeshPtr Props::Model(std::string_view name) {
  MeshPtr& model = models_[std::string(name)];
  if (!model) {
    ShapeBuilder shapes(Shading::Person);
    AddPieces(shapes, table_[name]);
    model = Mesh::Create(shapes.Build());
  }
  return model;
}

}  // namespace morvane
