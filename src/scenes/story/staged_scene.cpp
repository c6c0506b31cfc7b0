/*
 * Turns a JSON script into objects and timed keys. The constructor loads the script along with
 * those it opens with, then builds a stage, a camera and the cast; Direct goes through the steps
 * and lays shots, moves and signals on the timeline. Two things carry over from step to step in
 * written order: the current place, in whose frame coordinates are read, and each actor's last
 * pose, from which the next walk or drive starts. Cues have to be registered before Direct,
 * because their actions are copied into the timeline there.
 */
#include "scenes/story/staged_scene.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "core/layers.h"
#include "loot/door.h"
#include "platform/audio/audio_source.h"
#include "platform/log.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "scenes/models/catalogue.h"
#include "scenes/models/people.h"
#include "scenes/story/cast.h"
#include "scenes/story/cinema.h"

namespace morvane {
namespace {

constexpr float kCameraDepth = 5;
// Also the lens of a shot that names none.
constexpr float kUsualLens = 40;
// The length of a turn on the spot, and the longest that the turn at the start of a walked leg may
// take.
constexpr float kTurnSeconds = 0.35f;
constexpr float kBlendSeconds = 0.25f;

// Openers come first, however long the chain: if A opens with B and B with C, the result is C, B,
// A. So back() is the script that was asked for, and front() is the one that the scene begins
// with.
std::vector<DataNode> LoadScripts(std::string_view name) {
  const DataNode script = DataNode::Load(fmt::format("story/scenes/{}.json", name));
  script.AllowOnly({"opensWith", "place", "seconds", "cast", "looks", "steps"});
  std::vector<DataNode> scripts;
  if (script.Has("opensWith")) scripts = LoadScripts(script["opensWith"].As<std::string>());
  scripts.push_back(script);
  return scripts;
}

// Searches every script, since an actor cast by an opener may get clips from a later script. A
// clip used twice is listed once.
std::set<std::string> ClipsOf(const std::string& actor, const std::vector<DataNode>& scripts) {
  std::set<std::string> clips;
  for (const DataNode& script : scripts) {
    for (const DataNode& step : script["steps"].Items()) {
      if (step.Or<std::string>("who", "") != actor) continue;
      for (const char* key : {"play", "then"}) {
        if (step.Has(key)) clips.insert(step[key].As<std::string>());
      }
    }
  }
  return clips;
}

/// The angle that equals `heading` and is the shortest turn from `from`.
float Nearest(float heading, float from) {
  // The remainder lies between -180 and 180, so blending from one angle to the other takes the
  // short way round. From 350 to a heading of 10 the difference is -340, the remainder 20 and the
  // result 370; it may leave the range 0 to 360.
  return from + std::remainder(heading - from, 360.0f);
}

}  // namespace

Camera& AddSceneCamera(Object& parent, std::string name) {
  auto& camera = parent.AddChild(std::move(name)).Add<Camera>();
  camera.depth = kCameraDepth;
  camera.fieldOfView = kUsualLens;
  camera.cullingMask = LayerMask::All().Without({layers::kGun, layers::kMap});
  camera.Owner().Add<AudioListener>();
  return camera;
}

const Object& Studio::Place(const DataNode& id) const {
  const auto found = places.find(id.As<std::string>());
  if (found == places.end()) id.Fail("there is no such place");
  return *found->second;
}

// "facing" counts from the frame's own heading, so leaving it out aligns the object with the
// frame.
void Studio::Put(Object& object, const DataNode& entry, const Object& frame) {
  object.SetPose(frame.PointToWorld(entry["put"].As<Vec3>()),
                 frame.Rotation() * FromYaw(entry.Or("facing", 0.0f)));
}

// The initialisers rely on the order in which the members are declared: the timeline needs the
// loaded scripts, and the camera needs the stage. The length comes from the last script alone, so
// an opener's steps must fit into it too, while the starting place comes from the first.
StagedScene::StagedScene(const Studio& studio, Object& root, std::string_view script)
    : studio_(studio),
      scripts_(LoadScripts(script)),
      timeline_(root.Add<Timeline>(scripts_.back()["seconds"].As<float>())),
      stage_(root.AddChild("stage")),
      camera_(AddSceneCamera(stage_, "camera")),
      place_(&studio.Place(scripts_.front()["place"])) {
  // The "sound" steps fetch this source from the stage and play through it.
  stage_.Add<AudioSource>();
  studio.cinema.Present(timeline_, stage_);
  for (const DataNode& part : scripts_) {
    if (!part.Has("cast")) continue;
    for (const auto& [name, entry] : part["cast"].Members()) AddToCast(name, entry);
  }
}

// The first of "look", "car" and "model" that is present decides what is made; an entry with none
// of them becomes a bare object that can serve as a mark.
void StagedScene::AddToCast(const std::string& name, const DataNode& entry) {
  People& people = *studio_.people;
  Object* member = nullptr;
  if (entry.Has("look")) {
    // Only the script that was asked for can recast a role: if an opener gives it look A and
    // "looks" here says B, the actor is made with B.
    const DataNode& script = scripts_.back();
    const bool isRecast = script.Has("looks") && script["looks"].Has(name);
    const auto look = (isRecast ? script["looks"][name] : entry["look"]).As<std::string>();
    member = &AddActor(stage_, name, look, entry, people, ClipsOf(name, scripts_));
  } else if (entry.Has("car")) {
    member = &AddStageCar(stage_, name, entry, people);
  } else if (entry.Has("model")) {
    entry.AllowOnly({"model", "heldBy", "scale", "hidden"});
    // The holder must be in the cast already, as Actor knows only the members added so far.
    member = &Actor(entry["heldBy"].As<std::string>()).FindDescendant("RightGrip")->AddChild(name);
    member->Add<MeshRenderer>(Catalogue().Model(entry["model"].As<std::string>()));
    member->SetLocalScale(Vec3(entry.Or("scale", 1.0f)));
  } else {
    entry.AllowOnly({"put", "facing"});
    member = &stage_.AddChild(name);
  }
  member->SetActive(!entry.Or("hidden", false));
  cast_[name] = member;
  if (!entry.Has("put")) return;
  Studio::Put(*member, entry, *place_);
  // The key at 0 ties the member to its mark when the scene starts. It also goes into poses_,
  // which would otherwise hand the first walk or drive a default key.
  AddMove(*member, {{0, member->LocalPosition(), member->LocalEuler().y}}, CurveShape::Linear);
}

Object& StagedScene::Actor(std::string_view name) const {
  const auto found = cast_.find(name);
  if (found == cast_.end()) scripts_.back().Fail(fmt::format("the cast has no \"{}\"", name));
  return *found->second;
}

// A second action under the same name replaces the first.
void StagedScene::Cue(std::string name, std::function<void()> action) {
  cues_[std::move(name)] = std::move(action);
}

void StagedScene::CueAndPause(std::string name, std::function<void()> action) {
  // Captures the timeline and not this object, which may be gone by the time the cue fires.
  Cue(std::move(name), [&timeline = timeline_, action = std::move(action)] {
    action();
    timeline.Pause();
  });
}

void StagedScene::CueAndWait(std::string name, std::function<void()> action,
                             std::function<bool()> until) {
  // The action and the condition are copied and stay in the cue, so it still has both if the scene
  // is played again.
  Cue(std::move(name), [&cinema = studio_.cinema, &timeline = timeline_, action, until] {
    action();
    cinema.Hold(timeline, until);
  });
}

// Steps are laid in the order they are written, not sorted by time, so one actor's moves should be
// listed in the order they happen. An opener's last place and poses are where the next script
// carries on.
void StagedScene::Direct() {
  AddCurtainUp();
  for (const DataNode& script : scripts_) {
    for (const DataNode& step : script["steps"].Items()) AddStep(step);
  }
}

// A scene that is played again must not find its cast as it left them.
void StagedScene::AddCurtainUp() {
  // Read when Direct runs, so this covers "hidden" entries and whatever the caller has switched on
  // or off since. The signal keeps its own copy, because cast_ goes away with this object.
  std::vector<std::pair<Handle<Object>, bool>> entrances;
  for (const auto& [name, member] : cast_) entrances.emplace_back(member, member->IsActive());
  timeline_.AddSignal(0, [&cinema = studio_.cinema, &stage = stage_, entrances] {
    for (const auto& [member, isShown] : entrances) member->SetActive(isShown);
    stage.SetActive(true);
    cinema.FadeIn();
  });
}

void StagedScene::AddStep(const DataNode& step) {
  step.AllowOnly({"at",     "place", "shot", "fade",   "say",  "by",   "sound",
                  "volume", "show",  "hide", "cue",    "who",  "put",  "walk",
                  "speed",  "drive", "for",  "facing", "play", "then", "door"});
  Cinema& cinema = studio_.cinema;
  const auto time = step["at"].As<float>();
  // A step exactly at the end is still accepted: in a scene of 12 seconds, 12 passes and 12.5
  // fails.
  if (time > timeline_.seconds) step["at"].Fail("is after the scene's end");
  // Has to come before the shot and the action, whose points are read in this place. It stays in
  // force for later steps until one names another.
  if (step.Has("place")) place_ = &studio_.Place(step["place"]);
  if (step.Has("shot")) AddShot(time, step["shot"]);
  AddVisibility(time, step);
  if (step.Has("who")) AddAction(time, step);

  if (step.Has("fade")) {
    const bool isIn = step["fade"].OneOf<bool>({{"in", true}, {"out", false}});
    timeline_.AddSignal(time, [&cinema, isIn] { isIn ? cinema.FadeIn() : cinema.FadeOut(); });
  }
  if (step.Has("say")) {
    timeline_.AddSignal(time,
                        [&cinema, speaker = step.Or<std::string>("by", ""),
                         text = step["say"].As<std::string>()] { cinema.Say(speaker, text); });
  }
  if (step.Has("sound")) {
    // The sound is loaded while the step is being laid, not when the signal fires.
    timeline_.AddSignal(
        time,
        [&source = stage_.Get<AudioSource>(), sound = LoadSound(step["sound"].As<std::string>()),
         volume = step.Or("volume", 1.0f)] { source.PlayOneShot(sound, volume); });
  }
  if (step.Has("cue")) {
    // An unknown cue fails here, while the scene is being laid, rather than in the middle of
    // playing.
    const auto cue = cues_.find(step["cue"].As<std::string>());
    if (cue == cues_.end()) step["cue"].Fail("this scene has no such cue");
    timeline_.AddSignal(time, cue->second);
  }
}

// The camera glides from "from" and "on" to "to" and "toOn"; whichever target is missing keeps its
// first value, so a shot with neither stands still. The lens does not change within a shot.
void StagedScene::AddShot(float time, const DataNode& shot) {
  shot.AllowOnly({"from", "on", "lens", "to", "toOn", "for"});
  const ShotKey first{time, Point(shot["from"]), Point(shot["on"]), shot.Or("lens", kUsualLens)};
  ShotKey last = first;
  last.time += shot.Or("for", 1.0f);
  if (shot.Has("to")) last.position = Point(shot["to"]);
  if (shot.Has("toOn")) last.lookAt = Point(shot["toOn"]);
  // It holds to the end, or an earlier shot that is still gliding would take the camera back.
  ShotKey held = last;
  // Adding the full length puts this key at or beyond the end from any start: a shot at 3 for 2
  // seconds in a scene of 10 gets keys at 3, 5 and 15.
  held.time += timeline_.seconds;
  timeline_.AddShot(camera_, {first, last, held});
}

void StagedScene::AddVisibility(float time, const DataNode& step) {
  for (const auto& [key, isShown] : {std::pair{"show", true}, std::pair{"hide", false}}) {
    for (const std::string& path : step.Or<std::vector<std::string>>(key, {})) {
      const std::size_t slash = path.find('/');
      // Without a slash, find returns npos and substr takes the whole path as the name.
      Object& member = Actor(path.substr(0, slash));
      std::vector<Object*> targets{&member};
      if (slash != std::string::npos) {
        targets = member.Children();
        // Replaces each child of the member by the part of that name within it, so one path
        // switches the part in all of the member's models. A child that lacks the part makes the
        // step fail below.
        for (Object*& model : targets) model = model->FindDescendant(path.substr(slash + 1));
      }
      for (Object* target : targets) {
        if (!target) step[key].Fail("there is no " + path);
        timeline_.AddSignal(time, [target, isShown] { target->SetActive(isShown); });
      }
    }
  }
}

// "put" is laid first, so that a walk or drive in the same step starts from the new spot. "drive"
// takes precedence over "walk", and "facing" without "put" counts as a walk with no points. If
// nothing moves, "then" starts at the step's own time.
void StagedScene::AddAction(float time, const DataNode& step) {
  Object& actor = Actor(step["who"].As<std::string>());
  if (step.Has("put")) {
    AddMove(actor, {{time, Point(step["put"]), Heading(step["facing"])}}, CurveShape::Linear);
  }
  float arrival = time;
  if (step.Has("drive")) {
    arrival = AddDrive(time, actor, step);
  } else if (step.Has("walk") || (step.Has("facing") && !step.Has("put"))) {
    arrival = AddWalk(time, actor, step);
  }
  if (step.Has("play")) AddClip(time, actor, step["play"]);
  if (step.Has("then")) AddClip(arrival, actor, step["then"]);
  if (step.Has("door")) {
    const Object* door = actor.FindDescendant(step["door"].As<std::string>());
    if (!door) step["door"].Fail("the car has no such door");
    timeline_.AddSignal(time, [door] { door->Get<Door>().PickUpItem(); });
  }
}

void StagedScene::AddClip(float time, Object& actor, const DataNode& clip) {
  const auto name = clip.As<std::string>();
  const std::string state = name == "idle" ? std::string(kIdleState) : name;
  timeline_.AddSignal(
      time, [&animator = actor.Get<Animator>(), state] { animator.Play(state, kBlendSeconds); });
}

// Each leg gets two keys, one where the turn is complete and one at the arrival, both on the same
// straight line, so the pace is even.
float StagedScene::AddWalk(float time, Object& actor, const DataNode& step) {
  const float speed = step.Or("speed", People::kWalkSpeed);
  ActorKey now = poses_[&actor];
  now.time = time;
  std::vector keys{now};
  for (const DataNode& point : step.Has("walk") ? step["walk"].Items() : std::vector<DataNode>()) {
    const Vec3 way = Point(point) - now.position;
    const float seconds = glm::length(way) / speed;
    const float heading = Nearest(YawOf(way), now.yaw);
    // At speed 2 a leg of 4 takes 2 seconds; the share is 0.175, so the turn ends after 0.35
    // seconds and 0.7 of the way. A leg of 0.5 seconds would give 0.7, which is capped so that the
    // turn ends halfway.
    const float turnShare = std::min(0.5f, kTurnSeconds / seconds);
    keys.push_back({now.time + seconds * turnShare, now.position + way * turnShare, heading});
    now = keys.emplace_back(now.time + seconds, now.position + way, heading);
  }
  // With "put" the heading has already been used there; otherwise the actor turns on the spot
  // after the last arrival.
  if (step.Has("facing") && !step.Has("put")) {
    keys.push_back(
        {now.time + kTurnSeconds, now.position, Nearest(Heading(step["facing"]), now.yaw)});
  }
  AddMove(actor, keys, CurveShape::Linear);
  // The closing turn is not counted, so a "then" clip starts as that turn begins.
  return now.time;
}

float StagedScene::AddDrive(float time, Object& actor, const DataNode& step) {
  ActorKey start = poses_[&actor];
  start.time = time;
  // The yaw stays as it was at the start: a drive moves the actor without turning it.
  const ActorKey end{time + step["for"].As<float>(), Point(step["drive"]), start.yaw};
  AddMove(actor, {start, end}, CurveShape::Smooth);
  return end.time;
}

// Every move goes through here, which keeps poses_ in step with the timeline. The list must not be
// empty, since its last key becomes the actor's pose.
void StagedScene::AddMove(Object& actor, const std::vector<ActorKey>& keys, CurveShape shape) {
  timeline_.AddMove(actor, keys, shape);
  poses_[&actor] = keys.back();
}

Vec3 StagedScene::Point(const DataNode& point) const {
  return timeline_.Owner().PointToLocal(place_->PointToWorld(point.As<Vec3>()));
}

// Adds the place's yaw and takes off that of the timeline's owner: 30 degrees in a place turned by
// 90, under an owner turned by 20, gives 100. Only yaw counts, so both frames are taken to be
// upright.
float StagedScene::Heading(const DataNode& degrees) const {
  return degrees.As<float>() + place_->Euler().y - timeline_.Owner().Euler().y;
}

}  // namespace morvane
