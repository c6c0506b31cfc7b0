/*
 * Fills the houses with the people listed in data/city/residents.json. AddResidents walks through
 * the places and their entries, makes a short-lived Household for each entry and picks one of four
 * builders by the entry's "is" value. The builders share a first step, AddOwner, which creates the
 * figure and stands it at its mark; behaviour, body, voice, animation and sensors are then hung on
 * that figure. Marks are names in the data that are looked up as spots of the house, and goals are
 * triggers placed on such marks for people to walk to.
 */
#include "scenes/city/residents.h"

#include "core/tags.h"
#include "opponents/charactor.h"
#include "opponents/enemy_ai.h"
#include "opponents/pedestrians.h"
#include "opponents/resident_sensors.h"
#include "platform/audio/audio_source.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/graphics.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "scenes/city/characters.h"
#include "scenes/city/city.h"
#include "scenes/models/catalogue.h"

namespace morvane {
namespace {

// A thief who keeps behind a resident's back and two paces away is not noticed.
constexpr ViewCone kEyes{.viewRadius = 5.5f, .viewAngle = 100, .eyeHeight = 1.3f};
// Box sizes are full widths, so at rest a resident hears 1.1 to each side, whereas kEarsAlert is a
// radius.
constexpr BoxForm kEarsAtRest{.size = {2.2f, 1.6f, 2.2f}, .center = {0, 1, 0}};
constexpr float kEarsAlert = 6;
// The sphere sits 0.4 in front of the body, so it reaches 1.15 ahead but only 0.35 behind.
constexpr SphereForm kReach{.radius = 0.75f, .center = {0, 1, 0.4f}};
constexpr BoxForm kGrannysEars{.size = {4, 1.6f, 4}, .center = {0, 1, 0}};

/// Builds one entry of the table into its house.
class Household {
 public:
  Household(const City& city, const Building& house, DataNode entry)
      : city_(city), people_(*city.people), house_(house), entry_(std::move(entry)) {}

  void AddResident() {
    // A key that is read further down, or in a helper such as Seat or GiveStick, has to be in this
    // list. Each builder has its own list, since the kinds use different keys.
    entry_.AllowOnly(
        {"is", "look", "at", "pose", "seat", "stick", "hides", "phone", "calls", "voice"});
    const Figure figure = AddOwner();
    auto& resident = figure.root.Add<EnemyAi>();
    resident.cheractorType =
        entry_["is"].OneOf<CheractorType>({{"StickMan", CheractorType::StickMan},
                                           {"HandMan", CheractorType::HandMan},
                                           {"Coward", CheractorType::Coward},
                                           {"CowardWash", CheractorType::CowardWash},
                                           {"CowardHide", CheractorType::CowardHide}});
    resident.canCallPolice = entry_.Or("calls", false);
    resident.walkingSpeed = People::kWalkSpeed;
    resident.runingSpeed = People::kRunSpeed;
    AddBody(resident);
    AddWalkingAgent(figure.root, resident.walkingSpeed);
    AddVoice(figure.root, entry_.Or<std::string>("voice", "shout"));
    Animate(figure.model);
    AddSenses(figure.root);
    // Seat moves the figure back from the mark, so it relies on the pose that AddOwner has already
    // set.
    Seat(resident);

    if (entry_.Has("hides")) resident.scaryPosition = AddGoal(Mark("hides"), "ScaryPos");
    // The type decides which further keys the entry needs: a StickMan must name a "stick" mark and
    // a Coward a "phone" mark. The other types get neither prop.
    if (resident.cheractorType == CheractorType::StickMan) GiveStick(figure, resident);
    if (resident.cheractorType == CheractorType::Coward) GivePhoneAndGlass(figure, resident);
  }

