// The body below the windows: one loft from tail to nose, whose lower edge rises over the wheels.

#include <algorithm>
#include <cmath>

#include "bake/cars/workshop.h"

namespace morvane {
namespace {

// A section runs up the right side, over the top and down the left. These are the strips between
// its points, counted from either sill.
constexpr int kSideStrips = 4;
// The stripe lies on strips 5 and 7, either side of strip 6 on the centre line.
constexpr int kStripeStrip = 5;
constexpr int kHalfSection = 7;
// Fourteen points make thirteen strips, 0 to 12.
constexpr int kLastStrip = 2 * kHalfSection - 2;

constexpr float kPanelThickness = 0.025f;

using Ring = std::vector<Vec3>;

// Computes the sections once, in order from tail to nose, and the skin, lining and ends all read
// them. Band n lies between rings n and n + 1. It keeps references to the workshop and its shape,
// so both must outlive it.
class Hull {
 public:
  explicit Hull(Workshop& workshop)
      : workshop_(workshop), shape_(workshop.Shape()), archSteps_(workshop.IsNear() ? 6 : 3) {
    for (const float station : Stations()) rings_.push_back(Section(station));
  }

  void AddSkin() {
    // The sections stay open underneath, between the two sills.
    workshop_.AddPanels({.rings = rings_, .isClosed = false},
                        [&](int ring, int strip) { return PanelAt(ring, strip); });
  }

  /// The inner faces that show through the windows and behind open doors.
  void AddLining() {
    Loft lining{.rings = rings_, .isClosed = false, .isInsideOut = true};
    for (Ring& ring : lining.rings) {
      for (int point = 0; point < std::ssize(ring); ++point) {
        const bool isTop = FromSill(std::min(point, kLastStrip)) >= kSideStrips;
        // Flanks move in towards the centre line, top surfaces move down. The sign of x makes the
        // flank's shift work on either side.
        ring[point].x -= std::copysign(isTop ? 0 : kPanelThickness, ring[point].x);
        ring[point].y -= isTop ? kPanelThickness : 0;
      }
    }
    workshop_.AddPanels(lining, [&](int ring, int strip) {
      std::optional<Workshop::Panel> panel = PanelAt(ring, strip);
      // Nothing ahead of the cabin is lined. Doors and the lid keep their outer finish on the
      // inside, while body panels change to lining.
      if (Middle(ring) > shape_.cabinFront) panel.reset();
      if (panel && panel->piece == CarPiece::Body) panel->finish = Finish::Named("lining");
      return panel;
    });
  }

  void AddEnds() {
    // An off-road tail is cut off at the trunk's floor, which leaves the bed open at the back.
    // Infinity leaves an end at full height.
    AddEnd(rings_.front(), -kForward, shape_.offRoad ? shape_.trunkFloor : kInfinity);
    AddEnd(rings_.back(), kForward, kInfinity);
  }

  void AddArches() {
    for (const Vec3& wheel : shape_.WheelCentres()) AddArch(std::copysign(1.0f, wheel.x), wheel.z);
  }

  /// The dark gaps round the doors.
  void AddSeams() {
    constexpr Vec3 kHalfGap{0, 0, 0.007f};
    const Finish seam{paint_.surface.Shaded(0.35f).With(Occlusion::None), true};
    std::vector<float> cuts{shape_.cabinFront, shape_.pillar};
    if (shape_.doors == 4) cuts.push_back(shape_.RearDoorEnd());
    for (const float side : {-1.0f, 1.0f}) {
      for (const float cut : cuts) {
        const Ring section = Section(cut);
        const auto corner = [&](int point, Vec3 offset) {
          // Lifted slightly off the panel, as a seam lying in the same surface would flicker or
          // vanish.
          const Vec3 proud = (section[point] + Vec3(0.003f, 0.002f, 0)) * Vec3(side, 1, 1);
          return Corner{proud + offset, side * kRight, seam.surface};
        };
        for (int strip = 0; strip < kSideStrips; ++strip) {
          workshop_.On(CarPiece::Body, seam)
              .AddQuad(corner(strip, -kHalfGap), corner(strip, kHalfGap),
                       corner(strip + 1, kHalfGap), corner(strip + 1, -kHalfGap));
        }
      }
    }
  }

 private:
  // Gives mirrored strips the same number: 12 becomes 0 and 7 becomes 5.
  static int FromSill(int strip) { return std::min(strip, kLastStrip - strip); }

  // Judging a band by its middle keeps the choice of panel clear of rounding at the stations. The
  // last ring starts no band, so `ring` must be below it.
  float Middle(int ring) const { return (rings_[ring][0].z + rings_[ring + 1][0].z) / 2; }

