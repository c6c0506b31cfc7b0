/*
 * Turns one entry of a plan into meshes, solids and named spots in the workshop. The constructor
 * of PieceBuilder settles what the entry asks for: one of our makers, a catalogue model, or a bare
 * spot. PlacePiece then picks a position and yaw from the keys of the entry, in some cases
 * overwrites the size, and calls BuildAt, which builds the piece once per repeat in a frame of its
 * own. What stands on the piece is built by further PieceBuilders inside that frame, so entries
 * can nest.
 */
#include "bake/places/piece.h"

#include <algorithm>

#include "bake/places/floor_plan.h"
#include "platform/render/mesh_file.h"
#include "platform/storage/files.h"
#include "scenes/models/model_files.h"

namespace morvane {
namespace {

constexpr float kGapToWall = 0.025f;
// A piece is modelled facing +z, so this half turn makes it look towards -z.
constexpr float kFacingTheStreet = 180;
/// A model lower than this is walked over, and one hung higher is walked under.
constexpr float kLowestObstacle = 0.2f;
constexpr float kHighestObstacle = 1.7f;
/// A model this tall that is put up on a building is drawn from any distance.
constexpr float kSmallestLandmark = 1;

// Gathered on first use. merge() leaves a name that is already there as it is, so if two families
// made the same kind, the one earlier in the list would win silently. PieceBuilder keeps pointers
// into this map, which stay valid because it is not changed afterwards.
const Makers& AllMakers() {
  static const Makers all = [] {
    Makers makers;
    for (const auto family :
         {DecorMakers, LampMakers, CabinetMakers, SignMakers, FrontageMakers, GardenMakers}) {
      makers.merge(family());
    }
    return makers;
  }();
  return all;
}

// A "put" that no maker answers to ends up here too, so this is where a misspelt kind is reported.
MeshFile OpenModel(const DataNode& name) {
  const std::filesystem::path file = AssetPath(ModelAsset(name.As<std::string>()));
  if (!exists(file)) name.Fail("is neither a model of the catalogue nor a piece that we make");
  return MeshFile(file);
}

/// A model of the catalogue, its colours replaced in order of how much of each is seen.
MeshData TintedModel(const MeshFile& file, const std::vector<Surface>& tints) {
  MeshData model;
  size_t colour = 0;
  for (const std::string& name : file.Names()) {
    // The whole model is stored beside its parts, and appending it as well would draw everything
    // twice. Skipping it uses up no tint.
    if (name == kWholeModel) continue;
    MeshData mesh = file.Get(name)->ReadData();
    // With fewer tints than meshes, the later meshes keep their own colours; surplus tints are
    // ignored.
    if (colour < tints.size()) {
      for (Vertex& vertex : mesh.vertices) vertex.color = ToPixel(tints[colour].color);
      for (MeshPart& part : mesh.parts) part.material = MakeMaterial(Shading::Prop);
    }
    model.Append(mesh);
    ++colour;
  }
  return model;
}

/// Makes what one entry of a plan asks for, in the workshop's current frame.
class PieceBuilder {
 public:
  PieceBuilder(Workshop& workshop, const DataNode& entry) : workshop_(workshop), piece_{entry} {
    if (entry.IsText()) {
      // A bare name stands for an entry without keys, so that later lookups give their defaults.
      // This must come before ReadWhatIsPut, which reads from the stored entry.
      piece_.entry = DataNode::Parse("{}", "");
      ReadWhatIsPut(entry);
      return;
    }
    // Keys that makers read for themselves, such as "text" and "count", are listed here as well.
    entry.AllowOnly({"put",    "loot",  "mark", "name",  "at",    "front", "right",
                     "back",   "left",  "gap",  "up",    "turn",  "size",  "scale",
                     "tint",   "count", "text", "on",    "holds", "style", "shelves",
                     "repeat", "solid", "area", "along", "height"});
    if (entry.Has("put")) {
      ReadWhatIsPut(entry["put"]);
    } else if (entry.Has("loot")) {
      piece_.name = entry.Or("name", entry["loot"].As<std::string>());
      // The model is opened for its size alone, from which Occupy learns how much of a shelf the
      // loot takes up. No mesh of it is added.
      piece_.size = OpenModel(entry["loot"]).Get(kWholeModel)->LocalBounds().Size();
    } else {
      piece_.name = entry["mark"].As<std::string>();
    }
  }

  const DataNode& Entry() const { return piece_.entry; }
  Vec3& Size() { return piece_.size; }

