#include <algorithm>
#include <map>

#include "bake/city/buildings.h"
#include "bake/city/planners.h"

namespace morvane {
namespace {

/// How far a building may be squeezed or stretched to fill its stretch of street.
constexpr float kLeastStretch = 0.9f;
constexpr float kGreatestStretch = 1.14f;
constexpr int kFittingAttempts = 30;

struct Design {
  Building building;
  int model = 0;
};

/// Buildings of one kind, all of one depth. They are dealt like a pack of cards, so that none
/// comes up again soon.
class Family {
 public:
  using Designer = Building (*)(const DataNode&, const Look&);

  Family(CityPlan& plan, std::string_view key, Designer design) : random_(plan.random) {
    const DataNode file = DataNode::Load("city/buildings.json");
    for (const DataNode& row : file[key].Items()) {
      const Building building = design(row, ReadLook(file["looks"][row["look"].As<std::string>()]));
      pack_.push_back({building, plan.AddModel({building.build})});
    }
  }

  float Depth() const { return pack_.front().building.size.y; }

  /// Takes one from the top half and puts it back at the bottom.
  Design Deal() {
    const auto dealt = pack_.begin() + random_.Int(0, static_cast<int>(pack_.size() + 1) / 2);
    std::rotate(dealt, dealt + 1, pack_.end());
    return pack_.back();
  }

 private:
  static Look ReadLook(const DataNode& look) {
    const auto finish = look["finish"].OneOf<Detail>(
        {{"siding", Detail::Siding}, {"brick", Detail::Brick}, {"stucco", Detail::Stucco}});
    return {.wall = {.color = look["wall"].As<Color>(), .detail = finish},
            .roof = {.color = look["roof"].As<Color>(), .detail = Detail::RoofTiles},
            .accent = look["accent"].As<Color>()};
  }

  RandomStream& random_;
  std::vector<Design> pack_;
};

/// One side of a district, with coordinates like those of a building on it: x runs along it from
/// its middle, and z out towards the road.
struct Frontage {
  Frontage(const Area& district, float frontYaw)
      : yaw(frontYaw),
        outwards(glm::round(OnPlan(FromYaw(yaw) * kForward))),
        along(outwards.y, -outwards.x),
        middle(district.Center() + outwards * district.Size() / 2.0f),
        halfLength(std::abs(glm::dot(district.Size(), along)) / 2) {}

  Vec2 At(float x, float z) const { return middle + along * x + outwards * z; }
  Area Between(Vec2 xs, Vec2 zs) const { return Area::Between(At(xs[0], zs[0]), At(xs[1], zs[1])); }