  /// Where along the car the sections stand: wherever the outline bends or a panel ends.
  std::vector<float> Stations() const {
    const float arch = shape_.ArchRadius();
    // These must be stations because PanelAt gives a whole band to one piece: without them a band
    // could straddle a door's edge.
    std::vector<float> stations{shape_.pillar, shape_.cabinFront, shape_.cabinRear};
    for (const float end : {-1.0f, 1.0f}) {
      for (const float inset : {0.0f, 0.04f, 0.16f}) {
        stations.push_back(end * (shape_.halfLength - inset));
      }
      for (int step = 0; step <= archSteps_; ++step) {
        // Equal angles put the stations closer together near the arch's ends, where its edge is
        // steepest. Three steps give offsets of 1, 0.5, -0.5 and -1 times the radius.
        stations.push_back(end * shape_.axle + arch * std::cos(kPi * step / archSteps_));
      }
      // At the rear this yields the end of the rear door and its mirror image about the axle. With
      // the axle at 1.3 and the door ending at -0.9, pastRim is 0.4 and the stations are -0.9 and
      // -1.7. The front gets the same two with the sign changed.
      const float pastRim = shape_.axle + shape_.RearDoorEnd();
      stations.push_back(end * shape_.axle + pastRim);
      stations.push_back(end * shape_.axle - pastRim);
    }
    std::ranges::sort(stations);
    // Stations nearly on top of each other would make sliver panels. This needs the sorted order,
    // and the rearmost of a group stays.
    const auto twins =
        std::ranges::unique(stations, [](float a, float b) { return b - a < 0.004f; });
    stations.erase(twins.begin(), twins.end());
    return stations;
  }

  float WidthAt(float along) const {
    // The fourth power keeps the middle nearly straight: halfway to the end, a sixteenth of the
    // taper applies. Being even, it treats nose and tail alike.
    return shape_.halfWidth * (1 - shape_.taper * std::pow(along / shape_.halfLength, 4.0f));
  }

  /// The bonnet and the trunk fall away from the belt.
  float TopAt(float along) const {
    const bool isFront = along > 0;
    const float cabinEnd = std::abs(isFront ? shape_.cabinFront : shape_.cabinRear);
    // Stays 0 along the cabin and reaches 1 at the car's end. Squaring it starts the slope level:
    // halfway along the bonnet a quarter of the drop is done.
    const float share = std::max(std::abs(along) - cabinEnd, 0.0f) / (shape_.halfLength - cabinEnd);
    return std::lerp(shape_.belt, isFront ? shape_.nose : shape_.tail, share * share);
  }

  Ring Section(float along) const {
    const float fromEnd = shape_.halfLength - std::abs(along);
    // Matches the insets in Stations: full at the very end, 0.35 at 0.04 and none at 0.16.
    const float rounding = fromEnd < 0.001f ? 1 : fromEnd < 0.06f ? 0.35f : 0;
    const float fromAxle = std::abs(std::abs(along) - shape_.axle);
    const float arch = shape_.ArchRadius();

    const float width = WidthAt(along) - 0.12f * rounding;
    float bottom = shape_.sill + 0.08f * rounding + (fromEnd < 0.21f ? 0.04f : 0);
    // Over a wheel the lower edge follows a circle about the axle. The slack of 0.001 catches the
    // stations at the arch's ends despite rounding, and the max keeps the root from going negative
    // there.
    if (fromAxle < arch + 0.001f) {
      bottom = shape_.wheelRadius + std::sqrt(std::max(arch * arch - fromAxle * fromAxle, 0.0f));
    }
    // Full at the axle and fading smoothly: 0.5 away, about 37 percent is left.
    const float flare = shape_.flare * std::exp(-4 * fromAxle * fromAxle);
    // Keeps the wing at least 0.06 above the lower edge, even where the arch rises close to the
    // bonnet.
    const float deck = std::max(TopAt(along) - 0.1f * rounding, bottom + 0.06f - flare);
    const float wing = deck + flare;

    // The growing margins keep the points in rising order over the wheels. With the lower edge at
    // 0.71, the flank's points lie at 0.725, 0.74 and 0.755 or higher, and the wing at 0.77 or
    // higher.
    const Vec2 half[kHalfSection] = {
        {width - 0.05f, bottom},                                                  // Tucked under.
        {width, std::max(bottom + 0.015f, std::lerp(shape_.sill, wing, 0.28f))},  // Lower flank.
        {width + 0.005f, std::max(bottom + 0.03f, std::lerp(shape_.sill, wing, 0.7f))},
        {width - 0.035f, std::max(bottom + 0.045f, wing - 0.06f)},  // Shoulder.
        {width - 0.12f, wing},
        {width * 0.3f, deck + 0.04f},  // The stripe's two edges.
        {width * 0.06f, deck + 0.044f},
    };
    Ring ring(2 * kHalfSection);
    for (int point = 0; point < kHalfSection; ++point) {
      ring[point] = Vec3(half[point], along);
      ring[ring.size() - 1 - point] = ring[point] * Vec3(-1, 1, 1);
    }
    return ring;
  }