  // Height of the piece's foot above the floor; "up" overrides it. With a headroom of 3, a hanging
  // piece 0.4 tall whose elevation is 0.1 gets 3 - 0.1 - 0.4 = 2.5, which leaves its top 0.1 below
  // the ceiling.
  float Elevation(float headroom) const {
    const float usual = !maker_         ? 0
                        : maker_->hangs ? headroom - maker_->elevation - piece_.size.y
                                        : maker_->elevation;
    return Entry().Or("up", usual);
  }

  /// With all its repeats. `position` is in the current frame, as is the step between repeats.
  void BuildAt(Vec3 position, float yaw, bool standsFree) {
    // Holds the number of copies, then the step in x and in z: (3, 0.5, 0) builds copies at 0, 0.5
    // and 1 along x. A number of 0 builds nothing.
    const Vec3 repeat = Entry().Or("repeat", Vec3(1, 0, 0));
    for (int copy = 0; copy < repeat.x; ++copy) {
      const Vec3 step = Vec3(repeat.y, 0, repeat.z) * static_cast<float>(copy);
      // The step is added outside the new frame, so "turn" rotates the copies where they stand and
      // not the row they form.
      const auto frame = workshop_.shapes.At(position + step, yaw + Entry().Or("turn", 0.0f));
      Build(standsFree && Entry().Or("up", 0.0f) < kHighestObstacle);
    }
  }

 private:
  void ReadWhatIsPut(const DataNode& what) {
    const DataNode& entry = Entry();
    const auto kind = what.As<std::string>();
    piece_.name = entry.Or("name", kind);
    if (entry.Has("tint")) piece_.tints = workshop_.swatches.ReadAll(entry["tint"]);
    if (AllMakers().contains(kind)) {
      maker_ = &AllMakers().at(kind);
      piece_.size = entry.Or("size", maker_->size) * entry.Or("scale", 1.0f);
      // Applied after the scale, so "height" is final: size (1, 2, 1) with scale 0.5 and height 3
      // gives (0.5, 3, 0.5).
      piece_.size.y = entry.Or("height", piece_.size.y);
      // Fills the tints up by position, so a maker may index as many as it lists. A sign given one
      // tint gets that for its board and keeps gold letters and a gold border.
      for (size_t tint = piece_.tints.size(); tint < maker_->tints.size(); ++tint) {
        piece_.tints.push_back(workshop_.swatches.Named(maker_->tints[tint]));
      }
      return;
    }
    const MeshData model = TintedModel(OpenModel(what), piece_.tints);
    const Vec3 ownSize = model.MeasureBounds().Size();
    piece_.size = entry.Or("size", ownSize) * entry.Or("scale", 1.0f);
    // "size" stretches the model along each axis on its own, so its proportions can change.
    model_.emplace().Append(model, ComposeMatrix({}, {}, piece_.size / ownSize));
  }

  void Build(bool isInTheWay) {
    if (maker_) {
      const Vec3 place = workshop_.shapes.Transform()[3];
      // Depends on where the copy stands, so repeats can differ from one another. The sum may be
      // negative, and converting a negative float straight to an unsigned type is undefined, hence
      // the signed step between.
      piece_.seed = static_cast<std::int64_t>(glm::dot(place, Vec3(131, 1777, 977)));
      // The same Piece serves all repeats, and the maker appends to this list; without clearing,
      // the second copy would have its shelves twice.
      piece_.shelves.clear();
      maker_->make(workshop_, piece_);
      // BuildRooms reads this after the furniture is placed, to decide whether the room needs
      // ceiling lights.
      workshop_.hasHangingLamp |= maker_->hangs;
    } else if (model_) {
      AddModel(isInTheWay);
    } else {
      workshop_.AddSpot(piece_.name, Entry().Or<std::string>("loot", ""));
    }
    // Footprints are in the frame of one copy. They are gathered anew by the PlaceOnShelf calls
    // below, and MarkSpareSpots has to come after those.
    occupied_.clear();
    if (Entry().Has("on")) {
      PlaceOnShelf(Entry()["on"], Surfaces().back());
    }
    const std::vector<DataNode> rows = ItemsOf(Entry(), "shelves");
    // Checked before the loop, which would otherwise read past the end of the piece's shelves.
    if (rows.size() > piece_.shelves.size()) Entry()["shelves"].Fail("it has fewer shelves");
    for (size_t row = 0; row < rows.size(); ++row) PlaceOnShelf(rows[row], piece_.shelves[row]);
    if (isInTheWay && OffersRoom()) MarkSpareSpots();
  }

  // A piece whose maker added no shelves has one surface, its top.
  std::vector<float> Surfaces() const {
    return piece_.shelves.empty() ? std::vector{piece_.size.y} : piece_.shelves;
  }

