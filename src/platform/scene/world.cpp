/*
 * Owns the object trees and takes components through creation, enabling, start, the per-frame
 * hooks, disabling and destruction. Refresh is the centre: it compares a component's flags with
 * its switches and makes the hook calls that are missing. The per-frame hooks run from rosters,
 * which a component enters when it starts and leaves when it stops running. Hooks may add, switch
 * off or doom others, so pending work is kept as handles and each list is emptied before its
 * entries are handled.
 */
#include "platform/scene/world.h"

#include <algorithm>
#include <iterator>

#include "platform/scene/scheduler.h"

namespace morvane {
namespace {

// Goes depth first, a parent before its children. With Skip, an inactive object is passed over
// together with all that is below it.
template <class Visit>
void VisitTrees(const std::vector<Object*>& trees, Inactive inactive, const Visit& visit) {
  for (Object* object : trees) {
    if (inactive == Inactive::Skip && !object->IsActiveInWorld()) continue;
    visit(*object);
    VisitTrees(object->Children(), inactive, visit);
  }
}

std::vector<Component*> ComponentsOf(const std::vector<Object*>& trees, Inactive inactive) {
  std::vector<Component*> components;
  VisitTrees(trees, inactive, [&](const Object& object) {
    for (const auto& component : object.Components()) components.push_back(component.get());
  });
  return components;
}

/// Empties the list, and returns those of its targets that still exist.
template <class T>
std::vector<T*> TakeLiving(std::vector<Handle<T>>& handles) {
  std::vector<T*> living;
  for (const Handle<T> handle : handles) {
    if (handle) living.push_back(handle.OrNull());
  }
  handles.clear();
  return living;
}

void Call(Component& component, void (Component::*hook)()) {
  Guarded(&component, [&] { (component.*hook)(); });
}

}  // namespace

World::~World() {
  // Makes no hook calls of its own; for those, DestroyEverything has to run first.
  for (const Object* root : roots_) delete root;
}

Object& World::Create(std::string name) {
  return *roots_.emplace_back(new Object(std::move(name)));
}

void World::Wire(const std::function<void()>& build) {
  ++wiringDepth_;
  try {
    build();
  } catch (...) {
    // Without this, one failed build would leave later components held back for good. Those
    // already held back stay listed until a later outermost build returns.
    --wiringDepth_;
    throw;
  }
  // A template made inside a scene's builder takes the depth from 1 to 2 and back to 1, which
  // releases nothing. Only the outermost build, reaching 0, lets all the components go, sorted
  // together by start order.
  if (--wiringDepth_ == 0) RefreshInOrder(TakeLiving(heldBack_));
}

Object* World::FindObject(std::string_view name, Inactive inactive) const {
  Object* found = nullptr;
  VisitTrees(roots_, inactive, [&](Object& object) {
    // The first match in tree order wins, but the walk cannot be broken off and goes on to the
    // end.
    if (!found && object.Name() == name) found = &object;
  });
  return found;
}

std::vector<Object*> World::AllTagged(std::string_view tag) const {
  std::vector<Object*> tagged;
  VisitTrees(roots_, Inactive::Skip, [&](Object& object) {
    if (object.HasTag(tag)) tagged.push_back(&object);
  });
  return tagged;
}

void World::StartNewComponents() {
  // OnStart may enable further components, which then start in this same call.
  while (!unstarted_.empty()) {
    std::vector<Component*> batch = TakeLiving(unstarted_);
    std::ranges::stable_sort(batch, {}, &Component::startOrder_);
    for (Component* component : batch) {
      // One that was switched off and on again before its start is listed twice, and started_ lets
      // only the first entry through. One that is off now is dropped, and BeginRunning lists it
      // anew.
      if (!component->running_ || component->started_) continue;
      component->started_ = true;
      Enrol(*component);
      // A component that starts after the frame's visit has missed its call, so the hooks still
      // owed are noted here.
      if (component->hooks_.frame) unframed_.push_back(*component);
      if (component->hooks_.afterFrame) unafterFramed_.push_back(*component);
      Call(*component, &Component::OnStart);
    }
  }
}

void World::RunFixedStep() {
  StartNewComponents();
  fixedStepped_.ForEach([](Component& component) { Call(component, &Component::OnFixedStep); });
}

void World::RunFrame() {
  StartNewComponents();
  // Whatever has started and still runs is in framed_ and gets its call from the visit below, so
  // nothing is owed.
  unframed_.clear();
  framed_.ForEach([](Component& component) { Call(component, &Component::OnFrame); });
}

void World::RunAfterFrame() {
  FrameLateStarters();
  unafterFramed_.clear();
  afterFramed_.ForEach([](Component& component) { Call(component, &Component::OnAfterFrame); });
}

void World::CatchUpLateStarters() {
  do {
    FrameLateStarters();
    for (Component* component : TakeLiving(unafterFramed_)) {
      // An OnAfterFrame may enable new components, so the loop repeats until no start and no first
      // per-frame call is outstanding.
      if (component->running_) Call(*component, &Component::OnAfterFrame);
    }
  } while (!unstarted_.empty() || !unframed_.empty());
}

void World::FrameLateStarters() {
  StartNewComponents();
  while (!unframed_.empty()) {
    for (Component* component : TakeLiving(unframed_)) {
      if (component->running_) Call(*component, &Component::OnFrame);
    }
    StartNewComponents();
  }
}

void World::DestroyDoomed() {
  // The hooks called on the way may doom more, so this repeats until both lists stay empty.
  while (!doomedComponents_.empty() || !doomedObjects_.empty()) {
    for (const Handle<Component> doomed : std::exchange(doomedComponents_, {})) {
      Component* component = doomed.OrNull();
      // Something doomed twice is already gone at its second entry.
      if (!component) continue;
      Retire({component});
      auto& siblings = component->Owner().components_;
      // Looked up only after Retire, whose hooks may have changed the list.
      const auto place = std::ranges::find(siblings, component, &std::unique_ptr<Component>::get);
      // Keeps the component alive outside the list until its hooks have been counted off its
      // owner.
      const std::unique_ptr<Component> removed = std::move(*place);
      siblings.erase(place);
      removed->Owner().CountHooks(removed->hooks_, -1);
    }
    for (const Handle<Object> doomed : std::exchange(doomedObjects_, {})) {
      if (doomed) DestroyNow({doomed.OrNull()});
    }
  }
}

void World::Broadcast(const std::function<void(Component&)>& call) {
  for (Component* component : ComponentsOf(roots_, Inactive::Skip)) {
    if (component->created_) Guarded(component, [&] { call(*component); });
  }
}

void World::DestroyScene() {
  // A dying component may leave a new root behind.
  for (;;) {
    std::vector<Object*> scene;
    // Copies the roots that do not outlive scenes and leaves roots_ as it is; DestroyNow takes
    // them out.
    std::ranges::remove_copy_if(roots_, std::back_inserter(scene), &Object::outlivesScene_);
    if (scene.empty()) return;
    DestroyNow(scene);
  }
}

void World::DestroyEverything() {
  DestroyScene();
  // What outlives scenes goes in a second pass, so it is still there while the scene's own
  // components are being destroyed.
  for (Object* root : roots_) root->outlivesScene_ = false;
  DestroyScene();
}

void World::Refresh(Component& component) {
  // Asked again after OnCreate, which may itself have switched off the object.
  const auto isPresent = [&] { return component.owner_->activeInWorld_ && !component.dying_; };
  if (!component.created_) {
    if (!isPresent()) return;
    if (wiringDepth_ > 0) {
      heldBack_.push_back(component);
      return;
    }
    component.created_ = true;
    Call(component, &Component::OnCreate);
  }
  // A disabled component on an active object still gets OnCreate; enabled_ counts only from here
  // on.
  const bool shouldRun = isPresent() && component.enabled_;
  if (shouldRun && !component.running_) {
    BeginRunning(component);
  } else if (!shouldRun && component.running_) {
    EndRunning(component);
  }
}

void World::RefreshInOrder(std::vector<Component*> components) {
  std::ranges::stable_sort(components, {}, &Component::startOrder_);
  for (Component* component : components) Refresh(*component);
}

void World::RefreshTrees(const std::vector<Object*>& trees) {
  RefreshInOrder(ComponentsOf(trees, Inactive::Include));
}

void World::BeginRunning(Component& component) {
  // Set before the hook, so that a Refresh from within OnEnable does not enable it a second time.
  component.running_ = true;
  // OnStart comes once in a lifetime: a component enabled again goes straight back to its rosters,
  // a new one waits for StartNewComponents.
  if (component.started_) {
    Enrol(component);
  } else {
    unstarted_.push_back(component);
  }
  Call(component, &Component::OnEnable);
}

void World::EndRunning(Component& component) {
  component.running_ = false;
  // One that has not started yet is in no roster, and Remove then does nothing.
  if (component.hooks_.fixedStep) fixedStepped_.Remove(component);
  if (component.hooks_.frame) framed_.Remove(component);
  if (component.hooks_.afterFrame) afterFramed_.Remove(component);
  Call(component, &Component::OnDisable);
}

void World::Enrol(Component& component) {
  if (component.hooks_.fixedStep) fixedStepped_.Add(component);
  if (component.hooks_.frame) framed_.Add(component);
  if (component.hooks_.afterFrame) afterFramed_.Add(component);
}

// All are disabled before any is told that it is being destroyed, and all still exist meanwhile.
void World::Retire(const std::vector<Component*>& components) {
  for (Component* component : components) component->dying_ = true;
  // With dying_ set, Refresh can only disable: a component that was never created stays so, and
  // gets no OnDestroy below either.
  for (Component* component : components) Refresh(*component);
  for (Component* component : components) {
    if (std::exchange(component->created_, false)) Call(*component, &Component::OnDestroy);
  }
}

void World::DestroyNow(const std::vector<Object*>& trees) {
  // Dying components may add others to these trees, which must not be deleted while they run.
  std::vector<Component*> living = ComponentsOf(trees, Inactive::Include);
  while (!living.empty()) {
    Retire(living);
    living = ComponentsOf(trees, Inactive::Include);
    // Those just retired are still in the trees; only newcomers need another round, and without
    // this the loop would not end.
    std::erase_if(living, [](const Component* component) { return component->dying_; });
  }
  // Deleting one tree may take another of the list with it, if that now lies below it; its handle
  // is then empty.
  for (const Handle<Object> tree : std::vector<Handle<Object>>(trees.begin(), trees.end())) {
    if (!tree) continue;
    std::erase(tree->Siblings(), tree.OrNull());
    delete tree.OrNull();
  }
}

}  // namespace morvane
