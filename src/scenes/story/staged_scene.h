#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/animation/timeline.h"
#include "platform/scene/object.h"
#include "platform/storage/data_file.h"

namespace morvane {

class Cinema;
class People;

/// A camera that takes over from the player's, and hears for him.
Camera& AddSceneCamera(Object& parent, std::string name);

/// What every scene of the story is made with.
struct Studio {
  Cinema& cinema;
  std::shared_ptr<People> people;
  /// By id: what has the frame of each place's plan.
  std::map<std::string, Handle<Object>> places;

  /// Throws FatalError when the text names no place.
  const Object& Place(const DataNode& id) const;
  /// Poses the object as "put" and "facing" say, in that frame.
  static void Put(Object& object, const DataNode& entry, const Object& frame);
};

/// Turns a script of data/story/scenes into a cast, a camera and a timeline on one object. Make it,
/// give the cues that the script calls their meaning, and call Direct; then it is no longer needed.
class StagedScene {
 public:
  /// The scene plays whenever `root` is shown, unless its timeline is told otherwise.
  StagedScene(const Studio& studio, Object& root, std::string_view script);

  Timeline& GetTimeline() const { return timeline_; }
  /// Throws FatalError for one who is not in the cast.
  Object& Actor(std::string_view name) const;

  void Cue(std::string name, std::function<void()> action);
  /// The scene stands still from this cue until something else plays its timeline on.
  void CueAndPause(std::string name, std::function<void()> action);
  /// The same, until the condition holds: a typed line takes as long as its reader likes.
  void CueAndWait(std::string name, std::function<void()> action, std::function<bool()> until);

  /// Lays the script's steps on the timeline.
  void Direct();

 private:
  void AddToCast(const std::string& name, const DataNode& entry);
  void AddCurtainUp();
  void AddStep(const DataNode& step);
  void AddShot(float time, const DataNode& shot);
  void AddAction(float time, const DataNode& step);
  void AddVisibility(float time, const DataNode& step);
  void AddClip(float time, Object& actor, const DataNode& clip);
  /// These return when the actor arrives.
  float AddWalk(float time, Object& actor, const DataNode& step);
  float AddDrive(float time, Object& actor, const DataNode& step);
  void AddMove(Object& actor, const std::vector<ActorKey>& keys, CurveShape shape);

  /// From the frame of the current place to the timeline's.
  Vec3 Point(const DataNode& point) const;
  float Heading(const DataNode& degrees) const;

  const Studio& studio_;
  /// The script, after the one that it opens with.
  std::vector<DataNode> scripts_;
  Timeline& timeline_;
  Object& stage_;
  Camera& camera_;
  const Object* place_ = nullptr;
  std::map<std::string, Object*, std::less<>> cast_;
  std::map<std::string, std::function<void()>> cues_;
  /// Where the steps so far have left each actor.
  std::map<const Object*, ActorKey> poses_;
};

}  // namespace morvane
