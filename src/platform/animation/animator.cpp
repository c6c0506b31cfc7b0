/*
 * Runs a graph of states as a stack of layers: the last is the current state, and those below it
 * are being faded over. The constructor turns the graph's names into indices, OnCreate binds the
 * clips to objects, and OnEnable enrols the animator so that Animations advances it. Each Advance
 * may take a transition, calls enter hooks, moves time on, and then applies root motion, pose and
 * events for that step. Play and transitions both go through Enter, while a changed parameter only
 * marks the transitions for testing at the next Advance.
 */
#include "platform/animation/animator.h"

#include <algorithm>
#include <cmath>

#include "platform/animation/animations.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/scene/object.h"

namespace morvane {
namespace {

// Used for a state whose clip is null. Its length of 0 puts it at its end at once, so a transition
// that waits can leave on the first Advance.
const Clip kRestClip{.seconds = 0};

// A 2-second loop at time 5 has played 2 rounds, which leaves TimeWithin at 1; a clip that does
// not loop is held at 2. A loop needs `seconds` above 0, as it is the divisor.
int RoundsPlayed(const Clip& clip, double time) {
  return clip.loops ? static_cast<int>(time / clip.seconds) : 0;
}

float TimeWithin(const Clip& clip, double time) {
  return std::min<float>(time - RoundsPlayed(clip, time) * double{clip.seconds}, clip.seconds);
}

template <class Map>
auto& EntryOf(Map& map, std::string_view name) {
  const auto known = map.find(name);
  return known != map.end() ? known->second : map[std::string(name)];
}

}  // namespace

// A fade of 0 seconds is complete at once, and testing that first keeps smoothstep from dividing
// by 0.
float Animator::Layer::Weight() const {
  return fadeElapsed >= fadeSeconds ? 1 : glm::smoothstep(0.0f, fadeSeconds, fadeElapsed);
}

Animator::Animator(AnimatorGraph graph) : graph_(std::move(graph)) {
  if (graph_.states.empty()) throw std::invalid_argument("an animator needs a state");
  LookUpRoutes();
}

void Animator::LookUpRoutes() {
  constexpr int kFromAny = -1;
  std::vector<int> froms;
  for (const AnimatorTransition& transition : graph_.transitions) {
    froms.push_back(transition.from.empty() ? kFromAny : IndexOf(transition.from));
    routes_.push_back({.to = IndexOf(transition.to),
                       .firstTest = static_cast<int>(tests_.size()),
                       .testCount = static_cast<int>(transition.when.size()),
                       .waits = transition.waitsForEnd || transition.when.empty(),
                       .fadeSeconds = transition.fadeSeconds});
    for (const Condition& condition : transition.when) {
      const int parameter = ParameterOf(condition.parameter);
      parameters_[parameter].isTested = true;
      tests_.push_back({parameter, condition.threshold, condition.wantsAbove});
    }
  }
  const int stateCount = static_cast<int>(graph_.states.size());
  for (int state = 0; state < stateCount; ++state) {
    exitStarts_.push_back(static_cast<int>(exits_.size()));
    for (std::size_t index = 0; index < routes_.size(); ++index) {
      // A transition from any state skips final states and its own target, so it cannot keep
      // restarting that target. One that names a final state as its source can still leave it.
      const bool leaves = froms[index] == kFromAny
                              ? !graph_.states[state].isFinal && routes_[index].to != state
                              : froms[index] == state;
      if (leaves) exits_.push_back(static_cast<int>(index));
    }
  }
  // The extra entry closes the last state's range. Two states with two exits and one exit give 0,
  // 2, 3, so TakeTransition needs no special case.
  exitStarts_.push_back(static_cast<int>(exits_.size()));
  for (const AnimatorState& state : graph_.states) {
    paceParameters_.push_back(state.speedParameter.empty() ? -1
                                                           : ParameterOf(state.speedParameter));
  }
}

Animator::Animator(ClipPtr clip) : Animator({.states = {{.name = "Play", .clip = clip}}}) {}

void Animator::OnCreate() {
  rig_ = Rig(Owner(), graph_);
}

void Animator::OnEnable() {
  Animations::Get().animators.Add(*this);
  poseIsStale_ = true;
}

void Animator::OnDisable() {
  Animations::Get().animators.Remove(*this);
  // The pose may lag behind when it waits for drawing, so it is brought up to the frozen moment
  // here, before Reset rewinds the layers.
  ApplyPose();
  if (!Owner().IsActiveInWorld()) Reset();
}

void Animator::SetFloat(std::string_view name, float value) {
  Set(ParameterOf(name), value, /*isTrigger=*/false);
}

float Animator::GetFloat(std::string_view name) const {
  const int parameter = FindParameter(name);
  return parameter < 0 ? 0 : parameters_[parameter].value;
}

void Animator::SetTrigger(std::string_view name) {
  Set(ParameterOf(name), 1, /*isTrigger=*/true);
}

void Animator::Set(int index, float value, bool isTrigger) {
  Parameter& parameter = parameters_[index];
  if (parameter.value == value && parameter.isTrigger == isTrigger) return;
  parameter.value = value;
  parameter.isTrigger = isTrigger;
  mayTransition_ |= parameter.isTested;
}

int Animator::ParameterOf(std::string_view name) {
  if (const int known = FindParameter(name); known >= 0) return known;
  parameterNames_.emplace_back(name);
  parameters_.emplace_back();
  return static_cast<int>(parameters_.size()) - 1;
}

// An animator has a handful of parameters, so a search beats a map.
int Animator::FindParameter(std::string_view name) const {
  const auto found = std::ranges::find(parameterNames_, name);
  return found == parameterNames_.end() ? -1 : static_cast<int>(found - parameterNames_.begin());
}

void Animator::Play(std::string_view state, float fadeSeconds) {
  if (state != CurrentState()) PlayFrom(state, 0, fadeSeconds);
}

void Animator::PlayFrom(std::string_view state, float progress, float fadeSeconds) {
  Enter(IndexOf(state), progress, fadeSeconds);
}

void Animator::Enter(int state, float progress, float fadeSeconds) {
  Layer next{.state = state, .fadeSeconds = fadeSeconds};
  next.time = progress * ClipOf(next).seconds;
  const Layer left = layers_.back();
  // A state that was never shown is not worth fading from.
  if (!left.hasBegun) layers_.pop_back();
  if (layers_.empty()) next.fadeSeconds = 0;
  layers_.push_back(next);
  poseIsStale_ = true;
  mayTransition_ = true;
  // Comes last, when the new state is in place. If the hook plays a different state, that one
  // replaces this one, which has not begun and so gets neither hook.
  if (left.hasBegun) CallBehaviours(left.state, &StateBehaviour::OnStateExit);
}

void Animator::Reset() {
  layers_.assign(1, {});
  // `isTested` comes from the graph, not from play, and must survive: without it a later Set would
  // not wake the transitions.
  for (Parameter& parameter : parameters_) parameter = {.isTested = parameter.isTested};
  mayTransition_ = true;
  poseIsStale_ = true;
}

Event<>& Animator::On(std::string_view eventName) {
  return EntryOf(events_, eventName);
}

void Animator::AddBehaviour(std::string_view state, std::unique_ptr<StateBehaviour> behaviour) {
  behaviours_.emplace(IndexOf(state), std::move(behaviour));
}

void Animator::PoseOnlyWhenSeen(SkinnedMeshRenderer& renderer) {
  posesOnlyWhenSeen_ = true;
  renderer.willDraw.Add(*this, [this] { ApplyPose(); });
}

void Animator::ApplyPose() {
  if (!std::exchange(poseIsStale_, false)) return;
  std::vector<ClipSample> samples;
  for (const Layer& layer : layers_) {
    const float weight = samples.empty() ? 1 : layer.Weight();
    samples.push_back({layer.state, TimeWithin(ClipOf(layer), layer.time), weight});
  }
  rig_.Pose(samples);
}

void Animator::Advance(float seconds) {
  const bool isAtEnd = IsAtEnd(layers_.back());
  if (std::exchange(mayTransition_, false) || isAtEnd != wasAtEnd_) {
    wasAtEnd_ = isAtEnd;
    TakeTransition();
  }
  // A loop, because an enter hook may call Play and put another state that has not begun on top.
  // Hooks must not send each other round in a circle, or this never ends.
  while (!std::exchange(layers_.back().hasBegun, true)) {
    CallBehaviours(layers_.back().state, &StateBehaviour::OnStateEnter);
  }

  const Clip& clip = ClipOf(layers_.back());
  // AdvanceLayers never erases the top layer, so `from` and `to` belong to the same state and its
  // clip.
  const double from = layers_.back().time;
  AdvanceLayers(seconds * speed);
  const double to = layers_.back().time;
  if (appliesRootMotion && !clip.travel.IsEmpty()) MoveRoot(clip, from, to);
  if (!posesOnlyWhenSeen_) ApplyPose();
  RaiseEvents(clip, from, to);
}

int Animator::IndexOf(std::string_view state) const {
  const auto found = std::ranges::find(graph_.states, state, &AnimatorState::name);
  if (found == graph_.states.end()) {
    throw std::invalid_argument("the animator has no state " + std::string(state));
  }
  return static_cast<int>(found - graph_.states.begin());
}

const Clip& Animator::ClipOf(const Layer& layer) const {
  const ClipPtr& clip = graph_.states[layer.state].clip;
  return clip ? *clip : kRestClip;
}

bool Animator::IsAtEnd(const Layer& layer) const {
  return layer.time >= ClipOf(layer).seconds;
}

std::span<const Animator::Test> Animator::TestsOf(const Route& route) const {
  return std::span(tests_).subspan(route.firstTest, route.testCount);
}

bool Animator::Applies(const Route& route) const {
  const Layer& layer = layers_.back();
  if (route.waits && !IsAtEnd(layer)) return false;
  return std::ranges::all_of(TestsOf(route), [&](const Test& test) {
    // A value equal to the threshold is not above it: at 0.5, IfAbove with 0.5 fails and IfAtMost
    // with 0.5 holds.
    return (parameters_[test.parameter].value > test.threshold) == test.wantsAbove;
  });
}

void Animator::TakeTransition() {
  const int state = layers_.back().state;
  for (int exit = exitStarts_[state]; exit < exitStarts_[state + 1]; ++exit) {
    const Route& route = routes_[exits_[exit]];
    if (!Applies(route)) continue;
    for (const Test& test : TestsOf(route)) {
      Parameter& parameter = parameters_[test.parameter];
      if (parameter.isTrigger) parameter.value = 0;
    }
    Enter(route.to, 0, route.fadeSeconds);
    return;
  }
}

void Animator::AdvanceLayers(float seconds) {
  for (Layer& layer : layers_) {
    const AnimatorState& state = graph_.states[layer.state];
    const Clip& clip = ClipOf(layer);
    // A clip that has come to its end leaves the objects alone.
    if (clip.loops || layer.time < clip.seconds || layers_.size() > 1) poseIsStale_ = true;
    // A parameter starts at 0, so a state paced by one stands still until it is set.
    const int paceParameter = paceParameters_[layer.state];
    const float pace = paceParameter < 0 ? 1 : parameters_[paceParameter].value;
    layer.time += seconds * state.speed * pace;
    // The fade follows the animator's speed but not the state's own speed or pace, so a state
    // paced at 0 still fades in.
    layer.fadeElapsed += seconds;
  }
  const auto coversAll = [](const Layer& layer) { return layer.Weight() >= 1; };
  const auto topmost = std::ranges::find_if(layers_.rbegin(), layers_.rend(), coversAll);
  // `base() - 1` is the found layer as a forward iterator: the layers hidden beneath it go, and it
  // stays as the new bottom.
  if (topmost != layers_.rend()) layers_.erase(layers_.begin(), topmost.base() - 1);
}

void Animator::MoveRoot(const Clip& clip, double from, double to) {
  // In a 2-second loop that travels evenly by 2, a step from 1.5 to 2.5 crosses one round: 0.5 -
  // 1.5 + 2 gives 1, where the plain difference would throw the object back by 1.
  const float rounds = RoundsPlayed(clip, to) - RoundsPlayed(clip, from);
  const Vec3 step = clip.travel.At(TimeWithin(clip, to)) - clip.travel.At(TimeWithin(clip, from)) +
                    clip.travel.At(clip.seconds) * rounds;
  if (step != Vec3()) Owner().SetPosition(Owner().PointToWorld(step));
}

void Animator::RaiseEvents(const Clip& clip, double from, double to) {
  if (clip.events.empty()) return;
  // A long step can cross several rounds, and each raises its events again: one at 0.5 in a
  // 2-second loop falls at 2.5 in round 1. An event at 0 counts `from` instead of `to`, or it
  // would be missed when the clip starts.
  for (int round = RoundsPlayed(clip, from); round <= RoundsPlayed(clip, to); ++round) {
    for (const ClipEvent& event : clip.events) {
      const double time = round * double{clip.seconds} + event.time;
      // An event on the clip's very end must come before a transition that waits for that end.
      const bool isPassed = event.time == 0 ? from <= time && time < to : from < time && time <= to;
      const auto listeners = events_.find(event.name);
      if (isPassed && listeners != events_.end()) listeners->second.Raise();
    }
  }
}

void Animator::CallBehaviours(int state, void (StateBehaviour::*hook)(Animator&)) {
  for (auto [entry, end] = behaviours_.equal_range(state); entry != end; ++entry) {
    (*entry->second.*hook)(*this);
  }
}

}  // namespace morvane
