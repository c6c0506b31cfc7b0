/*
 * Builds the robbery of the bank and, apart from it, a sensor with a sparkling mark in the
 * underpass. BankBuilder puts its objects under the root "bankSecurity", which has the pose of the
 * bank's building, so that positions from the security layout and the bounds of the rooms share
 * one frame. Its methods make the objects and hand them to three components that hold the shared
 * state: robbery_, gate_ and wires_. AddEntrances must have run before, because the builder looks
 * up the bank's PlayerDetectionHouseToggle and the Door on its leaves.
 */
#include <algorithm>

#include "core/effects/highlights.h"
#include "core/house_triggers.h"
#include "core/layers.h"
#include "loot/door.h"
#include "opponents/heist/alarm_sources.h"
#include "opponents/heist/bank_guards.h"
#include "opponents/heist/bank_locks.h"
#include "opponents/heist/bank_robbery.h"
#include "opponents/heist/cameras.h"
#include "opponents/heist/power_box.h"
#include "opponents/pick_money.h"
#include "platform/audio/audio_source.h"
#include "platform/navigation/nav_agent.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/room.h"
#include "scenes/city/characters.h"
#include "scenes/city/city.h"
#include "scenes/city/heist/heists.h"
#include "scenes/city/heist/security_kit.h"
#include "scenes/models/door_lock.h"
#include "scenes/screens/kit.h"

namespace morvane {
namespace {

/// The stun gun reaches farther, so that one who keeps his distance strikes first.
constexpr float kGuardRange = 7;
constexpr float kPickUpSpin = 90;
constexpr int kUnlockDoorHint = 79;

BoxForm ReadBox(const DataNode& entry) {
  return {entry["size"].As<Vec3>(), entry["centre"].As<Vec3>()};
}

// The mesh pointer is captured by value, so the template still works after this call. The
// enlargement sits on the child "bankKey", which leaves the root and the sparkle beside it at
// their own size.
Template DoorKey(MeshPtr model) {
  constexpr float kLargerThanLife = 6;
  return Template("droppedKey", [model](Object& root) {
    Object& key = root.AddChild("bankKey");
    key.SetLocalScale(Vec3(kLargerThanLife));
    key.Add<MeshRenderer>(model);
    key.Add<AnimateOutline>();
    MakeUsableBox(key, Vec3(0.18f));
    auto& pickUp = key.Add<PickMoney>();
    pickUp.isJustRotate = pickUp.isKey = true;
    pickUp.rotationSpeed = kPickUpSpin;
    AddSparkle(root, "sparkle", 1.2f);
  });
}

/// Wires the bank. What belongs to the robbery goes under a root of its own, in the plan's frame.
class BankBuilder {
 public:
  // Later members are made from earlier ones: robbery_ needs root_, gate_ needs bank_, and wires_
  // needs both kit_ and bank_. The toggle that gate_ looks for comes from AddSurroundings, so the
  // bank's place must have a house number as well as a police number.
  BankBuilder(const City& city, SecurityKit& kit)
      : city_(city),
        kit_(kit),
        bank_(city.buildings.at("bank")),
        layout_(kit.layout["bank"]),
        root_(World::Get().Create("bankSecurity")),
        robbery_(root_.Add<BnakSequrityStatus>()),
        gate_(bank_.root->FindInChildren<PlayerDetectionHouseToggle>()
                  ->Owner()
                  .Add<CheckForBankbanned>()),
        wires_(kit.AddPowerBox(*bank_.Spot("power box").object, "electric_b", true)) {
    // Posed before anything is added, since AddGunman turns layout points into world positions
    // through root_.
    root_.SetPose(bank_.root->Position(), bank_.root->Rotation());
    wires_.Instruction = kUnlockDoorHint;
    robbery_.wireFromSecurity = wires_.Owner();
  }

  // AddZones has to stay at the end: it moves root_ to the detection layer, and cameras, locks or
  // guards created after that would inherit it.
  void Build() {
    AddCameras();
    AddDoorLock();
    AddManagersCard();
    AddLobbyLock();
    AddVaultLock();
    WatchLockers();
    AddGuards();
    AddClerk();
    AddCordon();
    AddZones();
  }

 private:
  void AddCameras() {
    // Outer cameras go to the robbery and inner ones to the power box, while the gate gets both
    // kinds. BankCameras sits on a camera's first child, so AddCamera must provide one.
    const auto add = [this](const DataNode& entries, std::vector<Handle<Object>>& list) {
      for (const DataNode& entry : entries.Items()) {
        Object& camera = kit_.AddCamera(root_, entry);
        camera.Child(0).Add<BankCameras>();
        list.push_back(camera);
        gate_.cameras.push_back(camera);
      }
    };
    add(layout_["outerCameras"], robbery_.Cameras);
    add(layout_["innerCameras"], wires_.cameras);
  }

