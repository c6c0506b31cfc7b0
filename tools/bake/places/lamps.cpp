// Lamps, and the light that they give. They cast no shadow, or they would shut their own light in.

#include "bake/places/piece.h"

namespace morvane {
namespace {

constexpr int kSides = 12;
constexpr Surface kLitShade{
    .color = Rgb(0xFFE8B0), .occlusion = Occlusion::None, .shading = Shading::Unlit};

// A fitting that kept its occlusion would stand between the lamp's own light and the room, so the
// metal and enamel parts below all take their surface from here.
Surface Fitting(const Workshop& workshop, const Surface& surface) {
  return workshop.Curved(surface).With(Occlusion::None);
}

/// A drum that glows most at its lower rim.
void AddShade(ShapeBuilder& shapes, float bottom, float top, float radius) {
  // The radius at the top: at the floor lamp's usual width of 0.42 the shade narrows from 0.21 to
  // 0.13. The bright lower band ends 12% along that same slope, which keeps the side straight.
  const float narrow = radius * 0.62f;
  shapes.AddLathe({},
                  {{0, bottom + 0.02f},
                   {radius, bottom},
                   {glm::mix(radius, narrow, 0.12f), glm::mix(bottom, top, 0.12f)},
                   {narrow, top},
                   {0, top}},
                  kSides,
                  {kLitShade.Colored(Rgb(0xFFF8E0)), kLitShade.Colored(Rgb(0xF8CC84)), kLitShade});
}

void MakeFloorLamp(Workshop& workshop, Piece& lamp) {
  // Measured from the top, so a taller lamp gets a longer pole and the same shade. At 1.62 high
  // the pole ends at 1.3 and the light sits at 1.45, inside the shade.
  const float shadeBottom = lamp.size.y - 0.32f;
  const Surface metal = Fitting(workshop, lamp.tints[0]);
  workshop.shapes.AddLathe({}, {{0.13f, 0}, {0.13f, 0.025f}, {0, 0.045f}}, 8, {metal});
  workshop.shapes.AddTube({{{}, 0.014f}, {kUp * shadeBottom, 0.014f}}, metal);
  AddShade(workshop.shapes, shadeBottom, lamp.size.y, lamp.size.x / 2);
  workshop.AddLamp(kUp * (shadeBottom + 0.15f), 0.45f, 0.25f);
}

void MakeTableLamp(Workshop& workshop, Piece& lamp) {
  // Here the shade grows with the lamp, as its upper 45%. At 0.44 high the neck ends at 0.242 and
  // the light sits at 0.342.
  const float neck = lamp.size.y * 0.55f;
  workshop.shapes.AddLathe(
      {}, {{0.05f, 0}, {0.08f, neck * 0.35f}, {0.02f, neck * 0.85f}, {0.015f, neck}}, 8,
      {Fitting(workshop, lamp.tints[0])});
  AddShade(workshop.shapes, neck, lamp.size.y, lamp.size.x / 2);
  workshop.AddLamp(kUp * (neck + 0.1f), 0.25f, 0.25f);
}

void MakePendant(Workshop& workshop, Piece& lamp) {
  const float radius = lamp.size.x / 2;
  const Surface enamel = Fitting(workshop, lamp.tints[0]);
  workshop.shapes.AddLathe({},
                           {{radius, 0},
                            {radius * 0.88f, radius * 0.65f},
                            {radius * 0.5f, radius * 1.1f},
                            {0, radius * 1.25f}},
                           kSides, {enamel});
  workshop.shapes.AddTube({{kUp * radius, 0.008f}, {kUp * lamp.size.y, 0.008f}},
                          enamel.Shaded(0.5f), 4);
  // The turned frame holds while this variable lives, so the upright shade and cord have to be
  // added before it. Forward is down in it, which puts the light below the mouth of the shade.
  const auto facingDown = workshop.shapes.Turned({90, 0, 0});
  workshop.shapes.AddDisc({}, Vec2(radius), kLitShade, kSides);
  workshop.AddLamp(kForward * 0.1f, 0.9f, 1);
}

void MakeCeilingLight(Workshop& workshop, Piece& lamp) {
  // Its light comes from well below it, which spreads it and spares the ceiling a hot spot.
  constexpr float kDrop = 0.6f;
  const float radius = lamp.size.x / 2;
  workshop.shapes.AddLathe(
      {},
      {{0, 0},
       {radius * 0.6f, 0.02f},
       {radius * 0.92f, 0.07f},
       {radius, 0.07f},
       {radius, lamp.size.y}},
      kSides, {kLitShade.Colored(Rgb(0xFFF4D8)), kLitShade, Fitting(workshop, lamp.tints[0])});
  workshop.AddLamp(-kUp * kDrop, 0.8f, 1.6f);
}

void MakeStripLight(Workshop& workshop, Piece& lamp) {
  workshop.shapes.AddBox(lamp.Low(), lamp.High(), kLitShade.Colored(Rgb(0xF8FAF4)),
                         faces::kAround | faces::kBottom);
  // The source reaches half the fitting's length to either side, 0.7 for a length of 1.4, so its
  // shadows are softest along the strip.
  workshop.AddLight({.position = -kUp * 0.6f,
                     .power = {1.5f, 1.5f, 1.4f},
                     .across = kRight * lamp.size.x / 2.0f,
                     .softness = 3});
}

}  // namespace

// Makers that read tints[0] do so without a check, so their entries carry a default tint. The
// strip light reads none and lists none.
Makers LampMakers() {
  return {
      {"floor lamp", {MakeFloorLamp, {0.42f, 1.62f, 0.42f}, {"espresso"}}},
      {"table lamp", {MakeTableLamp, {0.28f, 0.44f, 0.28f}, {"teal"}}},
      {"pendant", {MakePendant, {0.38f, 0.7f, 0.38f}, {"terracotta"}, 0, true}},
      {"ceiling light", {MakeCeilingLight, {0.44f, 0.1f, 0.44f}, {"brass"}, 0, true}},
      {"strip light", {MakeStripLight, {1.4f, 0.06f, 0.22f}, {}, 0, true}},
  };
}

}  // namespace morvane
