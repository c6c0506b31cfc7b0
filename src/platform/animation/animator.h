#pragma once

#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/rig.h"
#include "platform/scene/event.h"

namespace morvane {

class Animator;
class SkinnedMeshRenderer;

/// Code that goes with one state of an animator.
class StateBehaviour {
 public:
  virtual ~StateBehaviour() = default;
  virtual void OnStateEnter(Animator& /*animator*/) {}
  virtual void OnStateExit(Animator& /*animator*/) {}
};

/// Plays an AnimatorGraph on its object and those below it, in game time: the bones of a person
/// as well as a door or a panel. Disabled, it freezes and later goes on; when its object is
/// hidden, it starts afresh.
class Animator : public Component {
 public:
  /// Throws when a transition names a state that the graph lacks.
  explicit Animator(AnimatorGraph graph);
  /// A graph of one state.
  explicit Animator(ClipPtr clip);

  float speed = 1;
  /// Whether the clips' travel moves the object.
  bool appliesRootMotion = false;

  // Any name is a parameter; those that the graph does not test have no effect.
  void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
  bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;
  /// Stays set until a transition uses it.
  void SetTrigger(std::string_view name);

  /// Goes to a state, unless it is in it already. Throws for an unknown one.
  void Play(std::string_view state, float fadeSeconds = 0.15f);
  /// The same, but always from `progress` (0 to 1) of the clip.
  void PlayFrom(std::string_view state, float progress, float fadeSeconds = 0);
  /// The state that was entered last, even while it is still fading in.
  const std::string& CurrentState() const { return graph_.states[layers_.back().state].name; }
  /// Back to the first state, with every parameter cleared.
  void Reset();

  /// Raised when the current state's clip passes a ClipEvent of that name.
  Event<>& On(std::string_view eventName);
  void AddBehaviour(std::string_view state, std::unique_ptr<StateBehaviour> behaviour);

  /// From now on the bones are posed only for frames in which the renderer is drawn; states,
  /// events and root motion go on regardless. Rules that read or bend a bone call ApplyPose first.
  void PoseOnlyWhenSeen(SkinnedMeshRenderer& renderer);
  /// Brings the objects' poses up to date, unless they are.
  void ApplyPose();

  /// The engine's side.
  void Advance(float seconds);

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  /// A state that is playing. All but the last are being faded over.
  struct Layer {
    int state = 0;
    /// In the clip's seconds, not wrapped.
    double time = 0;
    float fadeSeconds = 0;
    float fadeElapsed = 0;
    bool hasBegun = false;

    float Weight() const;
  };

  struct Parameter {
    float value = 0;
    bool isTrigger = false;
    /// Some transition's condition reads it.
    bool isTested = false;
  };

  /// A transition's condition, with its parameter looked up.
  struct Test {
    int parameter = 0;
    float threshold = 0;
    bool wantsAbove = true;
  };

  /// A transition with its names looked up, since every frame tests those that may be taken.
  /// Its tests are a run of `tests_`: one block for them all is quicker to read.
  struct Route {
    int to = 0;
    int firstTest = 0;
    int testCount = 0;
    bool waits = false;
    float fadeSeconds = 0;
  };

  int IndexOf(std::string_view state) const;
  int ParameterOf(std::string_view name);
  int FindParameter(std::string_view name) const;
  void LookUpRoutes();
  const Clip& ClipOf(const Layer& layer) const;
  /// Has played its clip through once. Transitions that wait test this.
  bool IsAtEnd(const Layer& layer) const;
  std::span<const Test> TestsOf(const Route& route) const;
  bool Applies(const Route& route) const;
  void Set(int parameter, float value, bool isTrigger);
  void TakeTransition();
  void Enter(int state, float progress, float fadeSeconds);
  void AdvanceLayers(float seconds);
  void MoveRoot(const Clip& clip, double from, double to);
  void RaiseEvents(const Clip& clip, double from, double to);
  void CallBehaviours(int state, void (StateBehaviour::*hook)(Animator&));

  AnimatorGraph graph_;
  Rig rig_;
  std::vector<Layer> layers_{1};
  /// The graph's transitions, in its order.
  std::vector<Route> routes_;
  std::vector<Test> tests_;
  /// The routes that may leave each state, in the graph's order: those of state s are
  /// `exits_[exitStarts_[s]]` up to `exits_[exitStarts_[s + 1]]`.
  std::vector<int> exits_;
  std::vector<int> exitStarts_;
  /// By state: the parameter that paces it, or -1.
  std::vector<int> paceParameters_;
  /// By index; the graph's own come first, then any others that were set.
  std::vector<std::string> parameterNames_;
  std::vector<Parameter> parameters_;
  std::map<std::string, Event<>, std::less<>> events_;
  std::multimap<int, std::unique_ptr<StateBehaviour>> behaviours_;
  /// The transitions are tested again only when their outcome may have changed: a tested
  /// parameter was set, a state entered, or the clip came to its end.
  bool mayTransition_ = true;
  bool wasAtEnd_ = false;
  bool posesOnlyWhenSeen_ = false;
  bool poseIsStale_ = true;
};

}  // namespace morvane
