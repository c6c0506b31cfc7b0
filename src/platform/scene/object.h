#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math.h"
#include "platform/scene/component.h"
#include "platform/scene/guard.h"
#include "platform/scene/layer.h"

namespace morvane {

inline constexpr std::string_view kUntagged = "Untagged";

/// Whether a search also looks at objects that are not active in the world.
enum class Inactive { Skip, Include };
/// Which pose an object keeps when it gets a new parent.
enum class Keep { WorldPose, LocalPose };

/// A node of the scene tree: a name, a tag, a layer, a pose, components and children in a stable
/// order. Roots come from World::Create, the rest from AddChild. A reference to one is good for the
/// current frame; keep a Handle for longer.
class Object : public Referent {
 public:
  ~Object();

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  /// The names from the root down, joined by slashes.
  std::string Path() const;

  const std::string& Tag() const { return tag_; }
  bool HasTag(std::string_view tag) const { return tag_ == tag; }
  void SetTag(std::string_view tag) { tag_ = tag; }

  Layer GetLayer() const { return layer_; }
  void SetLayer(Layer layer);
  void SetLayerOfTree(Layer layer);

  /// The object's own switch.
  bool IsActive() const { return active_; }
  /// It and all its ancestors are switched on.
  bool IsActiveInWorld() const { return activeInWorld_; }
  /// Whether a component here overrides a trigger or collision hook.
  bool HearsContacts() const { return componentsHearingContacts_ > 0; }
  bool HearsStays() const { return componentsHearingStays_ > 0; }
  void SetActive(bool active);

  /// Destroys it, with its components and children, at the end of the frame.
  void Destroy();
  /// Lets a root, with its tree, survive scene changes.
  void OutliveScene() { outlivesScene_ = true; }

  // The tree.

  /// A new last child, active, at the parent's origin and on its layer.
  Object& AddChild(std::string name);
  Object* Parent() const { return parent_; }
  Object& Root();
  /// Makes it the last child of `parent`, or a root for null.
  void SetParent(Object* parent, Keep keep = Keep::WorldPose);
  /// True for the object itself too.
  bool IsWithin(const Object& ancestor) const;

  /// Copy the list before a loop that moves children.
  const std::vector<Object*>& Children() const { return children_; }
  int ChildCount() const { return static_cast<int>(children_.size()); }
  /// Throws when there is no such child.
  Object& Child(int index) const { return *children_.at(index); }
  /// The first object of that name at any depth below this one, active or not.
  Object* FindDescendant(std::string_view name) const;
  int SiblingIndex() const;
  /// An index beyond the end makes it the last.
  void SetSiblingIndex(int index);

  // The pose, relative to the parent.

  Vec3 LocalPosition() const { return localPosition_; }
  Quat LocalRotation() const { return localRotation_; }
  Vec3 LocalEuler() const { return ToEuler(localRotation_); }
  Vec3 LocalScale() const { return localScale_; }
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(Quat rotation);
  void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
  void SetLocalScale(Vec3 scale);

  // The pose in the world.

  const Mat4& WorldMatrix() const;
  Vec3 Position() const { return WorldMatrix()[3]; }
  Quat Rotation() const;
  Vec3 Euler() const { return ToEuler(Rotation()); }
  /// Exact unless a turned object sits under an unevenly scaled one.
  Vec3 WorldScale() const;
  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }
  Vec3 Forward() const { return Rotation() * kForward; }
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
  void SetPose(Vec3 position, Quat rotation);
  void LookAt(Vec3 target) { SetRotation(LookRotation(target - Position())); }
  Vec3 PointToWorld(Vec3 local) const { return WorldMatrix() * Vec4(local, 1); }
  Vec3 PointToLocal(Vec3 world) const;

  // Components. In the searches T may be a base class or an interface.

  /// On an active object the component is created and enabled at once, unless wiring is under way
  /// (see World::Wire).
  template <std::derived_from<Component> T, class... Args>
  T& Add(Args&&... args);

  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  /// The first T on this object, or null.
  template <class T>
  T* Find() const;
  /// Like Find, but throws when there is none.
  template <class T>
  T& Get() const;
  /// Looks at this object, then up the tree.
  template <class T>
  T* FindInParents() const;
  /// Looks at this object, then down the tree, depth first.
  template <class T>
  T* FindInChildren(Inactive inactive = Inactive::Skip) const;
  template <class T>
  std::vector<T*> AllInChildren(Inactive inactive = Inactive::Skip) const;
  /// Calls `visit` for each T on this object, guarded. Those added meanwhile are not visited.
  template <class T, class Visit>
  void ForEach(Visit&& visit) const;

 private:
  friend class Template;
  friend class World;

  explicit Object(std::string name) : name_(std::move(name)) {}