  // What differs between the locks; AddLock builds the rest. The name serves twice, as the
  // object's name and as the key of its entry in the layout.
  struct LockSpec {
    std::string name;
    std::vector<std::string_view> doors;
    Vec3 target;
    Vec3 closeUp;
    std::string_view sound;
    /// What works it, and how that moves; the clip's last key is the end of the work.
    MeshPtr tool;
    // The track's target is left empty here, since AddLock fills in the tool. The offset needs at
    // least one key, because AddLock reads the last.
    ClipTrack motion;
    // Both the event in the clip and the name that listeners subscribe to, so a caller can hook
    // further actions to the end of the work.
    std::string endEvent;
  };

  // Builds a lock whose work is an animation: the clip moves the tool and raises an event at its
  // end, and the event calls `finish` on the lock. Tool and animator start switched off, so
  // nothing moves until the lock is worked.
  template <class Lock>
  Lock& AddLock(LockSpec spec, void (Lock::*finish)()) {
    Object& object = AddPlaced(root_, spec.name, layout_[spec.name]);
    Object& tool = object.AddChild("tool");
    tool.Add<MeshRenderer>(spec.tool);
    tool.SetActive(false);
    // The gate collects the boxes of the three locks in one list, to which AddZones adds the
    // approach to the bank.
    gate_.offCollders.push_back(MakeUsableBox(object, spec.target));
    AddVoice(object, spec.sound).loop = true;

    auto& lock = object.Add<Lock>();
    lock.cam = AddCloseUpCamera(object, spec.closeUp);
    for (const std::string_view name : spec.doors) {
      Object& door = *bank_.Leaf(name).object;
      // Without the usable tag the doors don't answer to the player directly; the lock holds them
      // in doorsToOpen instead. WireLeaves has already put a Door on them.
      door.SetTag(kUntagged);
      lock.doorsToOpen.push_back(door.Get<Door>());
    }

    // The offset alone sets the length: 3 seconds for the front door, 2.5 for the lobby and 6 for
    // the vault. Keys of the turn must not lie beyond it, or they would come after the end event.
    const float seconds = spec.motion.offset.keys.back().time;
    spec.motion.target = tool.Name();
    auto& animator = object.Add<Animator>(MakeClip(
        {.seconds = seconds, .tracks = {spec.motion}, .events = {{seconds, spec.endEvent}}}));
    animator.SetEnabled(false);
    animator.On(spec.endEvent).Add(lock, Call(lock, finish));
    return lock;
  }

  void AddDoorLock() {
    constexpr int kAlarmSeconds = 60;
    constexpr Vec3 kInLock{0, 0, 0.04f};
    // The key is in the lock at 1.3 seconds, turns by 180 between 1.5 and 2.6, and rests until 3,
    // when the event is raised.
    auto& lock = AddLock({.name = "doorLock",
                          .doors = {"front door left", "front door right"},
                          .target = {2.2f, 2, 0.3f},
                          .closeUp = {0.25f, 0.15f, 0.65f},
                          .sound = "lock_pick",
                          .tool = kit_.Model("doorKey"),
                          .motion = {.offset = {{{0, {0, -0.15f, 0.35f}},
                                                 {0.8f, {0, 0, 0.12f}},
                                                 {1.3f, kInLock},
                                                 {3, kInLock}}},
                                     .turn = {{{1.5f, {}}, {2.6f, {0, 0, 180}}}}},
                          .endEvent = "SwitchMainCamera"},
                         &OpenBanklock::SwitchMainCamera);
    Object& object = lock.Owner();
    // A second listener on the event that ends the work, so the padlock vanishes at the moment the
    // lock is done.
    object.Get<Animator>().On("SwitchMainCamera").Add(Hide(kit_.AddPart(object, "padlock")));
    auto& alarm = object.Add<PoliceCallForSupperMarkeet>();
    alarm.isBank = true;
    alarm.time = kAlarmSeconds;
    wires_.Glasses.push_back(object);
    // AddLock has filled doorsToOpen by now, so the gate gets the same two front doors as the
    // lock.
    for (const Handle<Door> door : lock.doorsToOpen) gate_.mainDoors.push_back(door->Owner());
  }

