#include "platform/animation/animator.h"

#include <algorithm>
#include <cmath>

#include "platform/animation/animations.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/scene/object.h"

namespace morvane {
namespace {

const Clip kRestClip{.seconds = 0};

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

float Animator::Layer::Weight() const {
  return fadeElapsed >= fadeSeconds ? 1 : glm::smoothstep(0.0f, fadeSeconds, fadeElapsed);
}

Animator::Animator(AnimatorGraph graph) : graph_(std::move(graph)) {
  if (graph_.states.empty()) throw std::invalid_argument("an animator needs a state");
  for (const AnimatorTransition& transition : graph_.transitions) {
    if (!transition.from.empty()) IndexOf(transition.from);
    IndexOf(transition.to);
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
  ApplyPose();
  if (!Owner().IsActiveInWorld()) Reset();
}

void Animator::SetFloat(std::string_view name, float value) {
  EntryOf(parameters_, name) = {.value = value};
}

float Animator::GetFloat(std::string_view name) const {
  const auto parameter = parameters_.find(name);
  return parameter == parameters_.end() ? 0 : parameter->second.value;
}

void Animator::SetTrigger(std::string_view name) {
  EntryOf(parameters_, name) = {.value = 1, .isTrigger = true};
}

void Animator::Play(std::string_view state, float fadeSeconds) {
  if (state != CurrentState()) PlayFrom(state, 0, fadeSeconds);
}

void Animator::PlayFrom(std::string_view state, float progress, float fadeSeconds) {
  Layer next{.state = IndexOf(state), .fadeSeconds = fadeSeconds};
  next.time = progress * ClipOf(next).seconds;
  const Layer left = layers_.back();
  // A state that was never shown is not worth fading from.
  if (!left.hasBegun) layers_.pop_back();
  if (layers_.empty()) next.fadeSeconds = 0;
  layers_.push_back(next);
  poseIsStale_ = true;
  if (left.hasBegun) CallBehaviours(left.state, &StateBehaviour::OnStateExit);
}

void Animator::Reset() {
  layers_.assign(1, {});
  parameters_.clear();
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
  TakeTransition();
  while (!std::exchange(layers_.back().hasBegun, true)) {
    CallBehaviours(layers_.back().state, &StateBehaviour::OnStateEnter);
  }

  const Clip& clip = ClipOf(layers_.back());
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

bool Animator::Applies(const AnimatorTransition& transition) const {
  const Layer& layer = layers_.back();
  const AnimatorState& state = graph_.states[layer.state];
  const bool leavesState = transition.from.empty() ? !state.isFinal && transition.to != state.name
                                                   : transition.from == state.name;
  if (!leavesState) return false;
  const bool waits = transition.waitsForEnd || transition.when.empty();
  if (waits && layer.time < ClipOf(layer).seconds) return false;
  return std::ranges::all_of(transition.when, [&](const Condition& condition) {
    return (GetFloat(condition.parameter) > condition.threshold) == condition.wantsAbove;
  });
}

void Animator::TakeTransition() {
  for (const AnimatorTransition& transition : graph_.transitions) {
    if (!Applies(transition)) continue;
    for (const Condition& condition : transition.when) {
      Parameter& parameter = parameters_[condition.parameter];
      if (parameter.isTrigger) parameter.value = 0;
    }
    PlayFrom(transition.to, 0, transition.fadeSeconds);
    return;
  }
}

void Animator::AdvanceLayers(float seconds) {
  for (Layer& layer : layers_) {
    const AnimatorState& state = graph_.states[layer.state];
    const Clip& clip = ClipOf(layer);
    // A clip that has come to its end leaves the objects alone.
    if (clip.loops || layer.time < clip.seconds || layers_.size() > 1) poseIsStale_ = true;
    const float pace = state.speedParameter.empty() ? 1 : GetFloat(state.speedParameter);
    layer.time += seconds * state.speed * pace;
    layer.fadeElapsed += seconds;
  }
  const auto coversAll = [](const Layer& layer) { return layer.Weight() >= 1; };
  const auto topmost = std::ranges::find_if(layers_.rbegin(), layers_.rend(), coversAll);
  if (topmost != layers_.rend()) layers_.erase(layers_.begin(), topmost.base() - 1);
}

void Animator::MoveRoot(const Clip& clip, double from, double to) {
  const float rounds = RoundsPlayed(clip, to) - RoundsPlayed(clip, from);
  const Vec3 step = clip.travel.At(TimeWithin(clip, to)) - clip.travel.At(TimeWithin(clip, from)) +
                    clip.travel.At(clip.seconds) * rounds;
  if (step != Vec3()) Owner().SetPosition(Owner().PointToWorld(step));
}

void Animator::RaiseEvents(const Clip& clip, double from, double to) {
  if (clip.events.empty()) return;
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