  void AddGranny() {
    // What her shuffle covers in a second.
    constexpr float kShuffleSpeed = 0.8f;
    constexpr float kCaneReach = 0.7f;
    entry_.AllowOnly({"is", "look", "at", "phone", "wanders", "light"});
    const Figure figure = AddOwner();
    Object& root = figure.root;
    auto& granny = root.Add<Grany>();
    granny.walkingSpeed = kShuffleSpeed;
    granny.ChaseingSpeed = 2.2f;
    // This is the ground that the shuffle clip covers in a second. It equals her walking speed, so
    // her feet match the floor at that pace.
    granny.animationOffsetSpeed = kShuffleSpeed;
    granny.stick = people_.Give(figure.parts.rightGrip, "cane");
    granny.mobilePhone = LayPhone();
    for (const DataNode& name : entry_["wanders"].Items()) {
      granny.wanderPoints.push_back(
          AddGoal(*house_.Spot(name.As<std::string>()).object, "WavePoint"));
    }

    AddBody(granny);
    AddWalkingAgent(root, granny.walkingSpeed);
    root.Add<CapsuleCollider>(kCaneReach, 1.6f, kUp).SetTrigger(true);
    root.Add<FieldOfView>(kEyes);
    AudioSource& muttering = AddVoice(root, "mutter", 12);
    muttering.loop = true;
    // The muttering loops at zero volume, so it is not heard until something raises the volume.
    muttering.volume = 0;
    // The shout sits on the model and the muttering on the root, which keeps one voice to an
    // object.
    AddVoice(figure.model, "shout").pitch = 1.7f;
    MakeSensor(figure.model, kGrannysEars).Owner().Add<PlayerDetection>();

    AnimatorGraph graph = people_.ActivityGraph("stoop", {{.state = "Surprised",
                                                           .clip = "startle",
                                                           .parameter = "isSurprised",
                                                           .playsThrough = true,
                                                           .speed = 0.55f},
                                                          {"Attack", "swing", "isAttack"},
                                                          {"Terified", "cower", "isTarifying"},
                                                          {"Walk", "shuffle", "isWalk"}});
    people_.Animate(figure.model, WithDeaths(people_, std::move(graph), "Die"));
    AddHomelight();
  }

  void AddSleeper() {
    // Tall, to stand out of a bed whose collider is as high as its headboard.
    constexpr Vec3 kLying{0.6f, 1.1f, 1.7f};
    constexpr float kSnoreCarries = 9;
    entry_.AllowOnly({"is", "look", "at"});
    const Figure figure = AddOwner();
    people_.Animate(figure.model, "sleep");
    // The centre is half the height up, so the box stands on the figure's origin and rises to 1.1.
    figure.root.Add<BoxCollider>(kLying, kUp * kLying.y / 2.0f);
    figure.root.Add<Sleeping>();
    AudioSource& snore = AddVoice(figure.root, "snore", kSnoreCarries);
    snore.loop = true;
    snore.playOnEnable = true;
    // It does not carry through the floor.
    const BoxForm storey{.size = {2 * kSnoreCarries, 1.4f, 2 * kSnoreCarries},
                         .center = kUp / 2.0f};
    MakeSensor(figure.root.AddChild("earshot"), storey)
        .Owner()
        .Add<PlayerDetectorForGirlSound>(snore);
  }

  void AddCarOwner() {
    entry_.AllowOnly({"is", "look", "at", "pose"});
    const Figure figure = AddOwner();
    people_.Animate(figure.model, entry_["pose"].As<std::string>());
    figure.root.Add<SportsCarowner>();
  }

 private:
  // The key leads to a mark's name and the name to a spot: an entry with "at": "sofa" gives the
  // object of the house's spot "sofa".
  Object& Mark(std::string_view key) const {
    return *house_.Spot(entry_[key].As<std::string>()).object;
  }

  Figure AddOwner() const {
    const Figure figure = AddFigure(city_, *house_.root, entry_["is"].As<std::string>(),
                                    entry_["look"].As<std::string>());
    figure.root.SetTag(tags::kNpc);
    figure.root.SetPose(Mark("at").Position(), Mark("at").Rotation());
    return figure;
  }

  /// A trigger that tells a person that he has got to its parent.
  static Object& AddGoal(Object& parent, std::string_view tag) {
    constexpr float kRadius = 0.35f;
    Object& goal = parent.AddChild(std::string(tag));
    goal.SetTag(tag);
    // Rays pass through the goal, so it does not get in the way of aiming at things behind it.
    goal.SetLayer(layers::kIgnoreRaycast);
    goal.Add<CapsuleCollider>(kRadius, 1.6f, kUp).SetTrigger(true);
    return goal;
  }

  void Animate(Object& model) const {
    const std::vector<Activity> reactions{
        {.state = "Surprised", .clip = "startle", .parameter = "Surprise_"},
        {"PickUp", "pickUp", "PickUp"},
        {"Runing", "run", "Runing"},
        {"Walking", "walk", "Walking"},
        {"AttackWithStick", "swing", "AttackWithStick"},
        {"Attack", "punch", "Attack"},
        {"Talking", "phone", "Talking"},
        {"Terifing", "cower", "Terifing"}};
    // The entry's pose is the activity that the figure rests in, and the reactions are laid over
    // it.
    AnimatorGraph graph = people_.ActivityGraph(entry_["pose"].As<std::string>(), reactions);
    people_.Animate(model, WithDeaths(people_, std::move(graph), "Die"));
  }