  /// Whether it is furniture that stands on a room's floor and is made to put things on.
  bool OffersRoom() const {
    // A catalogue model counts only if the plan puts something "on" it, because that is when
    // AddModel measures where its top is.
    static const std::set<std::string> kinds{"table", "counter", "cupboard", "drawers", "shelves"};
    if (!workshop_.IsIndoors() || Entry().Has("up") || !Entry().Has("put")) return false;
    return model_ ? Entry().Has("on") : kinds.contains(Entry()["put"].As<std::string>());
  }

  /// Marks the gaps at a handy height, where the game may lay loot that the plan does not name.
  void MarkSpareSpots() {
    constexpr Vec3 kRoom{0.42f, 0.36f, 0.3f};
    constexpr float kLowest = 0.35f;
    constexpr float kHighest = 1.5f;
    // A model's top may be round.
    const float width = piece_.size.x * (model_ ? 0.7f : 1);
    // One spot per full 0.42 of width: 1.2 / 0.42 gives 2, centred at -0.3 and 0.3. A piece less
    // than 0.3 deep gets none.
    const int count = piece_.size.z < kRoom.z ? 0 : static_cast<int>(width / kRoom.x);
    const std::vector<float> surfaces = Surfaces();
    for (size_t row = 0; row < surfaces.size(); ++row) {
      const float headroom =
          row + 1 < surfaces.size() ? surfaces[row + 1] - surfaces[row] : kInfinity;
      // The topmost surface has unlimited headroom. Shelves at 0.6 and 0.9 leave 0.3 between them,
      // less than the 0.36 needed, so the lower one is skipped.
      if (surfaces[row] < kLowest || surfaces[row] > kHighest || headroom < kRoom.y) continue;
      for (int column = 0; column < count; ++column) {
        const Vec3 spot(((column + 0.5f) / count - 0.5f) * width, surfaces[row], 0);
        if (IsOccupied(spot, kRoom.x / 2)) continue;
        const auto frame = workshop_.shapes.At(spot);
        workshop_.AddSpot(std::string(kSpareSpot), "");
      }
    }
  }

  bool IsOccupied(Vec3 spot, float radius) const {
    return std::ranges::any_of(occupied_, [&](const Bounds& taken) {
      // The exact comparison works because both heights are copies of the same shelf value. Occupy
      // is therefore given the plain shelf height, without the thing's "up".
      return taken.min.y == spot.y && glm::distance(taken.ClosestPoint(spot), spot) < radius;
    });
  }

  /// Notes the room that a thing takes, with its repeats, however it is turned.
  void Occupy(PieceBuilder& thing, Vec3 position) {
    constexpr float kLeastWidth = 0.3f;
    const Vec3 repeat = thing.Entry().Or("repeat", Vec3(1, 0, 0));
    // Half the longer side, used in both directions. A mark has no size of its own, so it is given
    // a width of 0.3.
    const float reach =
        std::max({thing.Size().x, thing.Size().z, thing.Entry().Has("mark") ? kLeastWidth : 0}) / 2;
    Bounds taken;
    taken.Add(position);
    taken.Add(position + Vec3(repeat.y, 0, repeat.z) * (repeat.x - 1));
    occupied_.push_back({taken.min - Flat(Vec3(reach)), taken.max + Flat(Vec3(reach))});
  }

  void AddModel(bool isInTheWay) {
    // Anything else is left out of the far level of detail.
    const bool isLandmark = piece_.size.y > kSmallestLandmark && Entry().Has("up");
    if (isLandmark || !workshop_.shapes.IsFar()) workshop_.AddMesh(*model_);
    Vec3 top = piece_.High();
    // Its collider ends at its top surface, not at a tap or a headboard, so that loot on it can be
    // aimed at.
    if (Entry().Has("on")) top.y = piece_.shelves.emplace_back(HeightOfTop());
    // "solid" in the plan overrides the usual rule, under which a thing on a shelf or a rug 0.02
    // thick gets no collider.
    if (Entry().Or("solid", isInTheWay && top.y > kLowestObstacle)) {
      workshop_.shapes.AddSolid(piece_.Low(), top);
    }
  }

  // Looks straight down on the model's middle from 1 above its box. For a model 0.9 tall the ray
  // starts at 1.9, and a hit after 1.1 puts the top at 0.8.
  float HeightOfTop() const {
    const float above = piece_.size.y + 1;
    const auto hit = TriangleTree(TrianglesOf(*model_)).NearestHit({kUp * above, -kUp}, above);
    if (!hit) Entry()["on"].Fail("it has no top to stand things on");
    return above - hit->distance;
  }