  void AddManagersCard() {
    constexpr float kLargerThanLife = 1.6f;
    constexpr Vec3 kInDrawer{0.35f, 0.1f, -0.2f};
    constexpr float kTargetRadius = 0.12f;
    constexpr Vec3 kInLeftHand{-0.2f, -0.235f, 0.5f};
    const BuildingLeaf& drawer = bank_.Leaf("manager drawers drawer 1");
    // A child of the drawer, so the card slides along with it.
    Object& holder = drawer.object->AddChild("cardHolder");
    holder.SetLocalPosition(kInDrawer);
    holder.SetLocalScale(Vec3(kLargerThanLife));
    holder.Add<AnimateOutline>();
    Object& card = holder.AddChild("managerCard");
    card.SetTag(kUsableTag);
    card.Add<SphereCollider>(kTargetRadius).SetTrigger(true);
    // The collider starts disabled, so the card is no target until other code enables it.
    card.Get<SphereCollider>().SetEnabled(false);
    Object& model = card.AddChild("model");
    model.SetLocalEuler({90, 0, 0});
    model.Add<MeshRenderer>(kit_.props.Model("card"));
    auto& pickUp = card.Add<PickMoney>();
    pickUp.isJustRotate = pickUp.isManagerCard = true;

    // A separate object from the card in the drawer: it hangs hidden under the player's arms and
    // is reached through city.refs.
    Object& held = city_.refs.playerArms->AddChild("bankManagerCardInHands");
    held.SetLocalPosition(kInLeftHand);
    held.Add<MeshRenderer>(kit_.props.Model("card"));
    held.SetActive(false);
    city_.refs.bankManagerCardInHands = held;
  }

  void AddLobbyLock() {
    constexpr Vec3 kOnReader{0, -0.135f, 0.075f};
    // The card is on the reader at 0.8 seconds and stays until 2.5; the repeated key is what holds
    // it still and sets the length of the work.
    auto& lock = AddLock(
        {.name = "lobbyLock",
         .doors = {"lobby door"},
         .target = {0.5f, 0.6f, 0.2f},
         .closeUp = {0.1f, 0.04f, 0.66f},
         .sound = "keypad",
         .tool = kit_.props.Model("card"),
         .motion = {.offset = {{{0, {0, -0.4f, 0.35f}}, {0.8f, kOnReader}, {2.5f, kOnReader}}}},
         .endEvent = "SwitchMainCamera"},
        &OpenBankLockerRoom::SwitchMainCamera);
    Object& reader = kit_.AddPart(lock.Owner(), "cardReader");
    Object& bars = kit_.AddPart(AddPlaced(root_, "lobbyBars", layout_["lobbyBars"]), "lightBars",
                                Shading::Sprite);
    bars.Add<AnimateElectricity>();
    // The bars have a place of their own in the layout but belong to this lock, which gets them
    // together with the reader's red lamp.
    lock.itemsToDestory = {bars, kit_.AddPart(reader, "redLamp")};
  }

  void AddVaultLock() {
    constexpr float kDrillSeconds = 6;
    constexpr float kShakeSeconds = 0.06f;
    constexpr float kShake = 1.2f;
    ClipTrack drilling{.offset = {{{0, {0, 0, 0.12f}}, {kDrillSeconds, {0, 0, 0.02f}}}}};
    // Adds a key at steps of 0.06 seconds, turned by 1.2 and -1.2 alternately on all three axes:
    // 1.2 at 0, -1.2 at 0.06, and so on to 5.94. The clip still lasts 6 seconds, since AddLock
    // goes by the offset.
    for (int shake = 0; shake * kShakeSeconds < kDrillSeconds; ++shake) {
      drilling.turn.keys.push_back(
          {shake * kShakeSeconds, Vec3(shake % 2 == 0 ? kShake : -kShake)});
    }
    auto& lock = AddLock({.name = "vaultLock",
                          .doors = {"vault door"},
                          .target = {1.3f, 2, 0.3f},
                          .closeUp = {0.9f, 0.35f, 1.3f},
                          .sound = "spray",
                          .tool = kit_.Model("vaultBreaker"),
                          .motion = drilling,
                          .endEvent = "EndHacking"},
                         &HackVault::EndHacking);
    // The first child is the tool that AddLock made. It is inactive until the work starts, so with
    // playsOnEnable the sparks begin when the tool appears.
    Object& sparks = AddSparks(lock.Owner().Child(0));
    sparks.Get<ParticleSystem>().settings.playsOnEnable = true;
    // Made under the lock to get its position, then handed to the door so that it swings along.
    kit_.AddPart(lock.Owner(), "vaultWheel").SetParent(&lock.doorsToOpen.front()->Owner());
  }

  // Lockers are known by the name of the leaf alone, so a new one must also begin with "lockers"
  // to be watched.
  void WatchLockers() {
    for (const BuildingLeaf& leaf : bank_.leaves) {
      if (leaf.layout.name.starts_with("lockers")) leaf.object->Add<LockerOpenCaller>();
    }
  }

