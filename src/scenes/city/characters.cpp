/*
 * Assembles people in layers, and the effects they share. AddFigure makes the root, its body and
 * the dressed model; ArmGunman adds colliders, agent, pistols, voices and animator to a Gunman
 * already on that root; AddArmedGuard does both and gives the guard a round to walk. What a person
 * needs for himself hangs from his own figure, while AddCharacterEffects puts single copies on the
 * city's hub and records them in refs.
 */
#include "scenes/city/characters.h"

#include <fmt/core.h>

#include "core/layers.h"
#include "core/tags.h"
#include "opponents/gurd.h"
#include "opponents/pick_money.h"
#include "platform/audio/audio_source.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "scenes/city/city.h"
#include "scenes/models/catalogue.h"

namespace morvane {
namespace {

// With a rate of 0, all particles come at once and none follow. They shrink to a third: a size of
// 0.09 ends at 0.03.
ParticleSettings Burst(int count, float speed, float size, Color color) {
  return {.rate = 0,
          .burst = count,
          .startLifetime = 0.5f,
          .spread = 150,
          .speed = speed,
          .acceleration = {0, -6, 0},
          .variety = 0.6f,
          .startSize = size,
          .endSize = size / 3,
          .startColor = color,
          .endColor = color};
}

/// It plays whenever its object is shown, and starts hidden.
Object& AddEffect(Object& parent, std::string name, const ParticleSettings& settings) {
  Object& effect = parent.AddChild(std::move(name));
  effect.SetActive(false);
  effect.Add<ParticleSystem>(settings);
  return effect;
}

Template CashDrop() {
  constexpr float kSpin = 120;
  // The mesh is fetched once, when the template is made, and each drop then reuses the captured
  // one.
  return Template("MoneyForDrop", [mesh = Catalogue().Model("Cash")](Object& root) {
    Object& cash = root.AddChild("droppedCash");
    cash.SetTag(kUsableTag);
    cash.Add<MeshRenderer>(mesh);
    // It rests on the box's floor, and so hovers where it is seen beside the body.
    cash.Add<BoxCollider>(Vec3(0.4f, 0.6f, 0.4f), kUp * -0.1f);
    // The box is 0.6 high and centred 0.1 below the cash, so its floor lies 0.4 beneath it. Were
    // the body free to tip over, that distance would change.
    cash.Add<Rigidbody>().SetRotationFrozen(true);
    cash.Add<PickMoney>().rotationSpeed = kSpin;
  });
}

// He carries two pistols, one in the hand and one in the holster. At first the one in the hand is
// hidden and the holstered one shows.
void AddPistols(const City& city, const Figure& figure, Gunman& gunman) {
  constexpr Vec3 kMuzzle{0, 0.07f, 0.22f};
  constexpr Vec3 kHolster{0.2f, -0.06f, -0.04f};
  Object& drawn = city.people->Give(figure.parts.rightGrip, "pistol");
  drawn.SetActive(false);
  AddVoice(drawn, "unlock");
  gunman.pistalInHand = drawn;

  // Hung from the spine's parent, so that turning the spine leaves the holster where it is.
  Object& holstered = city.people->Give(*figure.parts.spine.Parent(), "pistol");
  holstered.SetLocalPosition(kHolster);
  holstered.SetLocalEuler({90, 0, 0});
  gunman.pistalInPocket = holstered;

  gunman.bulletPoint = drawn.AddChild("bulletPoint");
  gunman.bulletPoint->SetLocalPosition(kMuzzle);
  gunman.Muzellflash =
      AddEffect(*gunman.bulletPoint, "Muzellflash", Burst(7, 1.2f, 0.26f, Rgb(0xFFD860)));
  // The sparks hang from the root, unlike the muzzle flash, which moves with the drawn pistol.
  gunman.Spark = AddEffect(figure.root, "Spark", Burst(12, 4, 0.08f, Rgb(0xFFE9A0)));
  gunman.hitSound = AddVoice(*gunman.Spark, "clang");
}

}  // namespace

void AddCharacterEffects(const City& city) {
  ReferanceManager& refs = city.refs;
  refs.Blood = AddEffect(city.hub, "Blood", Burst(18, 1.8f, 0.09f, Rgb(0xB3141E)));
  refs.Blood->Add<BloodReactivator>();
  refs.PrticleFire = AddEffect(city.hub, "PrticleFire", Burst(40, 2.6f, 0.07f, Rgb(0x8CE6FF)));
  refs.DeathSound = AddVoice(city.hub.AddChild("DeathSound"), "cry_man");
  refs.DeathGirlSound = AddVoice(city.hub.AddChild("DeathGirlSound"), "cry_woman");
  refs.hySound = AddVoice(city.hub.AddChild("hySound"), "shout");
  refs.punch1 = city.AddSound("punch1", "punch");
  refs.punch2 = city.AddSound("punch2", "punch");
  // Both punches play the same recording, and the lower pitch tells them apart.
  refs.punch2->pitch = 0.85f;
  refs.MoneyForDrop = CashDrop();
}

Figure AddFigure(const City& city, Object& parent, std::string name, std::string_view look) {
  constexpr float kMass = 10;
  // Whatever shoves him, he soon stops.
  constexpr float kDrag = 3;
  Object& root = parent.AddChild(std::move(name));
  root.SetLayer(layers::kPeople);
  // While the body is kinematic, its mass and drag have no effect. They count once something makes
  // it dynamic.
  auto& body = root.Add<Rigidbody>(Motion::Kinematic, kMass);
  body.SetRotationFrozen(true);
  body.SetUsesGravity(false);
  body.SetDrag(kDrag);
  // Has to be the root's first child, since others rely on finding the model as child 0.
  Object& model = root.AddChild("model");
  return {.root = root, .model = model, .parts = city.people->Dress(model, look)};
}

NavAgent& AddWalkingAgent(Object& root, float speed) {
  auto& agent = root.Add<NavAgent>();
  agent.speed = speed;
  agent.acceleration = 20;
  agent.angularSpeed = 540;
  return agent;
}

void AddBody(Mortal& person) {
  // Standing, he is clear of kerbs and steps; lying, he is low enough to walk and drive over.
  constexpr CapsuleForm kStanding{.radius = 0.3f, .height = 1.5f, .center = {0, 1, 0}};
  constexpr Vec3 kLying{0.5f, 0.2f, 0.5f};
  Object& root = person.Owner();
  // The capsule reaches from 0.25 to 1.75 above the ground, and the box for lying from 0 to 0.2.
  person.capsule = root.Add<CapsuleCollider>(kStanding.radius, kStanding.height, kStanding.center);
  person.bodyCol = root.Add<BoxCollider>(kLying, kUp * kLying.y / 2.0f);
  // While he stands, the capsule alone is in force.
  person.bodyCol->SetEnabled(false);
}

AnimatorGraph WithDeaths(People& people, AnimatorGraph graph, std::string_view deaths) {
  // One name serves as state, trigger and condition. Each transition goes to the front of the
  // list, so the deaths are met before the graph's own transitions, the last one added first.
  const auto add = [&](const std::string& trigger, std::string_view clip) {
    graph.states.push_back({.name = trigger, .clip = people.GetClip(clip), .isFinal = true});
    graph.transitions.insert(graph.transitions.begin(), {.to = trigger, .when = {If(trigger)}});
  };
  int number = 0;
  for (const char* clip : {"fallBack", "fallForward", "spinAndFall"}) {
    // Numbers start at 1, so the default prefix gives death1, death2 and death3. The stun gun's
    // state keeps its name whatever the prefix.
    add(fmt::format("{}{}", deaths, ++number), clip);
  }
  add("deathStunGun", "stunned");
  return graph;
}

Collider& MakeSensor(Object& object, Form form) {
  object.SetLayer(layers::kPlayerDetection);
  // A body of its own keeps the trigger from counting as part of a parent's body, which would then
  // get the contacts.
  if (!object.Find<Rigidbody>()) object.Add<Rigidbody>(Motion::Kinematic);
  // The box is a mere starting shape; SetForm replaces it with the form asked for, such as a
  // sphere.
  Collider& trigger = object.Add<BoxCollider>();
  trigger.SetForm(std::move(form));
  trigger.SetTrigger(true);
  return trigger;
}

SphereForm Within(float radius) {
  return {.radius = radius, .center = kUp};
}

AudioSource& AddVoice(Object& object, std::string_view sound, float reach) {
  auto& voice = object.Add<AudioSource>(LoadSound(sound));
  // The default reach of 30 gives a near distance of 5, and a gunshot's 90 gives 15.
  voice.earshot = Earshot{.near = reach / 6, .far = reach};
  return voice;
}

Object& AddRoute(Object& parent, std::string name, const std::vector<Vec3>& points) {
  Object& route = parent.AddChild(std::move(name));
  for (const Vec3& point : points) {
    // The count is taken before the child is added, so names run from "point 0". Positions are in
    // the world, wherever the parent stands.
    route.AddChild(fmt::format("point {}", route.ChildCount())).SetPosition(point);
  }
  return route;
}

void ArmGunman(const City& city, const Figure& figure, Gunman& gunman) {
  constexpr float kArmsLength = 0.8f;
  constexpr float kShotCarries = 90;
  People& people = *city.people;
  AddBody(gunman);
  AddWalkingAgent(figure.root, People::kWalkSpeed);
  AddVoice(figure.root, "shout");
  AddPistols(city, figure, gunman);
  gunman.spine = figure.parts.spine;
  // On a child of its own, because the root's source is already taken by the shout.
  gunman.PistalSound = AddVoice(figure.root.AddChild("PistalSound"), "gunshot", kShotCarries);
  gunman.Deathsound = AddVoice(figure.root.AddChild("Deathsound"), "cry_man");

  const std::vector<Activity> duties{{"Loading", "reload", "isLoading"},
                                     {"Attack_1", "shoot", "isAttack", "drawPistol"},
                                     {"Walk", "walk", "isWalk"}};
  people.Animate(figure.model, WithDeaths(people, people.ActivityGraph("handsOnHips", duties)));
  // The sensor goes on the model because MakeSensor changes the layer, and the root has to stay on
  // the people's layer.
  MakeSensor(figure.model, Within(kArmsLength));
  figure.model.Add<GurdAnimationEvents>();
}

// The round needs at least one point, as its first and last are read unchecked.
Gurd& AddArmedGuard(const City& city, Object& parent, const std::vector<Vec3>& round) {
  constexpr float kFeelsWithin = 1.2f;
  constexpr float kRestSeconds = 3;
  const Figure figure = AddFigure(city, parent, "guard", "guard");
  figure.root.SetPosition(round.front());
  figure.root.SetTag(tags::kNpc);
  figure.root.Add<SphereCollider>(kFeelsWithin, kUp).SetTrigger(true);
  figure.root.Add<FieldOfView>(ViewCone{.viewRadius = 14, .viewAngle = 100});
  auto& guard = figure.root.Add<Gurd>();
  ArmGunman(city, figure, guard);

  float longestLeg = 0;
  // Starting from the last point makes the first leg measured the one that closes the round.
  Vec3 last = round.back();
  for (Object* point : AddRoute(parent, "guardRound", round).Children()) {
    guard.WonderPoints.push_back(point);
    longestLeg = std::max(longestLeg, glm::distance(last, point->Position()));
    last = point->Position();
  }
  // One interval serves every leg, so it is set by the longest. If he walked at 1.5, a longest leg
  // of 12 would give 8 + 3 = 11 seconds, and shorter legs a longer rest. Distances are straight
  // lines, so a detour eats into the rest.
  guard.timeBtTowPoints = longestLeg / People::kWalkSpeed + kRestSeconds;
  return guard;
}

}  // namespace morvane
