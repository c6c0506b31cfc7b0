/*
 * Gathers what one room or outside mesh is made of and passes it on to the shared Fittings.
 * Lights, leaves and spots are converted to plan coordinates and stored at once, under the
 * transform in force at the call. Colliders wait in `shapes` until HandInSolids, while their
 * indices are kept in sets that say which are floors and which are wooden. Finished meshes are
 * kept apart and joined to the built one at the end.
 */
#include "bake/places/workshop.h"

namespace morvane {

Workshop::Workshop(const Swatches& palette, Fittings& fittings, int room, Lod lod)
    : shapes(lod, room == kOutOfDoors ? Shading::Outdoor : Shading::Lightmapped),
      swatches(palette),
      fittings_(fittings),
      room_(room) {}

Surface Workshop::Curved(Surface surface) const {
  if (IsIndoors()) surface.shading = Shading::Indoor;
  return surface;
}

void Workshop::AddFooting(Vec3 from, Vec3 to, bool isWooden) {
  // The count before adding is the index that the new collider will get, so it has to be read
  // before AddSolid.
  const size_t solid = shapes.Solids().size();
  footings_.insert(solid);
  if (isWooden) woodenFootings_.insert(solid);
  shapes.AddSolid(from, to);
}

void Workshop::HandInSolids() {
  // Out of doors, whatever is this low is a step or a deck.
  constexpr float kHighestStep = 0.5f;
  const auto handIn = [this](const BoxForm& box, SolidLayout kind) {
    kind.centre = box.center;
    kind.size = box.size;
    kind.euler = ToEuler(box.rotation);
    fittings_.layout.solids.push_back(kind);
  };
  const std::set<size_t> decks(shapes.Decks().begin(), shapes.Decks().end());
  for (size_t index = 0; index < shapes.Solids().size(); ++index) {
    const BoxForm& box = shapes.Solids()[index];
    // The box's top decides: a centre at 0.2 with a height of 0.4 tops out at 0.4 and is a step.
    // Indoors, low boxes such as furniture need an explicit footing to count as floor.
    const bool isStep = !IsIndoors() && box.center.y + box.size.y / 2 < kHighestStep;
    // Decks are listed by index too, and count as both wooden and floor.
    const bool isWooden = woodenFootings_.contains(index) || decks.contains(index);
    handIn(box, {.isFloor = isStep || isWooden || footings_.contains(index), .isWooden = isWooden});
  }
  for (const BoxForm& box : shapes.CameraScreens()) handIn(box, {.isCameraScreen = true});
}

void Workshop::AddBlock(Vec3 from, Vec3 to, const Surface& surface, unsigned shownFaces) {
  shapes.AddSolidBox(from, to, surface, shownFaces, IsIndoors() ? 0 : kWallCell);
}

void Workshop::AddLight(LightSource source) {
  source.position = ToPlan(source.position);
  // Directions are turned with the frame but not shifted by its origin, unlike the position above.
  for (Vec3* vector : {&source.across, &source.along, &source.facing}) {
    *vector = DirectionToPlan(*vector);
  }
  source.room = room_;
  fittings_.lights.push_back(source);
}

void Workshop::AddLamp(Vec3 position, float strength, float softness) {
  constexpr Vec3 kLamplight{1, 0.74f, 0.44f};
  AddLight({.position = position, .power = kLamplight * strength, .softness = softness});
}

int Workshop::AddLeaf(LeafLayout leaf) {
  // The caller's position and yaw are overwritten: the current frame alone places the leaf.
  leaf.position = ToPlan({});
  leaf.yaw = YawOf(DirectionToPlan(kForward));
  fittings_.layout.leaves.push_back(std::move(leaf));
  // Both lists grow together, so one index serves the layout and the shapes. A deque keeps
  // references to earlier leaves' shapes valid as more are added.
  fittings_.leafShapes.emplace_back();
  return static_cast<int>(fittings_.leafShapes.size()) - 1;
}

// Like a leaf, a spot takes its place and heading from the current frame, so set the frame first.
void Workshop::AddSpot(std::string name, std::string loot, int leaf) {
  fittings_.layout.spots.push_back({.name = std::move(name),
                                    .loot = std::move(loot),
                                    .position = ToPlan({}),
                                    .yaw = YawOf(DirectionToPlan(kForward)),
                                    .room = room_,
                                    .leaf = leaf});
}

void Workshop::AddMesh(MeshData mesh) {
  for (MeshPart& part : mesh.parts) {
    // The material is rebuilt to suit the room's lighting, and just the texture is carried over.
    part.material = MakeMaterial({.shading = IsIndoors() ? Shading::Indoor : Shading::Outdoor,
                                  .texture = part.material->texture});
  }
  // The room's own bake darkens a model's creases again.
  constexpr float kOwnShadeKept = 0.3f;
  for (Vertex& vertex : mesh.vertices) {
    // Openness is drawn towards 255, keeping 0.3 of the model's own darkening: 55 becomes about
    // 195. Outdoors it stays as it came.
    if (IsIndoors()) vertex.openness = glm::mix(255, int{vertex.openness}, kOwnShadeKept);
  }
  // The vertices are moved into plan coordinates now, so later frames don't affect them.
  meshes_.Append(mesh, shapes.Transform());
}

MeshData Workshop::WithMeshes(MeshData built) const {
  // These meshes are not part of `shapes`, so a mesh built from that alone would lack them.
  built.Append(meshes_);
  return built;
}

std::vector<Triangle> Workshop::Occluders() const {
  std::vector<Triangle> triangles = shapes.Occluders();
  // Added meshes must block light as well, though `shapes` knows nothing of them.
  const std::vector<Triangle> ofMeshes = TrianglesOf(meshes_);
  triangles.insert(triangles.end(), ofMeshes.begin(), ofMeshes.end());
  return triangles;
}

}  // namespace morvane
