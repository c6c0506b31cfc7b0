#pragma once

#include <string_view>

#include "platform/animation/animator.h"
#include "platform/render/mesh_file.h"
#include "scenes/models/pieces.h"

namespace morvane {

inline constexpr std::string_view kPeopleMeshes = "people/people.meshes";
/// After a look's name, names its coarser mesh.
inline constexpr std::string_view kDistantSuffix = "/distant";

/// The parts of a dressed person that the rules may want.
struct PersonModel {
  Object& spine;
  Object& head;
  /// Each is in the frame that Props are modelled in.
  Object& rightGrip;
  Object& leftGrip;
};

/// Something that a person does while one of his animator's bools is set.
struct Activity {
  std::string state;
  std::string clip;
  std::string parameter;
  /// A clip that is played once before it.
  std::string leadIn;
  /// Nothing else starts until its clip has ended.
  bool playsThrough = false;
  float speed = 1;
};

/// Makes people from one skinned body. Their looks, clips and props are in data/people. Whatever is
/// asked of one People twice is shared, so keep it while building a scene. An unknown name throws
/// FatalError.
class People {
 public:
  /// The metres a second that the clips "walk" and "run" cover, for a person of size 1. Set an
  /// animator's speed to the true speed over this, and the feet do not slide.
  static constexpr float kWalkSpeed = 1.4f;
  static constexpr float kRunSpeed = 4;

  People();

  /// Adds one child, "Body", that stands on the origin of `model` and faces +z, with its shadow.
  PersonModel Dress(Object& model, std::string_view look);
  /// Adds an animator to a dressed model, or to an object above it. It poses the bones only while
  /// they are seen.
  Animator& Animate(Object& model, AnimatorGraph graph);
  /// The same, for one who only ever does one thing.
  Animator& Animate(Object& model, std::string_view clip);
  /// Puts a prop into a grip, as a child named after it.
  Object& Give(Object& grip, std::string_view prop);

  ClipPtr GetClip(std::string_view name);
  /// The state "Idle", and one for each activity whenever its bool is the first that is set.
  AnimatorGraph ActivityGraph(std::string_view idleClip, const std::vector<Activity>& activities);
  /// The states "Idle", "Walk", "Run", "Talk" and "Sit", chosen by the bools "Walking", "Running",
  /// "Talking" and "Sitting". Add to it for one who does more.
  AnimatorGraph EverydayGraph();

  /// The looks whose names begin like this: "pedestrian", "resident".
  std::vector<std::string> Looks(std::string_view prefix = {}) const;

 private:
  DataNode looks_;
  DataNode clipFile_;
  MeshFile meshes_;
  Props props_;
  std::map<std::string, ClipPtr, std::less<>> clips_;
};

}  // namespace morvane