  float yaw;
  Vec2 outwards;
  Vec2 along;
  Vec2 middle;
  float halfLength;
};

/// The spans of x over which the land is free to this depth.
std::vector<Vec2> FreeSpans(const CityPlan& plan, const Frontage& frontage, float depth) {
  const Area strip = frontage.Between({-frontage.halfLength, frontage.halfLength}, {0, -depth});
  std::vector<Vec2> taken{{frontage.halfLength, frontage.halfLength}};
  for (const Area& claim : plan.Claims()) {
    if (!claim.Overlaps(strip)) continue;
    const float one = glm::dot(claim.min - frontage.middle, frontage.along);
    const float other = glm::dot(claim.max - frontage.middle, frontage.along);
    taken.emplace_back(std::min(one, other), std::max(one, other));
  }
  std::ranges::sort(taken, {}, [](Vec2 span) { return span[0]; });

  std::vector<Vec2> spans;
  float from = -frontage.halfLength;
  for (const Vec2& span : taken) {
    if (span[0] > from) spans.emplace_back(from, span[0]);
    from = std::max(from, span[1]);
  }
  return spans;
}

struct Row {
  std::vector<Design> designs;
  float stretch = 1;
};

/// Empty where nothing fits.
Row FitRow(Family& family, float length) {
  for (int attempt = 0; attempt < kFittingAttempts; ++attempt) {
    Row row;
    float width = 0;
    while (width * kGreatestStretch < length) {
      width += row.designs.emplace_back(family.Deal()).building.size.x;
    }
    row.stretch = length / width;
    if (row.stretch >= kLeastStretch) return row;
  }
  return {};
}

/// Stands a building on the lot that starts at `fromX`, and returns where that ends.
float Erect(CityPlan& plan, const Props& props, const Frontage& frontage, const Design& design,
            float fromX, float stretch) {
  const Building& building = design.building;
  const float toX = fromX + building.size.x * stretch;
  const float middle = (fromX + toX) / 2;
  plan.Stand(design.model, frontage.At(middle, 0), frontage.yaw, {stretch, 1, 1});
  plan.Claim(frontage.Between({fromX, toX}, {0, -building.size.y}));
  if (building.drive) {
    plan.ClaimPavement(frontage.Between(*building.drive * stretch + middle, {0, kLotDistance}));
  }
  for (const Vec2& spot : building.treeSpots) {
    const float scale = spot.y < -building.size.y / 2 ? 1.25f : 0.75f;
    Plant(plan, plan.random.Pick(props.trees), frontage.At(middle + spot.x * stretch, spot.y),
          scale, scale * 1.25f);
  }
  return toX;
}

void BuildUpFrontage(CityPlan& plan, const Props& props, const Frontage& frontage, Family& family) {
  for (const Vec2& span : FreeSpans(plan, frontage, family.Depth())) {
    const Row row = FitRow(family, span[1] - span[0]);
    float x = span[0];
    for (const Design& design : row.designs)
      x = Erect(plan, props, frontage, design, x, row.stretch);
  }
}

void BuildCorner(CityPlan& plan, const Props& props, const Frontage& frontage, Family& corners) {
  const Design design = corners.Deal();
  const Vec2 size = design.building.size;
  const float fromX = frontage.halfLength - size.x;
  if (plan.IsFree(frontage.Between({fromX, frontage.halfLength}, {0, -size.y}))) {
    Erect(plan, props, frontage, design, fromX, 1);
  }
}

/// Trees and shrubs in the yards, and in the gaps where no building fitted.
void PlantLeftovers(CityPlan& plan, const Props& props, const District& district) {
  constexpr float kTreeRoom = 7;
  constexpr float kShrubRoom = 3;
  // Little of a yard shows from the street, so its trees are few but tall.
  const float spacing = district.use == LandUse::Houses ? 13 : 17;
  for (const Vec2& point : ScatterOver(plan.random, district.area, spacing)) {
    const Area room = Area::Around(point, Vec2(kTreeRoom));
    if (!plan.IsFree(room)) continue;
    plan.Claim(room);
    Plant(plan, plan.random.Pick(props.trees), point, 1, 1.4f);
  }
  for (const float yaw : district.fronts) {
    const Frontage frontage(district.area, yaw);
    for (const Vec2& span : FreeSpans(plan, frontage, kTreeRoom)) {
      if (span[1] - span[0] < kShrubRoom * 2) continue;
      for (const float x : BayMiddles(span[0], span[1], kTreeRoom)) {
        plan.Stand(props.flowerBed, frontage.At(x, -1.5f), frontage.yaw);
        Plant(plan, plan.random.Pick(props.trees), frontage.At(x, -5), 0.8f, 1);
      }
      plan.Claim(frontage.Between(span, {0, -kTreeRoom}));
    }
  }
}

}  // namespace

void BuildUpDistricts(CityPlan& plan, const Props& props) {
  Family corners(plan, "corners", DesignCorner);
  std::map<LandUse, Family> families{{LandUse::Houses, {plan, "houses", DesignHouse}},
                                     {LandUse::Shops, {plan, "terraces", DesignTerrace}},
                                     {LandUse::Offices, {plan, "offices", DesignOffice}},
                                     {LandUse::Works, {plan, "works", DesignWorks}}};
  for (const District& district : plan.layout.districts) {
    if (district.use == LandUse::Park) continue;
    const auto buildUp = [&](Family& family) {
      for (const float yaw : district.fronts) {
        BuildUpFrontage(plan, props, {district.area, yaw}, family);
      }
    };
    if (district.use == LandUse::Shops) {
      for (const float yaw : district.fronts)
        BuildCorner(plan, props, {district.area, yaw}, corners);
    }
    buildUp(families.at(district.use));
    // Shops fill the gaps that are too narrow for an office.
    if (district.use == LandUse::Offices) buildUp(families.at(LandUse::Shops));
    PlantLeftovers(plan, props, district);
  }
}

}  // namespace morvane