  /// Things that do not say where they stand are spread evenly, from left to right.
  void PlaceOnShelf(const DataNode& list, float height) {
    const std::vector<DataNode> entries = list.Items();
    for (size_t index = 0; index < entries.size(); ++index) {
      PieceBuilder thing(workshop_, entries[index]);
      // Three things on a piece 1.2 wide go to -0.4, 0 and 0.4.
      const float spread = ((index + 0.5f) / entries.size() - 0.5f) * piece_.size.x;
      const Vec2 seenAt = thing.Entry().Or("at", Vec2(spread, 0));
      // The plan counts from the viewer's left, but the viewer has +x on the left, hence the
      // changed sign. A maker's usual elevation is not applied here.
      thing.BuildAt({-seenAt.x, height + thing.Entry().Or("up", 0.0f), seenAt.y}, 0, false);
      Occupy(thing, {-seenAt.x, height, seenAt.y});
    }
  }

  Workshop& workshop_;
  Piece piece_;
  // At most one of `maker_` and `model_` is set; with neither, the entry is loot or a mark and
  // yields a spot.
  const Maker* maker_ = nullptr;
  std::optional<MeshData> model_;
  /// The footprints of what stands on it.
  std::vector<Bounds> occupied_;
};

void PlaceAgainstWall(PieceBuilder& piece, WallSide side, const Setting& setting, float level) {
  const Vec3 away = setting.isAround ? Outwards(side) : -Outwards(side);
  const float gap = piece.Entry().Or("gap", setting.isAround ? 0 : kGapToWall);
  const float along = setting.origin[AxisAlong(side)] + piece.Entry()[NameOf(side)].As<float>();
  piece.BuildAt(PointOn(setting.walls, side, {along, level}) + away * (piece.Size().z / 2 + gap),
                YawOf(away), true);
}

/// One for each stretch of the line, and as wide as that is long.
void PlaceAlongLine(PieceBuilder& piece, Vec3 origin) {
  // Fewer than two points build nothing. The width is overwritten for each stretch before
  // building, and the extra 90 degrees lay the piece's x axis, its width, along the line.
  const auto points = piece.Entry()["along"].As<std::vector<Vec2>>();
  for (size_t index = 1; index < points.size(); ++index) {
    const Vec3 stretch = AtHeight(points[index] - points[index - 1], 0);
    piece.Size().x = glm::length(stretch);
    piece.BuildAt(origin + AtHeight(points[index], 0) - stretch / 2.0f, YawOf(stretch) + 90, true);
  }
}

}  // namespace

int Piece::Count(int fallback) const {
  const int count = entry.Or("count", fallback);
  if (count < 1) entry["count"].Fail("must be at least 1");
  return count;
}

void PlacePiece(Workshop& workshop, const DataNode& entry, const Setting& setting) {
  PieceBuilder piece(workshop, entry);
  const float level =
      setting.floorLevel + piece.Elevation(setting.ceilingLevel - setting.floorLevel);
  const Vec3 origin = AtHeight(setting.origin, level);
  // The first match decides: a wall side comes before "along", then "area", and "at" is needed if
  // none of these is given.
  if (const std::optional<WallSide> side = SideNamedBy(entry)) {
    PlaceAgainstWall(piece, *side, setting, level);
  } else if (entry.Has("along")) {
    PlaceAlongLine(piece, origin);
  } else if (entry.Has("area")) {
    const Area area = ReadRectangle(entry["area"]);
    piece.Size() = AtHeight(area.Size(), piece.Size().y);
    piece.BuildAt(origin + AtHeight(area.Center(), 0), kFacingTheStreet, true);
  } else {
    const Vec3 position = origin + AtHeight(entry["at"].As<Vec2>(), 0);
    // Tests the middle of the piece, not its edges.
    if (workshop.IsIndoors() && !setting.walls.Contains(OnPlan(position))) {
      entry["at"].Fail("lies outside the room");
    }
    piece.BuildAt(position, kFacingTheStreet, true);
  }
}

// The quotes make `kind` a bare name for the parser, so the piece takes its maker's defaults. With
// a headroom of 0, Elevation is negative for a hanging piece and so measures down from `from`.
void HangPiece(Workshop& workshop, const std::string& kind, Vec3 from) {
  PieceBuilder piece(workshop, DataNode::Parse('"' + kind + '"', kind));
  piece.BuildAt(from + kUp * piece.Elevation(0), 0, false);
}

}  // namespace morvane
