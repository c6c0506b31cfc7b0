// The pillars, windows and roof, and what is seen through them.

#include <algorithm>
#include <cmath>

#include "bake/cars/workshop.h"

namespace morvane {
namespace {

using Ring = std::vector<Vec3>;

/// The strips round one half of the cabin, from the windscreen back.
enum Strip {
  // Each strip runs from the half ring's point of the same number to the next one: kFrontWindow,
  // 2, lies between points 2 and 3.
  kScreen,
  kFrontPillar,
  kFrontWindow,
  kMiddlePillar,
  kRearWindow,
  kRearPillar,
  kRearScreen
};
constexpr int kHalfRing = 8;

/// The bands from the belt up.
enum Band { kSill, kWindows, kGutter };

/// The cabin's outline at one height. `rise` runs from 0 at the belt to 1 at the roof.
Ring CabinRing(const CarShape& shape, float height, float rise, float inset) {
  const float width = shape.halfWidth - std::lerp(0.12f, shape.roofInset, rise) - inset;
  const float front = std::lerp(shape.cabinFront, shape.roofFront, rise) - inset * 0.6f;
  const float rear = std::lerp(shape.cabinRear, shape.roofRear, rise) + inset * 0.6f;
  const float rearPillar = rear + shape.rearPillarWidth;
  // Forward is +z, so this holds the middle pillar between the rear pillar and the windscreen. The
  // margins exceed the pillar's own offsets of 0.04 and 0.05, which keeps the points in order from
  // front to back. If the two limits conflict, the front one wins.
  const float pillar = std::min(std::max(shape.pillar, rearPillar + 0.06f), front - 0.15f);
  // The screens bow outwards and follow the crown of the bonnet.
  const float crown = rise < 0.5f ? 0.035f : 0.012f;

  const Vec3 half[kHalfRing] = {
      {width * 0.4f, height + crown, front + 0.07f},
      {width - 0.06f, height, front + 0.01f},
      {width, height, front - 0.07f},
      {width + 0.01f, height, pillar + 0.04f},
      {width + 0.01f, height, pillar - 0.05f},
      {width, height, rearPillar},
      {width - 0.1f, height, rear},
      {width * 0.4f, height + crown, rear - 0.04f},
  };
  Ring ring(2 * kHalfRing);
  for (int point = 0; point < kHalfRing; ++point) {
    ring[point] = half[point];
    // The left half is stored backwards, so that the ring runs on round the cabin: points 7 and 8
    // are the rear pair, 15 and 0 the front pair.
    ring[ring.size() - 1 - point] = half[point] * Vec3(-1, 1, 1);
  }
  return ring;
}

std::vector<Ring> CabinRings(const CarShape& shape, float inset) {
  // The last ring puts all its points here, which closes the roof as a fan.
  const Vec3 apex(0, shape.roof + 0.035f - inset, (shape.roofFront + shape.roofRear) / 2);
  // Band n lies between rings n and n + 1, so their order has to match Band: rings 1 and 2 bound
  // kWindows. The rise of -0.04 extrapolates the slope to start a little below the belt.
  return {CabinRing(shape, shape.belt - 0.025f, -0.04f, inset),
          CabinRing(shape, shape.belt + 0.035f, 0.05f, inset),
          CabinRing(shape, shape.roof - 0.085f, 0.92f, inset),
          CabinRing(shape, shape.roof - 0.025f - inset, 1, 0.025f + inset),
          CabinRing(shape, shape.roof + 0.012f - inset, 1, 0.16f + inset),
          Ring(2 * kHalfRing, apex)};
}

Strip StripAt(int point) {
  // Left strips count back from 14: strip 9 gives 5, the rear pillar, as strip 5 does on the
  // right. Strip 7, across the middle of the rear, is capped to kRearScreen, and strip 15, which
  // closes the ring at the front, is raised from -1 to kScreen.
  const int fromFront = point < kHalfRing ? point : std::max(2 * kHalfRing - 2 - point, 0);
  return static_cast<Strip>(std::min<int>(fromFront, kRearScreen));
}

bool IsGlass(int band, int point) {
  const Strip strip = StripAt(point);
  return band == kWindows && strip != kFrontPillar && strip != kMiddlePillar &&
         strip != kRearPillar;
}

Workshop::Panel CabinPanel(const Workshop& workshop, int band, int point) {
  const Strip strip = StripAt(point);
  // A door takes the sill and window bands of its strip along, while the gutter and roof above
  // stay on the body. Points below kHalfRing are on the right, +x.
  const bool isOnDoor = band <= kWindows && (strip == kFrontWindow || strip == kRearWindow);
  const CarPiece piece =
      isOnDoor ? Workshop::Door(strip == kFrontWindow, point < kHalfRing ? 1 : -1) : CarPiece::Body;
  if (IsGlass(band, point)) {
    // From afar there is nothing inside to see.
    Surface glass{.color = Rgb(0x24465E), .gloss = 1, .occlusion = Occlusion::None};
    if (workshop.IsNear()) {
      glass.color.a = 0.55f;
      glass.shading = Shading::Glass;
    }
    return {piece, {glass}};
  }
  if (band >= kGutter) return {piece, workshop.FinishOf("roof")};
  return {piece, Finish::Named(band == kWindows && strip == kMiddlePillar ? "black" : "paint")};
}

/// The rim that holds a door's window when the door swings out.
void AddWindowFrames(Workshop& workshop, const std::vector<Ring>& rings) {
  constexpr float kRadius = 0.016f;
  const Finish black = Finish::Named("black");
  // Stops before the closing strip, which belongs to the windscreen. Of the rest, those whose
  // window band is on the body are skipped, leaving the doors' windows.
  for (int point = 0; point + 1 < 2 * kHalfRing; ++point) {
    const CarPiece piece = CabinPanel(workshop, kWindows, point).piece;
    if (piece == CarPiece::Body) continue;
    const Ring& low = rings[kWindows];
    const Ring& high = rings[kGutter];
    const Vec3 corners[] = {low[point], high[point], high[point + 1], low[point + 1]};
    // Three edges go up, across and down. The fourth, along the sill, gets no tube.
    for (int edge = 0; edge < 3; ++edge) {
      workshop.On(piece, black)
          .AddTube({{corners[edge], kRadius}, {corners[edge + 1], kRadius}}, black.surface, 3);
    }
  }
}

void AddSeat(ShapeBuilder& shapes, Vec3 top, float width, bool hasHeadrest, const Surface& cover) {
  constexpr Vec3 kCushion{0, 0.16f, 0.5f};
  constexpr Vec3 kBack{0, 0.52f, 0.13f};
  constexpr Vec3 kHeadrest{0.24f, 0.15f, 0.1f};
  constexpr float kBevel = 0.05f;
  // `top` is the middle of the cushion's upper face, hence the shift down by half its height. The
  // sizes leave x at 0 for `width` to fill.
  shapes.AddBevelledBox(top - kUp * kCushion.y / 2.0f, kCushion + kRight * width, kBevel, cover);
  // While `reclined` lives, positions count from a hinge at the cushion's rear edge, 0.04 below
  // its top, so the backrest and headrest tilt together.
  const auto reclined = shapes.Turned({-12, 0, 0}, top - Vec3(0, 0.04f, kCushion.z / 2));
  shapes.AddBevelledBox(kUp * kBack.y / 2.0f, kBack + kRight * width, kBevel, cover);
  if (hasHeadrest)
    shapes.AddBevelledBox(kUp * (kBack.y + kHeadrest.y / 2), kHeadrest, 0.04f, cover);
}

void AddSeats(Workshop& workshop) {
  constexpr float kSeatWidth = 0.54f;
  constexpr float kBenchWidth = 1.4f;
  const Finish cover = workshop.FinishOf("seats");
  const std::vector<Vec3> seats = workshop.Shape().Seats();
  ShapeBuilder& body = workshop.On(CarPiece::Body, cover);
  AddSeat(workshop.On(CarPiece::DriverSeat, cover), seats[0], kSeatWidth, true, cover.surface);
  AddSeat(body, seats[1], kSeatWidth, true, cover.surface);
  // Seats 2 and 3 share one bench centred between them, so the list must hold either two seats or
  // at least four.
  if (seats.size() > 2)
    AddSeat(body, (seats[2] + seats[3]) / 2.0f, kBenchWidth, false, cover.surface);
}

void AddSteeringWheel(Workshop& workshop) {
  constexpr float kRadius = 0.16f;
  constexpr int kSides = 8;
  const CarShape& shape = workshop.Shape();
  const Finish black = Finish::Named("black");
  ShapeBuilder& shapes = workshop.On(CarPiece::Body, black);
  const auto column =
      shapes.Turned({20, 0, 0}, {shape.Seats()[0].x, shape.belt - 0.04f, shape.cabinFront - 0.34f});
  std::vector<TubeStep> rim;
  // Runs to kSides inclusive: the ninth step, at 360 degrees, lands on the first and closes the
  // rim.
  for (int side = 0; side <= kSides; ++side) {
    rim.push_back({AngleAxis(360.0f * side / kSides, kForward) * kUp * kRadius, 0.02f});
  }
  shapes.AddTube(rim, black.surface, 3);
  shapes.AddBox({-kRadius, -0.025f, 0}, {kRadius, 0.025f, 0.03f}, black.surface);
}

/// The floor, the dashboard, and the wall and shelf behind the seats. The wall in front of the feet
/// faces both ways, as the front wheels' arches look in on it.
void AddTub(Workshop& workshop) {
  const CarShape& shape = workshop.Shape();
  const Finish lining = Finish::Named("lining");
  const Surface carpet = lining.surface.Shaded(0.75f);
  ShapeBuilder& shapes = workshop.On(CarPiece::Body, lining);
  const float across = shape.halfWidth - 0.14f;
  // The wall stands 0.42 behind the last seat, but at least 0.03 ahead of the cabin's rear, so
  // that the shelf and the wall below it keep some depth.
  const float seatBacks = std::max(shape.Seats().back().z - 0.42f, shape.cabinRear + 0.03f);

  shapes.AddBox({-across - 0.08f, shape.sill, shape.RearDoorEnd()},
                {across + 0.08f, shape.sill + 0.09f, shape.cabinFront}, carpet, faces::kStanding);
  shapes.AddBox({-across, shape.belt - 0.25f, shape.cabinFront - 0.22f},
                {across, shape.belt + 0.02f, shape.cabinFront + 0.06f}, carpet);
  shapes.AddBox({-across - 0.08f, shape.sill, shape.cabinFront - 0.02f},
                {across + 0.08f, shape.belt, shape.cabinFront}, carpet.Shaded(0.6f),
                faces::kBack | faces::kFront);
  // The axle is one wheel radius up, so two radii reach the top of the wheel. Above this height
  // the shelf may span the full width. Below it the box narrows to the trunk, to stay between the
  // wheels.
  const float aboveWheels = 2 * shape.wheelRadius + 0.04f;
  shapes.AddBox({-across, aboveWheels, shape.cabinRear}, {across, shape.belt - 0.01f, seatBacks},
                lining.surface);
  const float inner = shape.Trunk().max.x;
  shapes.AddBox({-inner, shape.sill, shape.cabinRear}, {inner, aboveWheels, seatBacks}, carpet,
                faces::kAround);
}

void AddTrunk(Workshop& workshop) {
  const CarShape& shape = workshop.Shape();
  const Finish lining = Finish::Named("lining");
  const Bounds trunk = shape.Trunk();
  ShapeBuilder& shapes = workshop.On(CarPiece::Body, lining);
  const float spill = shape.offRoad ? 0.1f : 0;
  // An off-road floor is 0.05 wider on either side, and the painted wall at its front end matches
  // that width.
  shapes.AddFloor({trunk.min.x - spill / 2, trunk.min.z - spill / 2},
                  {trunk.max.x + spill / 2, trunk.max.z}, trunk.min.y, lining.surface, 0.5f);
  if (shape.offRoad) {
    const Finish paint = Finish::Named("paint");
    workshop.On(CarPiece::Body, paint)
        .AddBox({trunk.min.x - spill / 2, trunk.min.y, trunk.max.z - 0.09f},
                {trunk.max.x + spill / 2, shape.belt - 0.03f, trunk.max.z}, paint.surface,
                faces::kStanding);
    return;
  }
  if (!workshop.IsNear()) return;
  // The wheel housings, and the back of the rear panel.
  const float top = trunk.max.y - 0.11f;
  for (const float side : {-1.0f, 1.0f}) {
    // The box is described for the right side and flipped by this scale while it lives. It starts
    // from trunk.max.x on both sides, which takes the trunk to be centred on the car.
    const auto mirrored = shapes.Scaled({side, 1, 1});
    shapes.AddBox({trunk.max.x, trunk.min.y, trunk.min.z},
                  {shape.halfWidth - 0.14f, top, trunk.max.z}, lining.surface.Shaded(0.8f),
                  faces::kLeft | faces::kTop);
  }
  shapes.AddBox({trunk.min.x - 0.08f, trunk.min.y, -shape.halfLength + 0.01f},
                {trunk.max.x + 0.08f, top, trunk.min.z}, lining.surface.Shaded(0.8f),
                faces::kFront | faces::kTop);
}

}  // namespace

// The outer skin is built at every distance. Up close, the same rings also place the window
// frames, and a second set, drawn in by 0.02 and turned inside out, becomes the lining.
void AddCabin(Workshop& workshop) {
  const std::vector<Ring> rings = CabinRings(workshop.Shape(), 0);
  workshop.AddPanels({.rings = rings}, [&](int band, int point) -> std::optional<Workshop::Panel> {
    return CabinPanel(workshop, band, point);
  });
  if (!workshop.IsNear()) return;

  AddWindowFrames(workshop, rings);
  workshop.AddPanels({.rings = CabinRings(workshop.Shape(), 0.02f), .isInsideOut = true},
                     [&](int band, int point) -> std::optional<Workshop::Panel> {
                       // Glass gets no lining, which would block the view through it.
                       if (IsGlass(band, point)) return std::nullopt;
                       // The lining takes the piece of the panel it backs, so it stays with its
                       // door.
                       return {{CabinPanel(workshop, band, point).piece, Finish::Named("lining")}};
                     });
}

void AddInterior(Workshop& workshop) {
  // Comes before the distance check because the trunk's floor is needed from afar too. AddTrunk
  // does its own check for the finer parts.
  AddTrunk(workshop);
  if (!workshop.IsNear()) return;
  AddTub(workshop);
  AddSeats(workshop);
  AddSteeringWheel(workshop);
}

}  // namespace morvane
