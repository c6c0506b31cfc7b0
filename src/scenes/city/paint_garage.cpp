/*
 * Sets up the paint garage and the grille before the underpass's hall. The garage hangs from a
 * site object that stands on its gate, so places along it are metres in or out, and its two zones
 * call the garage's own methods on entry. The grille carries its trigger, animator and behaviour
 * itself. AddPaintGarage reads refs.cars and refs.voskCamera, so AddPlayerCars has to run before
 * it.
 */
#include "scenes/city/paint_garage.h"

#include "core/effects/relays.h"
#include "core/layers.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "scenes/city/city.h"
#include "scenes/city/underpass.h"
#include "scenes/models/car_shape.h"
#include "scenes/models/livery.h"
#include "scenes/models/shape_builder.h"
#include "scenes/screens/garage_panel.h"
#include "scenes/screens/kit.h"
#include "vehicles/garage.h"
#include "vehicles/player_car.h"

namespace morvane {
namespace {

// Metres north of the gate. The car is clear of it both times that it comes down.
constexpr float kApproachFrom = -11;
// The approach zone ends at the gate and the bay's zone begins here, so the first 3.5 m inside
// belong to neither.
constexpr float kTakeOverFrom = 3.5f;
constexpr float kPaintSpot = 5;
constexpr float kBackWall = 12;
constexpr float kRolledOut = -7.6f;

// A model has either plain colours or painted looks. With colours, paintItems gets one entry for
// each at a single price, so entry i belongs to colors[i]; otherwise each look brings its own
// livery and price.
carData LoadLooks(const DataNode& node, std::string_view model, MaterialPtr paint) {
  carData car{.material = std::move(paint), .isColord = node.Has("colors")};
  if (car.isColord) {
    car.colors = node["colors"].As<std::vector<Color>>();
    car.paintItems.resize(car.colors.size(), {.price = carData::kColorPrice});
    return car;
  }
  for (const DataNode& look : node["looks"].Items()) {
    const TexturePtr livery = PaintLivery(look, CarShape::Load(model).belt);
    car.paintItems.push_back({livery, Picture(livery), look["price"].As<int>()});
  }
  return car;
}

// Both ends are metres along the site's forward axis, and from must be the smaller or the box's
// length turns negative. From -11 to 0 gives a box 11 long centred at -5.5, raised by half its
// height to stand on the site's level.
void AddZone(Object& site, std::string name, float from, float to, Action onEnter) {
  constexpr float kWidth = 8;
  constexpr float kHeight = 3;
  Object& zone = site.AddChild(std::move(name));
  zone.SetLayer(layers::kPlayerDetection);
  zone.SetLocalPosition(kForward * (from + to) / 2.0f);
  zone.Add<BoxCollider>(Vec3(kWidth, kHeight, to - from), kUp * kHeight / 2.0f).SetTrigger(true);
  zone.Add<TrrigerEvents>().TriggerEnterEvent.Add(std::move(onEnter));
}

void AddCamera(const City& city, Object& site, GarageMaanager& garage) {
  constexpr Vec3 kEye{-3.6f, 1.9f, 9.6f};
  // Below the car, which so stands clear of the panel.
  constexpr Vec3 kAim{0.3f, -0.2f, kPaintSpot + 0.4f};
  garage.garageCameraPos = site.AddChild("garageCameraPos");
  garage.garageCameraPos->SetLocalPosition(kEye);
  garage.garageCameraPos->LookAt(site.PointToWorld(kAim));

  garage.GargeCamera = site.AddChild("GargeCamera");
  garage.GargeCamera->SetActive(false);
  garage.GargeCamera->Add<Camera>().cullingMask = city.refs.voskCamera->Get<Camera>().cullingMask;
  garage.GargeCamera->Add<AudioListener>();
}

MeshPtr BuildGrille(Vec2 size) {
  constexpr float kBarPitch = 0.5f;
  constexpr Surface kSteel{.color = Rgb(0x4A4E58)};
  constexpr Surface kWarning{.color = Rgb(0xB89028)};
  ShapeBuilder shapes;
  const float half = size.x / 2;
  // The bars are spread along z: a width of 8 puts them at -4, -3.5 and so on up to 4, which makes
  // 17.
  for (float z = -half; z <= half; z += kBarPitch) {
    shapes.AddBox({-0.04f, 0, z - 0.04f}, {0.04f, size.y, z + 0.04f}, kSteel, faces::kAround);
  }
  for (const float height : {0.0f, size.y / 2}) {
    shapes.AddBox({-0.08f, height, -half}, {0.08f, height + 0.3f, half}, kWarning);
  }
  return Mesh::Create(shapes.Build());
}

// The clip has a single key, so the state is a held pose. The target has to match the name of the
// child that carries the mesh.
AnimatorState GateState(std::string name, float lift) {
  return {.name = std::move(name),
          .clip = MakeClip({.tracks = {{.target = "grille", .offset = {{{0, kUp * lift}}}}}})};
}

}  // namespace

void AddPaintGarage(const City& city) {
  const Building& building = city.buildings.at("paint_garage");
  const BuildingLeaf& gate = building.Leaf("garage gate");
  Object& site = World::Get().Create("garageMaanager");
  site.SetPosition(gate.object->Position());
  auto& garage = site.Add<GarageMaanager>();
  city.refs.garageMaanager = garage;

  garage.GargeDoor = gate.object;
  garage.garageDoorClosePos = gate.layout.position;
  garage.garageDoorOpenPos = gate.layout.position + gate.layout.slide;
  garage.GarageGateSound = site.Add<AudioSource>(LoadSound("gate"));
  garage.GarageGateSound->earshot = {.near = 15, .far = 60};
  garage.spraySound = site.Add<AudioSource>(LoadSound("spray"));
  garage.CarStopPosition = site.PointToWorld(kForward * kPaintSpot);
  garage.dummyCarPosition = site.PointToWorld(kForward * kRolledOut);
  AddZone(site, "garageApproach", kApproachFrom, 0, Call(garage, &GarageMaanager::OpenDoor));
  AddZone(site, "garageBay", kTakeOverFrom, kBackWall, Call(garage, &GarageMaanager::StopCamera));
  AddCamera(city, site, garage);

  const DataNode looks = DataNode::Load("garage.json");
  // Keeps the order of refs.cars, so an index into garage.cars equals the carNumber that AddCar
  // gave.
  for (const Handle<Object> car : city.refs.cars) {
    const carAssories& parts = car->Get<carAssories>();
    garage.cars.push_back(LoadLooks(looks[parts.model], parts.model, parts.paint));
  }
  AddGaragePanel(city, garage);
}

void AddSafePlaceGate(const City& city) {
  constexpr float kOpensWithin = 45;
  const Underpass underpass(city.places, city.roads);
  const Vec2 size{underpass.tunnel.Size().y, Underpass::kHeadroom};
  const float x = underpass.hall.min.x - 0.5f;
  Object& gate = World::Get().Create("safePlaceGate");
  gate.SetPosition({x, underpass.FloorAt(x), underpass.hall.Center().y});
  gate.AddChild("grille").Add<MeshRenderer>(BuildGrille(size));
  gate.SetLayer(layers::kPlayerDetection);
  // Centred on the gate, so it reaches 45 m to either side along x.
  gate.Add<BoxCollider>(Vec3(2 * kOpensWithin, 4 * size.y, underpass.hall.Size().y))
      .SetTrigger(true);
  // Open lifts the grille by half a metre less than its height, so its lower end still hangs into
  // the opening.
  gate.Add<Animator>(
      AnimatorGraph{.states = {GateState("Close", 0), GateState("Open", size.y - 0.5f)}});
  gate.Add<OpenDoorForSafePlace>();
}

}  // namespace morvane