  void Attach(std::unique_ptr<Component> component, Component::Hooks hooks);
  /// `change` is 1 for a component that arrives, and -1 for one that leaves.
  void CountHooks(const Component::Hooks& hooks, int change);
  [[noreturn]] void ThrowMissing(const std::type_info& type) const;
  std::vector<Object*>& Siblings() const;
  void RefreshActivity();
  void PropagateActivity();
  void NotifyRegrouped();
  void InvalidatePose();
  void UpdatePose() const;

  std::string name_;
  std::string tag_{kUntagged};
  Layer layer_ = kDefaultLayer;
  bool active_ = true;
  bool activeInWorld_ = true;
  bool outlivesScene_ = false;

  Object* parent_ = nullptr;
  std::vector<Object*> children_;  // Owned.
  std::vector<std::unique_ptr<Component>> components_;
  // How many of the components override OnMoved, and the contact hooks: most objects are bones
  // and shapes with none, and need not be searched.
  int componentsHearingMoves_ = 0;
  int componentsHearingContacts_ = 0;
  int componentsHearingStays_ = 0;
  std::shared_ptr<const std::function<void(Object&)>> recipe_;

  Vec3 localPosition_;
  Quat localRotation_;
  Vec3 localScale_{1};
  // If an object's pose is stale, so are those of all its descendants.
  mutable bool poseIsStale_ = true;
  mutable Quat worldRotation_;
  mutable Mat4 worldMatrix_;
};

template <std::derived_from<Component> T, class... Args>
T& Object::Add(Args&&... args) {
  // A hook that T merely inherits from Component is still a pointer to a member of Component.
  using Inherited = void (Component::*)();
  using InheritedTrigger = void (Component::*)(Collider&);
  using InheritedCollision = void (Component::*)(const Collision&);
  constexpr bool kInheritsContacts =
      requires { requires std::same_as<decltype(&T::OnTriggerEnter), InheritedTrigger>; } &&
      requires { requires std::same_as<decltype(&T::OnTriggerStay), InheritedTrigger>; } &&
      requires { requires std::same_as<decltype(&T::OnTriggerExit), InheritedTrigger>; } &&
      requires { requires std::same_as<decltype(&T::OnCollisionEnter), InheritedCollision>; } &&
      requires { requires std::same_as<decltype(&T::OnCollisionStay), InheritedCollision>; } &&
      requires { requires std::same_as<decltype(&T::OnCollisionExit), InheritedCollision>; };
  // clang-format off
  const Component::Hooks hooks{
      .fixedStep = !requires { requires std::same_as<decltype(&T::OnFixedStep), Inherited>; },
      .frame = !requires { requires std::same_as<decltype(&T::OnFrame), Inherited>; },
      .afterFrame = !requires { requires std::same_as<decltype(&T::OnAfterFrame), Inherited>; },
      .contacts = !kInheritsContacts,
      .stays = !requires { requires std::same_as<decltype(&T::OnTriggerStay), InheritedTrigger>; } ||
               !requires { requires std::same_as<decltype(&T::OnCollisionStay), InheritedCollision>; },
      .moves = !requires { requires std::same_as<decltype(&T::OnMoved), Inherited>; },
  };
// clang-format on
T* component = new T(std::forward<Args>(args)...);
Attach(std::unique_ptr<Component>(component), hooks);
return *component;
}

template <class T>
T* Object::Find() const {
  for (const auto& component : components_) {
    if (T* found = dynamic_cast<T*>(component.get())) return found;
  }
  return nullptr;
}

template <class T>
T& Object::Get() const {
  T* found = Find<T>();
  if (!found) ThrowMissing(typeid(T));
  return *found;
}

template <class T>
T* Object::FindInParents() const {
  T* found = Find<T>();
  return found || !parent_ ? found : parent_->FindInParents<T>();
}

template <class T>
T* Object::FindInChildren(Inactive inactive) const {
  if (T* found = Find<T>()) return found;
  for (const Object* child : children_) {
    if (inactive == Inactive::Skip && !child->activeInWorld_) continue;
    if (T* found = child->FindInChildren<T>(inactive)) return found;
  }
  return nullptr;
}

template <class T>
std::vector<T*> Object::AllInChildren(Inactive inactive) const {
  std::vector<T*> all;
  const auto collect = [&](const auto& self, const Object& object) -> void {
    for (const auto& component : object.components_) {
      if (T* found = dynamic_cast<T*>(component.get())) all.push_back(found);
    }
    for (const Object* child : object.children_) {
      if (inactive == Inactive::Include || child->activeInWorld_) self(self, *child);
    }
  };
  collect(collect, *this);
  return all;
}

template <class T, class Visit>
void Object::ForEach(Visit&& visit) const {
  const std::size_t count = components_.size();
  for (std::size_t index = 0; index < count; ++index) {
    Component* component = components_[index].get();
    if (T* found = dynamic_cast<T*>(component)) Guarded(component, [&] { visit(*found); });
  }
}

}  // namespace morvane
