// Lamps, bumpers, mirrors, handles and wheels.

#include "bake/cars/workshop.h"
#include "platform/ui/world_text.h"

namespace morvane {
namespace {

/// Thin trim would blotch the few vertices of the panel behind it.
Finish Trim(std::string_view name) {
  Finish finish = Finish::Named(name);
  finish.surface.occlusion = Occlusion::Receives;
  return finish;
}

void AddBlock(ShapeBuilder& shapes, Vec3 centre, Vec3 size, float bevel, const Surface& surface) {
  // Both forms take a centre and a full size, but the plain box wants its corners, half the size
  // away.
  if (bevel > 0) return shapes.AddBevelledBox(centre, size, bevel, surface);
  shapes.AddBox(centre - size / 2.0f, centre + size / 2.0f, surface);
}

/// A round lamp that shines along +z.
void AddLamp(ShapeBuilder& shapes, float radius, const Surface& rim, const Surface& lens) {
  // The lathe's axis is y, so a quarter turn about x points it along +z and the heights in the
  // profile become depths. Five profile points make four bands, of which the last, domed one is
  // the lens.
  const auto forwards = shapes.Turned({90, 0, 0});
  shapes.AddLathe({},
                  {{0, -0.08f},
                   {radius + 0.02f, -0.05f},
                   {radius + 0.012f, 0.05f},
                   {radius - 0.015f, 0.055f},
                   {0, 0.085f}},
                  shapes.ByLod(10, 6, 6), {rim, rim, rim, lens});
}

void AddWords(ShapeBuilder& shapes, const std::string& words, float height, Surface ink) {
  constexpr float kPixelsPerEm = 48;
  constexpr float kCapitalsPerEm = 0.72f;
  const Image image = RasterizeText(words, {.font = "title", .size = kPixelsPerEm});
  // Scales the picture so that capitals, not the whole image, come out `height` tall. Capitals
  // take 48 * 0.72 = 34.56 pixels, so at a height of 0.1 an image 48 pixels high measures about
  // 0.139.
  const Vec2 size = Vec2(image.Width(), image.Height()) * height / (kPixelsPerEm * kCapitalsPerEm);
  ink.shading = Shading::Decal;
  shapes.AddPicture({}, size, Texture::Create(image, {.hasMipmaps = true}), ink);
}

/// The words on the car's number plates: the last that its lineage gives, so that a car made like
/// another does not wear that one's number.
std::string PlateOf(const Workshop& workshop) {
  std::string plate;
  // A car without a plate keeps the one found so far, so the result is empty when none in the
  // lineage has one.
  for (const DataNode& car : workshop.Lineage()) plate = car.Or("plate", plate);
  return plate;
}

void AddFitting(ShapeBuilder& shapes, const DataNode& fitting, const Surface& surface,
                const std::string& plate) {
  // A tube's points are already positions on the car, so it returns before the placing below.
  if (fitting.Has("tube")) {
    std::vector<TubeStep> path;
    for (const Vec3& point : fitting["tube"].As<std::vector<Vec3>>()) {
      path.push_back({point, fitting["radius"].As<float>()});
    }
    return shapes.AddTube(path, surface, shapes.ByLod(5, 3, 3));
  }
  // The key that names the kind also holds the fitting's position. Anything that is neither a box
  // nor a lamp is taken as text.
  const char* kind = fitting.Has("box") ? "box" : fitting.Has("lamp") ? "lamp" : "text";
  const auto placed = shapes.Turned(fitting.Or("turn", Vec3()), fitting[kind].As<Vec3>());
  if (fitting.Has("box")) {
    AddBlock(shapes, {}, fitting["size"].As<Vec3>(), fitting.Or("bevel", 0.0f), surface);
  } else if (fitting.Has("lamp")) {
    AddLamp(shapes, fitting["radius"].As<float>(), Trim(fitting["rim"].As<std::string>()).surface,
            surface);
  } else {
    const std::string words =
        fitting.Or("plate", false) ? plate : fitting["words"].As<std::string>();
    AddWords(shapes, words, fitting["height"].As<float>(), surface);
  }
}

void AddListedFittings(Workshop& workshop, const DataNode& car) {
  const std::string plate = PlateOf(workshop);
  for (const DataNode& fitting : car["fittings"].Items()) {
    // Small details are left out from afar.
    if (fitting.Or("fine", false) && !workshop.IsNear()) continue;
    const Finish finish = Trim(fitting["surface"].As<std::string>());
    const CarPiece piece = fitting.Has("on")
                               ? fitting["on"].OneOf<CarPiece>({{"lid", CarPiece::Lid}})
                               : CarPiece::Body;
    ShapeBuilder& shapes = workshop.On(piece, finish);
    AddFitting(shapes, fitting, finish.surface, plate);
    if (!fitting.Or("mirror", false)) continue;
    // The fitting is added again with x negated, for as long as `mirrored` lives.
    const auto mirrored = shapes.Scaled({-1, 1, 1});
    AddFitting(shapes, fitting, finish.surface, plate);
  }
}

/// A door's handle and inner pad, and a front door's mirror.
void AddDoorFurniture(Workshop& workshop, bool isFront, float side) {
  const CarShape& shape = workshop.Shape();
  const CarPiece door = Workshop::Door(isFront, side);
  // Not every car has each of the four doors.
  if (!shape.Has(door)) return;
  // Positions are written for the right side, and `side` flips their x. The sizes are symmetric
  // and need no flip.
  const auto add = [&](const Finish& finish, Vec3 centre, Vec3 size, float bevel = 0) {
    AddBlock(workshop.On(door, finish), centre * Vec3(side, 1, 1), size, bevel, finish.surface);
  };
  // A front door runs from the cabin's front back to the pillar, a rear door from the pillar to
  // RearDoorEnd.
  const float front = isFront ? shape.cabinFront : shape.pillar;
  const float rear = isFront ? shape.pillar : shape.RearDoorEnd();
  const Vec3 middle(shape.halfWidth, (shape.sill + shape.belt) / 2, (front + rear) / 2);

  const Vec3 handle(shape.halfWidth - 0.01f, shape.belt - 0.16f, rear + 0.16f);
  add(Trim("chrome"), handle, {0.055f, 0.03f, 0.17f});
  const Vec3 padSize(0.06f, shape.belt - shape.sill - 0.22f, front - rear - 0.1f);
  add(workshop.FinishOf("seats"), middle - kRight * 0.075f, padSize);
  // The pad spans 0.045 to 0.105 in from the flank and this rest 0.095 to 0.155, so they overlap
  // by 0.01 and leave no gap.
  add(Trim("lining"), middle - kRight * 0.125f, {0.06f, 0.06f, padSize.z / 2});
  if (!isFront) return;
  const Vec3 mirror(shape.halfWidth + 0.04f, shape.belt + 0.08f, front - 0.2f);
  add(Trim(shape.offRoad ? "black" : "paint"), mirror, {0.19f, 0.11f, 0.07f}, 0.03f);
  // The arm starts inside the mirror's housing and runs 0.115 in past the flank, so neither end
  // shows a gap.
  add(Trim("black"), mirror - Vec3(0.12f, 0.04f, 0), {0.15f, 0.04f, 0.04f});
}

/// Five spokes over a dark well, facing +z.
void AddSpokes(ShapeBuilder& shapes, float radius, const Surface& metal) {
  constexpr int kSpokes = 5;
  constexpr float kHubRadius = 0.06f;
  for (int spoke = 0; spoke < kSpokes; ++spoke) {
    // Spokes stand 72 degrees apart. Each narrows outwards and slopes back from 0.024 to 0.008.
    const auto turned = shapes.Turned({0, 0, 360.0f * spoke / kSpokes});
    shapes.AddPolygon({{-0.042f, 0, 0.024f},
                       {0.042f, 0, 0.024f},
                       {0.03f, radius, 0.008f},
                       {-0.03f, radius, 0.008f}},
                      kForward, metal);
  }
  // Lies 0.003 in front of the spokes' inner ends, to cover where they meet.
  shapes.AddDisc({0, 0, 0.027f}, Vec2(kHubRadius), metal.Shaded(0.8f), 6);
}

}  // namespace

void AddFittings(Workshop& workshop) {
  // A car wears the fittings of its whole lineage, not just its own.
  for (const DataNode& car : workshop.Lineage()) AddListedFittings(workshop, car);
  if (!workshop.IsNear()) return;
  for (const bool isFront : {true, false}) {
    for (const float side : {-1.0f, 1.0f}) AddDoorFurniture(workshop, isFront, side);
  }
}

MeshData BuildWheel(const Workshop& workshop) {
  const CarShape& shape = workshop.Shape();
  const Surface tyre = Finish::Named("tyre").surface;
  const Surface rim = workshop.FinishOf("rims").surface;
  const float radius = shape.wheelRadius;
  const float rimRadius = radius * (shape.offRoad ? 0.54f : 0.66f);
  const float width = shape.TyreWidth();

  // The wheel gets a builder and mesh of its own, apart from the workshop's pieces.
  ShapeBuilder shapes(Shading::CarPaint);
  // Puts z = 0 on the tyre's outer face, with +z pointing out along the axle. The profiles run
  // back to -width, which centres the tyre on the wheel's origin.
  const auto onOuterFace = shapes.At(kRight * width / 2.0f, 90);
  const float wellRadius = rimRadius - 0.08f * radius;
  // Has to come before `alongAxle`, whose turn lasts to the end of the function and would lay the
  // spokes flat. The extra 0.01 tucks their tips, at depth 0.008, under the rim, which is at about
  // 0.012 there.
  if (workshop.IsNear()) AddSpokes(shapes, wellRadius + 0.01f, rim);
  const auto alongAxle = shapes.Turned({90, 0, 0});
  if (workshop.IsNear()) {
    // Seven points make six bands: four of tyre, one of rim, and the dark well behind the spokes.
    shapes.AddLathe({},
                    {{0, -width},
                     {radius * 0.98f, -width},
                     {radius, -0.05f},
                     {radius * 0.9f, 0.005f},
                     {rimRadius, 0.008f},
                     {wellRadius, 0.012f},
                     {0, -0.004f}},
                    14, {tyre, tyre, tyre, tyre, rim, Finish::Named("underside").surface});
  } else {
    // From afar a darkened disc stands in for spokes and well, and the tyre's inner side stays
    // open.
    shapes.AddLathe({}, {{radius, -width}, {radius, 0}, {rimRadius, 0.01f}, {0, 0.02f}}, 8,
                    {tyre, tyre, rim.Shaded(0.7f)});
  }
  return shapes.Build();
}

}  // namespace morvane
