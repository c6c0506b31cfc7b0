/*
 * Puts a car together from baked meshes, either as one whole body or as separate pieces that can
 * open. AddCarModel loads the shape, makes a paint material for this car, and has the assembler
 * add the body, wheels and any moving parts as children of the given object. It returns handles to
 * them together with the shape and paint. Mesh names are formed in CarMeshName, and the lookups
 * here depend on them matching the mesh file.
 */
#include "scenes/models/car_model.h"

#include <fmt/core.h>

#include "platform/render/blob_shadow.h"
#include "platform/render/mesh_file.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/object.h"
#include "platform/storage/files.h"

namespace morvane {
namespace {

constexpr float kNearUntil = 26;
constexpr float kShadowDarkness = 0.6f;
constexpr const char* kDoorNames[] = {"frontLeftDoor", "frontRightDoor", "rearLeftDoor",
                                      "rearRightDoor"};

class CarAssembler {
 public:
  // The parent is kept by reference and the model's name as a view, so both have to outlive the
  // assembler.
  CarAssembler(Object& parent, std::string_view model, const MaterialPtr& paint)
      : parent_(parent), model_(model), paint_(paint) {}

  Object& AddPart(std::string name, std::string_view part, Vec3 position = {}) const {
    Object& object = parent_.AddChild(std::move(name));
    object.SetLocalPosition(position);
    Show(object, part);
    return object;
  }

  // The piece's number is its part name in the mesh file, so renumbering CarPiece would break the
  // match with meshes already baked. The object stands at the hinge, so that turning it swings the
  // piece.
  Object& AddPiece(std::string name, CarPiece piece, const CarShape& shape) const {
    return AddPart(std::move(name), std::to_string(static_cast<int>(piece)), shape.Hinge(piece));
  }

  // The tyre is turned on a child object, so that the returned wheels on both sides keep the same
  // axes and can be rolled and steered alike.
  Object& AddWheel(Vec3 centre) const {
    Object& wheel = parent_.AddChild("wheel");
    wheel.SetLocalPosition(centre);
    Object& tyre = wheel.AddChild("tyre");
    // Wheels on the side where x is negative are turned about, so that their outer face looks away
    // from the car.
    if (centre.x < 0) tyre.SetLocalRotation(FromYaw(180));
    Show(tyre, "wheel");
    return wheel;
  }

 private:
  void Show(Object& object, std::string_view part) const {
    // The near mesh is fetched with Get and the far one with Find, whose null result is accepted:
    // a part without a far mesh has the near level alone.
    std::vector<MeshLevel> levels{{meshes_.Get(CarMeshName(model_, part, true)), kNearUntil}};
    if (MeshPtr far = meshes_.Find(CarMeshName(model_, part, false))) levels.push_back({far});
    MeshRenderer& renderer = object.Add<MeshRenderer>(std::move(levels));
    // The bake tints the paintwork's material and no other.
    for (MaterialPtr& material : renderer.materials) {
      // A part whose material is not white takes this car's own paint, so changing that one
      // material recolours the whole car. White ones keep what was baked.
      if (material->color != kWhite) material = paint_;
    }
  }

  static const MeshFile& Meshes() {
    // Read on first use and then shared by all cars for as long as the program runs.
    static const MeshFile file(AssetPath(kCarMeshFile));
    return file;
  }

  const MeshFile& meshes_ = Meshes();
  Object& parent_;
  std::string_view model_;
  MaterialPtr paint_;
};

}  // namespace

CarModel AddCarModel(Object& parent, std::string_view model, const CarModelOptions& options) {
  // The argument of value_or is worked out even when a colour is given, so the last entry of the
  // model's lineage needs a "color" in any case.
  const Color color = options.color.value_or(CarLineage(model).back()["color"].As<Color>());
  CarModel car{.shape = CarShape::Load(model),
               .paint = MakeMaterial({.shading = Shading::CarPaint, .color = color})};
  const CarShape& shape = car.shape;
  const CarAssembler assembler(parent, model, car.paint);

  // A car that does not open leaves the doors, lid and driver's seat unset in the result.
  if (options.opens) {
    car.body = assembler.AddPiece("body", CarPiece::Body, shape);
    for (int door = 0; door < shape.doors; ++door) {
      // Relies on the doors having consecutive numbers from FrontLeftDoor in the order of
      // kDoorNames, so door 2 is "rearLeftDoor". There are four names, so a shape can have four
      // doors at most.
      const auto piece = static_cast<CarPiece>(static_cast<int>(CarPiece::FrontLeftDoor) + door);
      car.doors.push_back(assembler.AddPiece(kDoorNames[door], piece, shape));
    }
    car.lid = assembler.AddPiece("lid", CarPiece::Lid, shape);
    car.driverSeat = assembler.AddPiece("driverSeat", CarPiece::DriverSeat, shape);
  } else {
    car.body = assembler.AddPart("body", "whole");
  }
  for (const Vec3& centre : shape.WheelCentres()) car.wheels.push_back(assembler.AddWheel(centre));

  const Vec3 size(2 * shape.halfWidth, shape.roof, 2 * shape.halfLength);
  parent.AddChild("shadow").Add<BlobShadow>(size, kShadowDarkness);
  return car;
}

// For a model called "van", the part "wheel" gives "van.wheel.near" or "van.wheel.far".
std::string CarMeshName(std::string_view model, std::string_view part, bool isNear) {
  return fmt::format("{}.{}.{}", model, part, isNear ? "near" : "far");
}

}  // namespace morvane