  // Makes an armed figure that walks a round and senses the player. The round needs at least one
  // point, because the figure starts on the first.
  template <class Kind>
  Kind& AddGunman(Object& parent, const std::string& name, std::string_view look,
                  const DataNode& round) {
    std::vector<Vec3> points = round.As<std::vector<Vec3>>();
    // Layout points are in the frame of root_ whatever the parent is, so they become world
    // positions before use.
    for (Vec3& point : points) point = root_.PointToWorld(point);
    const Figure figure = AddFigure(city_, parent, name, look);
    figure.root.SetPosition(points.front());
    auto& gunman = figure.root.Add<Kind>();
    ArmGunman(city_, figure, gunman);
    gunman.wondringPointParent = AddRoute(parent, name + "Round", points);
    // On a child of the figure, so that the sensor of radius 7 follows it along the round.
    Object& range = figure.root.AddChild("range");
    MakeSensor(range, Within(kGuardRange));
    range.Add<PlayerDetection>();
    return gunman;
  }

  void AddGuards() {
    const Template key = DoorKey(kit_.Model("doorKey"));
    for (const DataNode& round : layout_["guards"].Items()) {
      auto& guard = AddGunman<BankGurd>(root_, "bankGuard", "bankGuard", round);
      // Only the guards of this loop get the key template; the reinforcement below carries none.
      guard.key = key;
      robbery_.bankOuterGurd.push_back(guard.Owner());
    }
    Object& reinforcement =
        AddGunman<BankGurd>(root_, "reinforcement", "bankGuard", layout_["reinforcement"]).Owner();
    // Inactive, and handed to the robbery through GurdForSend so that it can be brought in later.
    reinforcement.SetActive(false);
    robbery_.GurdForSend = {reinforcement};
    for (const DataNode& round : layout_["police"].Items()) {
      AddGunman<PoliceAtBank>(root_, "bankPolice", "police", round);
    }
  }

  void AddClerk() {
    // In the button's frame, 1.3 below it and 0.65 along its z: an upright button 1.3 above the
    // floor puts the clerk's stop on the floor.
    constexpr Vec3 kBeforeButton{0, -1.3f, 0.65f};
    constexpr float kDoorReach = 1.3f;
    People& people = *city_.people;
    Object& button = kit_.AddPart(AddPlaced(root_, "alarm", layout_["alarmButton"]), "alarmButton");
    MakeUsableBox(button, Vec3(0.25f));
    button.Add<RingTheAlarm>();
    gate_.offTems.push_back(button);

    const Figure figure =
        AddFigure(city_, AddPlaced(root_, "staff", layout_["clerk"]), "clerk", "clerk");
    figure.root.SetActive(false);
    figure.root.Add<SphereCollider>(kDoorReach, kUp).SetTrigger(true);
    AddWalkingAgent(figure.root, People::kWalkSpeed);
    people.Animate(figure.model, people.ActivityGraph("give", {{"Walk", "walk", "isWalk"}}));
    auto& clerk = figure.root.Add<PressBankArarm>();
    clerk.stopPos = button.PointToWorld(kBeforeButton);
    robbery_.clerk = figure.root;

    // A second figure in the clerk's dress, cowering where the clerk is to stop and turned like
    // the button. Both figures start inactive.
    Object& hiding = root_.AddChild("gurdSitting");
    hiding.SetActive(false);
    hiding.SetPose(clerk.stopPos, button.Rotation());
    people.Dress(hiding, "clerk");
    people.Animate(hiding, "cower");
    clerk.gurdSitting = hiding;
  }

  // Both signs read the same layout entry, so OPEN and CLOSED stand in one place. At first only
  // OPEN shows, because CLOSED is put under the inactive "bannedBank".
  Object& AddDoorSign(Object& parent, std::string text) {
    constexpr float kLetterHeight = 0.42f;
    Object& sign = AddPlaced(parent, "doorSign", layout_["doorSign"]);
    kit_.AddPart(sign, "signBoard");
    AddDisplay(sign, std::move(text), {}, kLetterHeight);
    return sign;
  }

