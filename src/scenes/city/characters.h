#pragma once

// What the people who act in the city are made of.

#include <string>
#include <string_view>
#include <vector>

#include "platform/physics/collider.h"
#include "platform/scene/object.h"
#include "scenes/models/people.h"

namespace morvane {

class AudioSource;
class Gunman;
class Gurd;
class Mortal;
class NavAgent;
struct City;

/// The blood, the sparks, the cries and the dropped cash that all people share.
void AddCharacterEffects(const City& city);

/// A person with no behaviour yet. His root stands on the ground and has a kinematic body.
struct Figure {
  Object& root;
  /// Child 0, dressed, and ready for an animator.
  Object& model;
  PersonModel parts;
};

Figure AddFigure(const City& city, Object& parent, std::string name, std::string_view look);
NavAgent& AddWalkingAgent(Object& root, float speed);
/// Gives him his colliders, standing and lying.
void AddBody(Mortal& person);
/// Adds the states that Mortal::FallDead asks for.
AnimatorGraph WithDeaths(People& people, AnimatorGraph graph, std::string_view deaths = "death");

/// Makes an object a trigger that feels only the player and his cars, and tells only itself.
Collider& MakeSensor(Object& object, Form form);
/// A sphere round someone's chest.
SphereForm Within(float radius);
/// A sound that comes from that object, and carries that far.
AudioSource& AddVoice(Object& object, std::string_view sound, float reach = 30);
/// An object whose children are these points.
Object& AddRoute(Object& parent, std::string name, const std::vector<Vec3>& points);

/// Fits out the Gunman on a figure's root: body, agent, pistols, sounds, and an animator with the
/// state "Attack_1". The sound on the root is his shout, that on the pistol in hand its reloading.
void ArmGunman(const City& city, const Figure& figure, Gunman& gunman);
/// An armed guard, who starts at the first point of his round. The points are in the world.
Gurd& AddArmedGuard(const City& city, Object& parent, const std::vector<Vec3>& round);

}  // namespace morvane