  // Picks the piece and finish for one band of one strip, for the skin and the lining alike. No
  // panel means an opening: the top along the cabin, and an off-road car's bed.
  std::optional<Workshop::Panel> PanelAt(int ring, int strip) const {
    const float along = Middle(ring);
    if (FromSill(strip) < kSideStrips) {
      if (along > shape_.cabinFront || along < shape_.RearDoorEnd())
        return {{CarPiece::Body, paint_}};
      const float side = strip < kSideStrips ? 1 : -1;
      return {{Workshop::Door(along > shape_.pillar, side), workshop_.FinishOf("doors")}};
    }
    const Finish finish = FromSill(strip) == kStripeStrip ? workshop_.FinishOf("stripes") : paint_;
    if (along > shape_.cabinFront) return {{CarPiece::Body, finish}};
    if (along < shape_.cabinRear && !shape_.offRoad) return {{CarPiece::Lid, finish}};
    return std::nullopt;
  }

  void AddEnd(const Ring& ring, Vec3 outwards, float upTo) {
    const Vec3 middle(0, (ring.front().y + ring[kHalfSection].y) / 2, ring.front().z);
    const auto corner = [&](int point) {
      const Vec3 position(ring[point].x, std::min(ring[point].y, upTo), ring[point].z);
      // Tilting the normals away from the middle makes the flat end shade as if it were rounded.
      return Corner{position, Direction(outwards + 0.4f * Direction(position - middle)),
                    paint_.surface};
    };
    // Each quad joins a right strip to its mirror image on the left, like the rungs of a ladder:
    // strip 0 uses points 0, 1, 12 and 13.
    for (int strip = 0; strip + 1 < kHalfSection; ++strip) {
      workshop_.On(CarPiece::Body, paint_)
          .AddQuad(corner(strip), corner(strip + 1), corner(kLastStrip - strip),
                   corner(kLastStrip + 1 - strip));
    }
  }

  /// A lip that stands out round the wheel, dark on its underside.
  void AddArch(float side, float axle) {
    const float reach = shape_.offRoad ? 0.1f : 0.03f;
    const float breadth = shape_.offRoad ? 0.1f : 0.07f;
    // Across from the flank, and out from the arch's edge.
    const Vec2 profile[] = {{-0.06f, -0.012f}, {reach, 0}, {-0.004f, breadth}};
    const Finish finishes[] = {Finish::Named("black"), workshop_.FinishOf("arches")};

    // Band 0 runs from inside the flank out to the lip and faces the axle. Band 1 returns from the
    // lip to the flank and faces outwards. They share the middle profile point, so no gap opens
    // between them.
    for (int band = 0; band < 2; ++band) {
      const auto corner = [&](int edge, int step) {
        const float angle = kPi * step / archSteps_;
        const Vec3 radial(0, std::sin(angle), std::cos(angle));
        Vec3 position =
            Vec3(0, shape_.wheelRadius, axle) + radial * (shape_.ArchRadius() + profile[edge].y);
        // The width is taken at this point's own z, so the lip follows the body's taper.
        position.x = side * (WidthAt(position.z) + profile[edge].x);
        // True for the first and last step, whose ends reach 0.1 further down.
        if (step % archSteps_ == 0) position.y -= 0.1f;
        const Vec3 normal = Direction(side * kRight + radial * (band == 0 ? -1 : 0.7f));
        return Corner{position, normal, finishes[band].surface};
      };
      for (int step = 0; step < archSteps_; ++step) {
        workshop_.On(CarPiece::Body, finishes[band])
            .AddQuad(corner(band, step), corner(band, step + 1), corner(band + 1, step + 1),
                     corner(band + 1, step));
      }
    }
  }

  Workshop& workshop_;
  const CarShape& shape_;
  const Finish paint_ = Finish::Named("paint");
  int archSteps_;
  std::vector<Ring> rings_;
};

/// Keeps daylight from showing through the wheel arches.
void AddChassis(Workshop& workshop) {
  const CarShape& shape = workshop.Shape();
  const Finish dark = Finish::Named("underside");
  ShapeBuilder& shapes = workshop.On(CarPiece::Body, dark);
  // Stays clear of the tyres' inner sides by 0.02.
  const float across = shape.halfWidth - shape.TyreWidth() - 0.02f;
  const float along = shape.halfLength - 0.15f;
  shapes.AddBox({-across, shape.sill - 0.02f, -along}, {across, shape.sill + 0.06f, along},
                dark.surface);
  shapes.AddBox({-across, shape.sill, shape.cabinFront},
                {across, std::min(2 * shape.wheelRadius, shape.nose - 0.05f), along - 0.15f},
                dark.surface, faces::kAround);
  shapes.AddBox({-across, shape.sill, -along},
                {across, shape.trunkFloor - 0.01f, shape.RearDoorEnd()}, dark.surface,
                faces::kAround);
}

}  // namespace

void AddHull(Workshop& workshop) {
  Hull hull(workshop);
  hull.AddSkin();
  hull.AddEnds();
  hull.AddArches();
  AddChassis(workshop);
  // An off-road bed is open to view, so its lining is needed from afar too.
  if (workshop.IsNear() || workshop.Shape().offRoad) hull.AddLining();
  if (workshop.IsNear()) hull.AddSeams();
}

}  // namespace morvane