  void AddCordon() {
    constexpr int kBarriersEachSide = 3;
    constexpr float kBarrierWidth = 3.1f;
    constexpr BoxForm kCordoned{.size = {21, 4, 7}, .center = {0, 2, -2.5f}};
    gate_.offTems.push_back(AddDoorSign(root_, "OPEN"));
    Object& closed = root_.AddChild("bannedBank");
    // Inactive before it is filled, so the sign, the barriers and the police added beneath it stay
    // hidden until it is activated.
    closed.SetActive(false);
    city_.refs.bannedBank = closed;
    AddDoorSign(closed, "<color=#FF5A48>CLOSED</color>");

    Object& cordon = AddPlaced(closed, "cordon", layout_["cordon"]);
    // Counts from -3 to 3, which makes seven barriers 3.1 apart, with their centres from -9.3 to
    // 9.3 about the middle of the cordon.
    for (int barrier = -kBarriersEachSide; barrier <= kBarriersEachSide; ++barrier) {
      kit_.AddPart(cordon, "barrier").SetLocalPosition(kRight * kBarrierWidth * float(barrier));
    }
    MakeSensor(cordon, kCordoned);
    auto& action = cordon.Add<ActionOnBannedBank>();
    for (const DataNode& round : layout_["cordonPolice"].Items()) {
      action.policeMan.push_back(
          AddGunman<PoliceAtBank>(closed, "cordonPolice", "police", round).Owner());
    }
  }

  void AddZones() {
    const BoxForm area = ReadBox(layout_["grounds"]);
    Object& grounds = root_.AddChild("bankGrounds");
    // The object itself moves to the centre of the box, so the sensor needs only the size. The
    // locker zone below works the same way.
    grounds.SetLocalPosition(area.center);
    MakeSensor(grounds, BoxForm{area.size});
    grounds.Add<policeCaller>();

    // He is inside it when the robbery starts, so only coming back for more sets it off.
    const auto nameOf = [](Handle<Room> room) { return room->Owner().Name(); };
    // The bank must have a room named "vault". Its bounds can be used as they stand, because root_
    // has the building's pose.
    const Bounds vault = (*std::ranges::find(bank_.rooms, "vault", nameOf))->bounds;
    Object& lockerZone = root_.AddChild("lockerZone");
    lockerZone.SetLocalPosition(vault.Center());
    MakeSensor(lockerZone, BoxForm{vault.Size()});
    lockerZone.Add<policeCaller>().isBnakLocker = true;

    // Last, since a new child takes its parent's layer.
    const BoxForm forecourt = ReadBox(layout_["forecourt"]);
    root_.SetLayer(layers::kPlayerDetection);
    Collider& approach = root_.Add<BoxCollider>(forecourt.size, forecourt.center);
    approach.SetTrigger(true);
    gate_.offCollders.push_back(approach);
  }

  // Members are initialised in the order declared here, and the constructor builds later ones from
  // earlier ones, so the order must be kept.
  const City& city_;
  SecurityKit& kit_;
  const Building& bank_;
  const DataNode layout_;
  Object& root_;
  BnakSequrityStatus& robbery_;
  CheckForBankbanned& gate_;
  CutTheWires& wires_;
};

// The underpass is also where the story's scenes with the Don are played, so its mark keeps to
// the floor: sparkles the size of the others' rose to the eye and drifted before the camera.
Object& AddFloorSparkle(Object& hall, float radius) {
  constexpr float kRise = 0.35f;
  constexpr float kSize = 0.09f;
  Object& sparkle = AddSparkle(hall, "particle_System", radius);
  ParticleSettings& settings = sparkle.Get<ParticleSystem>().settings;
  settings.radiusStretch = {1, 0, 1};
  // Speed times lifetime is the rise, so the sparkles climb 0.35 whatever their lifetime: one of
  // 0.7 seconds gives a speed of 0.5.
  settings.speed = kRise / settings.startLifetime;
  settings.startSize = kSize;
  settings.endSize = kSize / 3;
  return sparkle;
}

void AddSafePlace(const City& city) {
  constexpr float kHeight = 6;
  constexpr float kMarkRadius = 3;
  const Place& underpass = city.places.Get("underpass");
  const Vec2 floor = underpass.lot.max - underpass.lot.min;
  Object& hall = World::Get().Create("safePlace");
  hall.SetPosition(underpass.position);
  hall.Add<BlastSafePlace>().particle_System = AddFloorSparkle(hall, kMarkRadius);
  // The lot is flat, so its y becomes the depth of the box. With a height of 6 and the centre 3
  // up, the bottom lies level with the hall's position.
  MakeSensor(hall, BoxForm{{floor.x, kHeight, floor.y}, kUp * kHeight / 2.0f});
}

}  // namespace

void AddBank(const City& city, SecurityKit& kit) {
  // The builder lives for this statement only, while the objects it made stay in the World, so a
  // listener added by it must not hold on to the builder itself.
  BankBuilder(city, kit).Build();
  AddSafePlace(city);
}

}  // namespace morvane
