// Getting about: walking, looking, using and driving.

#include "core/layers.h"
#include "core/level_manager.h"
#include "core/referance_manager.h"
#include "opponents/person.h"
#include "opponents/player_access.h"
#include "platform/kits/first_person/look.h"
#include "platform/kits/first_person/walker.h"
#include "platform/kits/first_person/weapons.h"
#include "platform/kits/vehicle/vehicle_controller.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/scene/world.h"
#include "playtest/commands.h"
#include "playtest/driving.h"
#include "playtest/ui_words.h"
#include "playtest/walking.h"
#include "vehicles/garage.h"

namespace morvane::playtest {
namespace {

constexpr float kSettlingSeconds = 0.3f;

// A destination without an object is refused here. Subdue calls this only for the Failure, so that
// a misspelt name does not pass for a person who is already down.
Object& FindObject(const std::string& name) {
  const Destination destination = Destination::Find(name);
  if (!destination.object) throw Failure("'{}' is not an object", name);
  return *destination.object;
}

void StageAt(Session& session, Words& words) {
  constexpr float kDrop = 0.1f;
  const Destination destination = Destination::Find(words.Take());
  if (const VehicleController* car = DrivenCar()) {
    const Ray parking = ParkingFor(destination);
    // Set down from slightly above, so that the car does not start out sunk into the ground; the
    // wait at the end lets it drop.
    car->Owner().SetPose(parking.origin + kUp * kDrop, LookRotation(parking.direction));
    // Speed from before the move must not carry the car off its new place.
    car->Owner().Get<Rigidbody>().Stop();
  } else {
    Object& player = PlayerObject();
    // The standing place is where the feet go, and the player's origin lies kOriginHeight above
    // them.
    player.SetPosition(StandingPlaceNear(destination.position) + kUp * Walker::kOriginHeight);
    // Comes after SetPosition, because the yaw is measured from where the player stands now. The
    // look may be inactive at this point, so inactive ones are searched too.
    player.FindInChildren<Look>(Inactive::Include)
        ->SetAngles({YawOf(destination.sight - player.Position()), 0});
  }
  session.Wait(kSettlingSeconds);
}

void StageCar(Session& session, Words& words) {
  const int number = words.TakeWhole();
  // The number indexes the list of cars, so it runs from 0 to kCarCount - 1.
  if (number < 0 || number >= kCarCount) throw Failure("there is no car {}", number);
  Level().PlayerGetInTheCar(Refs().cars.at(number)->Get<VehicleController>());
  // Success is judged by the level's own state: the player must be in a car, and in this one.
  if (Level().Currentcarnumber != number || !Level().isPlayerInCar) {
    throw Failure("the player could not get into car {}", number);
  }
  session.Wait(kSettlingSeconds);
}

/// The nearest of those with that name who still stands.
const Mortal* NearestStanding(const std::string& name) {
  // The search starts with this as the least distance, so anyone beyond 60 m is passed over as if
  // he were not there.
  constexpr float kFarthest = 60;
  const Mortal* nearest = nullptr;
  float least = kFarthest;
  for (const Object* root : World::Get().Roots()) {
    for (const Mortal* person : root->AllInChildren<Mortal>()) {
      const float distance = DistanceBetween(person->Owner(), PlayerObject());
      if (person->isDie || person->Owner().Name() != name || distance > least) continue;
      nearest = person;
      least = distance;
    }
  }
  return nearest;
}

// Closes in on one after the other, and strikes as soon as the held weapon reaches him.
void Subdue(Session& session, Words& words) {
  // Counted in game time, so it is 7200 frames however fast they run.
  constexpr float kPatienceSeconds = 120;
  constexpr float kStride = 1;
  constexpr float kAimSlack = 0.5f;
  const std::string name = words.Take();
  const double deadline = session.GameSeconds() + kPatienceSeconds;
  // Whoever is there may be down already, when the line is tried again.
  FindObject(name);
  // The victim is looked up anew in each round, because people move and fall while frames pass.
  // The loop ends when nobody of that name stands within range.
  while (const Mortal* victim = NearestStanding(name)) {
    if (session.GameSeconds() > deadline) throw Failure("a '{}' still stands", name);
    const Vec3 eyes = Refs().playerCamera->Owner().Position();
    const Vec3 chest = victim->Owner().Position() + kUp;
    // Strikes from a little inside the reach: a weapon that reaches 2 m is used from 1.5 m, which
    // leaves room for a step back.
    const float reach = Refs().playerWeapon->Selected()->settings.reach - kAimSlack;
    if (glm::distance(eyes, chest) > reach ||
        Physics::Get().IsBlocked(eyes, chest, {.layers = layers::kScenery})) {
      // One metre at most, then the victim's position is read again.
      WalkTowards(session, victim->Owner().Position(), kStride);
    } else {
      LookAt(session, chest);
      Tap(session, "fIREbTN");
    }
  }
}

}  // namespace

// Commands and stagings take their words when they run. A check takes its words once, when it is
// parsed, and returns a function that can then be asked again and again.
void AddTravelWords(Vocabulary& vocabulary) {
  vocabulary.commands["walk"] = [](Session& session, Words& words) {
    WalkTo(session, Destination::Find(words.Take()).position);
  };
  vocabulary.commands["look"] = [](Session& session, Words& words) {
    LookAt(session, Destination::Find(words.Take()).sight);
  };
  vocabulary.commands["use"] = [](Session& session, Words& words) {
    Use(session, FindObject(words.Take()));
  };
  vocabulary.commands["drive"] = [](Session& session, Words& words) {
    DriveTo(session, Destination::Find(words.Take()));
  };
  vocabulary.commands["subdue"] = Subdue;
  vocabulary.stagings["at"] = StageAt;
  vocabulary.stagings["car"] = StageCar;
  // look CAR = NUMBER, by what the car's paintwork shows
  vocabulary.checks["look"] = [](Words& words) -> Check {
    const int number = words.TakeWhole();
    if (words.Take() != "=") throw Failure("expected '='");
    return [number, look = words.TakeWhole()] {
      const carData& car = Refs().garageMaanager->cars.at(number);
      // A car with a colour is compared by its material's colour, any other by its texture, so the
      // same number picks from a different list.
      return car.isColord ? car.material->color == car.colors.at(look)
                          : car.material->texture == car.paintItems.at(look).texture;
    };
  };
  vocabulary.checks["stands"] = [](Words& words) -> Check {
    // Follows the same rule as subdue: someone dead or more than 60 m away does not stand.
    return [name = words.Take()] { return NearestStanding(name) != nullptr; };
  };
  // near X METRES
  vocabulary.checks["near"] = [](Words& words) -> Check {
    return [name = words.Take(), reach = words.TakeNumber()] {
      // The destination is found again at each call, so something that moves is measured where it
      // is now.
      return glm::distance(PlayerObject().Position(), Destination::Find(name).position) <= reach;
    };
  };
}

}  // namespace morvane::playtest
