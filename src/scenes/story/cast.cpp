/*
 * Builds the people and cars of a story from data entries: AddActor dresses a person and gives him
 * a graph of clips and gestures, and AddStageCar makes a group with one child for each model
 * named. A model gets wheels that turn as it moves, doors that can swing and, if the entry has
 * seats, riders. The keys `hidden`, `put` and `facing` are let through but not read here.
 */
#include "scenes/story/cast.h"

#include <algorithm>

#include "loot/door.h"
#include "scenes/models/car_model.h"
#include "scenes/models/people.h"

namespace morvane {
namespace {

// In the order of CarPiece from FrontLeftDoor on, which must also be that of `car.doors`. A car
// may have at most these four.
constexpr std::string_view kDoorNames[] = {kDriversDoor, kFrontPassengersDoor, "rearLeft",
                                           kRearPassengersDoor};

/// Turns the wheels of a car that a timeline moves.
class RollsWheels : public Component {
 public:
  explicit RollsWheels(const CarModel& car) : wheels_(car.wheels), radius_(car.shape.wheelRadius) {}

  void OnAfterFrame() override {
    const Vec3 position = Owner().Position();
    // Counts movement along the nose only: sliding sideways turns nothing, and reversing gives a
    // negative value that turns the wheels back.
    const float travel = glm::dot(position - std::exchange(last_, position), Owner().Forward());
    for (const Handle<Object> wheel : wheels_) {
      // Travel over radius is the angle in radians: 0.3 on a wheel of radius 0.3 is about 57
      // degrees. Multiplying from the left turns it about its parent's axis, whichever way the
      // wheel itself is mounted.
      wheel->SetLocalRotation(AngleAxis(glm::degrees(travel / radius_), kRight) *
                              wheel->LocalRotation());
    }
  }

 private:
  std::vector<Handle<Object>> wheels_;
  float radius_;
  Vec3 last_;
};

void HangDoors(const CarModel& car) {
  for (int index = 0; index < std::ssize(car.doors); ++index) {
    const auto piece = static_cast<CarPiece>(static_cast<int>(CarPiece::FrontLeftDoor) + index);
    const float angle = car.shape.OpenAngles(piece).y;
    car.doors[index]->SetName(std::string(kDoorNames[index]));
    auto& door = car.doors[index]->Add<Door>();
    door.doorTyp = DoorType::CarDoor;
    // An open angle of -70 becomes a swing of 70 with direction -1.
    door.swing = std::abs(angle);
    door.doorDiraction = glm::sign(angle);
  }
}

/// One for whom there is no seat shares the last.
void Seat(Object& car, const CarShape& shape, const std::string& look, int seat, People& people) {
  // They sit a little smaller than they stand, to fit under the roof.
  constexpr float kSize = 0.85f;
  constexpr float kFeetBelowCushion = 0.3f;
  const std::vector<Vec3> seats = shape.Seats();
  Object& rider = car.AddChild(look);
  people.Dress(rider, look);
  people.Animate(rider, seat == 0 ? "drive" : "ride");
  const float stature = rider.Child(0).LocalScale().y;
  rider.SetLocalScale(Vec3(kSize));
  // With four seats, seat 6 becomes index 3. A shape without seats makes `at` throw.
  rider.SetLocalPosition(seats.at(std::min<std::size_t>(seat, seats.size() - 1)) -
                         kUp * kFeetBelowCushion * stature * stature);
}

}  // namespace

Object& AddActor(Object& parent, std::string name, std::string_view look, const DataNode& entry,
                 People& people, const std::set<std::string>& clips) {
  entry.AllowOnly({"look", "gestures", "holds", "hidden", "put", "facing"});
  Object& actor = parent.AddChild(std::move(name));
  const PersonModel person = people.Dress(actor, look);
  if (entry.Has("holds")) people.Give(person.rightGrip, entry["holds"].As<std::string>());

  AnimatorGraph graph = people.EverydayGraph();
  const float stature = actor.Child(0).LocalScale().y;
  for (const std::string& clip : clips) {
    // Short legs take quicker steps.
    const bool isGait = clip == "walk" || clip == "run";
    // A figure of stature 0.8 walks at 1.25 times the speed; other clips keep 1.
    graph.states.push_back({clip, people.GetClip(clip), isGait ? 1 / stature : 1});
  }
  if (entry.Has("gestures")) {
    for (const auto& [trigger, clip] : entry["gestures"].Members()) {
      // The trigger's name serves as the state's as well: one transition leads in when it fires,
      // the other back to idle.
      graph.states.push_back({trigger, people.GetClip(clip.As<std::string>())});
      graph.transitions.push_back({.to = trigger, .when = {If(trigger)}});
      graph.transitions.push_back({.from = trigger, .to = std::string(kIdleState)});
    }
  }
  people.Animate(actor, std::move(graph));
  return actor;
}

Object& AddStageCar(Object& parent, std::string name, const DataNode& entry, People& people) {
  entry.AllowOnly({"car", "color", "seats", "hidden", "put", "facing"});
  const auto models = entry["car"].As<std::vector<std::string>>();
  CarModelOptions options{.opens = true};
  if (entry.Has("color")) options.color = entry["color"].As<Color>();

  Object& group = parent.AddChild(std::move(name));
  for (const std::string& model : models) {
    Object& object = group.AddChild(model);
    // A single model shows at once; with several, all start hidden until one is switched on.
    object.SetActive(models.size() == 1);
    const CarModel car = AddCarModel(object, model, options);
    object.Add<RollsWheels>(car);
    HangDoors(car);
    if (!entry.Has("seats")) continue;
    for (const auto& [look, seat] : entry["seats"].Members()) {
      Seat(object, car.shape, look, seat.As<int>(), people);
    }
  }
  return group;
}

}  // namespace morvane
