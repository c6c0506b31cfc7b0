#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/object.h"
#include "platform/scene/roster.h"
#include "platform/scene/service.h"

namespace morvane {

/// Owns every object and runs the life cycle of their components.
class World : public Service<World> {
 public:
  World() = default;
  ~World();

  /// A new active root at the origin.
  Object& Create(std::string name);
  const std::vector<Object*>& Roots() const { return roots_; }

  /// Runs `build` and holds back the components that it adds until it has returned, so that each
  /// finds its fields set and its neighbours in place. Scenes and templates are built this way.
  void Wire(const std::function<void()>& build);

  /// These search the whole world: keep the result.
  Object* FindObject(std::string_view name, Inactive inactive = Inactive::Skip) const;
  std::vector<Object*> AllTagged(std::string_view tag) const;
  template <class T>
  T* Find(Inactive inactive = Inactive::Skip) const;
  template <class T>
  std::vector<T*> All(Inactive inactive = Inactive::Skip) const;

  // The engine's side: the parts of a frame.

  void StartNewComponents();
  void RunFixedStep();
  void RunFrame();
  void RunAfterFrame();
  /// Starts what is new, and gives whatever has started since this frame's per-frame and
  /// after-frame calls its first of each, so that nothing is drawn or looked at in the state it
  /// was built in.
  void CatchUpLateStarters();
  void DestroyDoomed();
  /// Calls every created component on an active object.
  void Broadcast(const std::function<void(Component&)>& call);
  /// Destroys at once all that does not outlive scenes.
  void DestroyScene();
  void DestroyEverything();

 private:
  friend class Component;
  friend class Object;

  /// Makes the hook calls that bring the component in line with its switches.
  void Refresh(Component& component);
  void RefreshInOrder(std::vector<Component*> components);
  void RefreshTrees(const std::vector<Object*>& trees);
  void BeginRunning(Component& component);
  void EndRunning(Component& component);
  void Enrol(Component& component);
  /// Starts what is new, and makes the per-frame calls that the started have missed.
  void FrameLateStarters();
  void Retire(const std::vector<Component*>& components);
  void DestroyNow(const std::vector<Object*>& trees);

  std::vector<Object*> roots_;  // Owned.
  int wiringDepth_ = 0;
  std::vector<Handle<Component>> heldBack_;
  std::vector<Handle<Component>> unstarted_;
  /// Started, with a per-frame or after-frame hook that has not been called yet.
  std::vector<Handle<Component>> unframed_;
  std::vector<Handle<Component>> unafterFramed_;
  Roster<Component> fixedStepped_;
  Roster<Component> framed_;
  Roster<Component> afterFramed_;
  std::vector<Handle<Component>> doomedComponents_;
  std::vector<Handle<Object>> doomedObjects_;
};

template <class T>
T* World::Find(Inactive inactive) const {
  for (const Object* root : roots_) {
    if (inactive == Inactive::Skip && !root->IsActive()) continue;
    if (T* found = root->FindInChildren<T>(inactive)) return found;
  }
  return nullptr;
}

template <class T>
std::vector<T*> World::All(Inactive inactive) const {
  std::vector<T*> all;
  for (const Object* root : roots_) {
    if (inactive == Inactive::Skip && !root->IsActive()) continue;
    const std::vector<T*> found = root->AllInChildren<T>(inactive);
    all.insert(all.end(), found.begin(), found.end());
  }
  return all;
}

}  // namespace morvane