  static void AddSenses(Object& root) {
    Object& eyes = root.AddChild("eyes");
    eyes.Add<FieldOfView>(kEyes);
    eyes.Add<PlayerInView>();

    Object& ears = root.AddChild("ears");
    auto& hearing = ears.Add<PlayerInChaseRange>();
    hearing.restingZone = MakeSensor(ears, kEarsAtRest);
    hearing.alertZone = MakeSensor(ears, Within(kEarsAlert));
    // Both zones sit on the same object, and the hearing component holds both so that it can swap
    // them. Starting with the wide one off keeps a calm resident from noticing someone 6 away.
    hearing.alertZone->SetEnabled(false);
    MakeSensor(root.AddChild("reach"), kReach).Owner().Add<PlayerInAttackRange>();

    // This one feels doors and other people.
    Object& elbows = MakeSensor(root.AddChild("elbows"), Within(0.7f)).Owner();
    elbows.SetLayer(layers::kPeople);
    elbows.Add<Triggers>();
    elbows.Add<NpcDetector>();
  }

  void Seat(EnemyAi& resident) const {
    Object& root = resident.Owner();
    // The standing place must be stored before the root is moved. With "seat" at 0.5 and the
    // figure facing +z at z = 3, he stands at 3 and sits at 2.5. Without "seat" the two are equal.
    resident.Stand_Position = root.LocalPosition();
    root.SetPosition(root.Position() - root.Forward() * entry_.Or("seat", 0.0f));
    resident.idel_Position = root.LocalPosition();
    resident.idel_Rotation = root.LocalEuler();
    // The goal stays at the mark, in front of the seat, so he walks to where he can stand.
    resident.idelPosition = AddGoal(Mark("at"), "IdelPos");
  }

  void GiveStick(const Figure& figure, EnemyAi& resident) const {
    // There are two sticks, one hidden in the hand and one lying at the mark. Picking up is a
    // matter of showing the first and hiding the second, with no object passed from one parent to
    // another.
    resident.WeaponInHands = people_.Give(figure.parts.rightGrip, "stick");
    resident.WeaponInHands->SetActive(false);
    resident.isPlaySoundOnWeapon = true;
    AddVoice(figure.model, "swing");

    Object& place = Mark("stick").AddChild("WeaponAtGround");
    Object& stick = people_.Give(place, "stick");
    stick.SetLocalPosition({0, 0.04f, -0.3f});
    stick.SetLocalEuler({90, 0, 0});
    resident.WeaponAtGround = place;
    // The goal is a child of the stick's place, so hiding WeaponAtGround takes the goal away too.
    resident.weaponPosition = AddGoal(place, "StickPos");
  }

  Object& LayPhone() const {
    Object& phone = people_.Give(Mark("phone"), "phone");
    phone.SetLocalPosition(kUp * -0.028f);
    phone.SetLocalEuler({0, 0, -90});
    return phone;
  }

  void GivePhoneAndGlass(const Figure& figure, EnemyAi& resident) const {
    constexpr Vec3 kCup{0.08f};
    resident.phoneTex = LayPhone();
    // As with the stick, the phone exists twice: this one waits hidden in the hand while the other
    // lies at the mark.
    resident.phone = people_.Give(figure.parts.rightGrip, "phone");
    resident.phone->SetActive(false);

    Object& glass = figure.parts.leftGrip.AddChild("glass");
    glass.SetLayer(layers::kIgnoreRaycast);
    glass.Add<MeshRenderer>(Catalogue().Model("Coffee cup"), 20);
    // With its collider off and its body kinematic, the glass follows the hand without falling or
    // pushing anything. Both have to change before it can drop and land.
    glass.Add<BoxCollider>(kCup, kUp * kCup.y / 2.0f).SetEnabled(false);
    glass.Add<Rigidbody>(Motion::Kinematic, 0.2f);
    AddVoice(glass, "glass").volume = 0.4f;
    glass.Add<Glass>();
    resident.glass = glass;
  }

  void AddHomelight() const {
    Object& light = Mark("light").AddChild("Homelight");
    auto& glow = light.Add<SpriteRenderer>(Graphics::Get().SoftDot(), Vec2(1.4f));
    glow.color = Rgb(0xFFE2A0, 0.8f);
    glow.facesCamera = true;
    light.SetActive(false);
    // The reference holds a single light, so a second granny in the data would replace the first
    // one's.
    city_.refs.Homelight = light;
  }

  const City& city_;
  People& people_;
  const Building& house_;
  DataNode entry_;
};

}  // namespace

void AddResidents(const City& city) {
  for (const auto& [placeId, entries] : DataNode::Load("city/residents.json").Members()) {
    const Building& house = city.buildings.at(city.places.Get(placeId).id);
    for (const DataNode& entry : entries.Items()) {
      Household household(city, house, entry);
      const auto kind = entry["is"].As<std::string>();
      if (kind == "granny") {
        household.AddGranny();
      } else if (kind == "sleeper") {
        household.AddSleeper();
      } else if (kind == "car owner") {
        household.AddCarOwner();
      } else {
        // Any other value lands here and must be one of the names in AddResident's table of types.
        household.AddResident();
      }
    }
  }
}

}  // namespace morvane
