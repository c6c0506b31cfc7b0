/*
 * Keeps the scene tree and the values that flow down it. World poses are computed lazily: a setter
 * marks the object and its descendants stale, and a read recomputes through the ancestors.
 * Activity is instead pushed down as soon as a switch or a parent changes. An object sits in
 * exactly one list, its parent's children or the World's roots, and Siblings picks which. Destroy
 * only queues the object with the World.
 */
#include "platform/scene/object.h"

#include <algorithm>
#include <stdexcept>

#include "platform/scene/scheduler.h"
#include "platform/scene/world.h"

namespace morvane {

Object::~Object() {
  for (const Object* child : children_) delete child;
  // Later components may depend on earlier ones.
  while (!components_.empty()) {
    // Taken out of the list before it dies, so a search made from its destructor finds only the
    // components that are left.
    const std::unique_ptr<Component> last = std::move(components_.back());
    components_.pop_back();
  }
}

std::string Object::Path() const {
  return parent_ ? parent_->Path() + "/" + name_ : name_;
}

void Object::SetLayer(Layer layer) {
  if (layer_ == layer) return;
  layer_ = layer;
  for (const auto& component : components_) {
    if (component->running_) component->OnRegrouped();
  }
}

void Object::SetLayerOfTree(Layer layer) {
  SetLayer(layer);
  for (Object* child : children_) child->SetLayerOfTree(layer);
}

void Object::SetActive(bool active) {
  active_ = active;
  RefreshActivity();
}

void Object::Destroy() {
  World::Get().doomedObjects_.push_back(this);
}

Object& Object::AddChild(std::string name) {
  Object& child = *children_.emplace_back(new Object(std::move(name)));
  child.parent_ = this;
  child.layer_ = layer_;
  // Under an inactive parent the child's own switch is on, yet it starts inactive in the world.
  child.activeInWorld_ = activeInWorld_;
  return child;
}

Object& Object::Root() {
  return parent_ ? parent_->Root() : *this;
}

void Object::SetParent(Object* parent, Keep keep) {
  if (parent == parent_) return;
  // IsWithin also holds for the object itself. A cycle would make walks up the tree, such as Path
  // and Root, endless.
  if (parent && parent->IsWithin(*this)) throw std::logic_error(Path() + " cannot contain itself");
  // Read before the move, since these values are worked out through the old parent.
  const Vec3 position = Position();
  const Quat rotation = Rotation();
  const Vec3 scale = WorldScale();

  // Siblings follows parent_, so this erases from the old list, and the same call after the
  // assignment adds to the new one.
  std::erase(Siblings(), this);
  parent_ = parent;
  Siblings().push_back(this);

  // Needed even if the local values stay equal, because the setters below then return early while
  // the cached world pose still comes from the old parent.
  InvalidatePose();
  if (keep == Keep::WorldPose) {
    SetPose(position, rotation);
    // A world scale of 2 under a parent of scale 4 becomes a local scale of 0.5.
    SetLocalScale(parent ? scale / parent->WorldScale() : scale);
  }
  NotifyRegrouped();
  RefreshActivity();
}

bool Object::IsWithin(const Object& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

Object* Object::FindDescendant(std::string_view name) const {
  for (Object* child : children_) {
    if (child->name_ == name) return child;
    if (Object* found = child->FindDescendant(name)) return found;
  }
  return nullptr;
}

int Object::SiblingIndex() const {
  const std::vector<Object*>& siblings = Siblings();
  return static_cast<int>(std::ranges::find(siblings, this) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
  std::vector<Object*>& siblings = Siblings();
  std::erase(siblings, this);
  // The index counts without this object: in A, B, C, moving A to 1 gives B, A, C.
  siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

void Object::SetLocalPosition(Vec3 position) {
  if (localPosition_ == position) return;
  localPosition_ = position;
  InvalidatePose();
}

void Object::SetLocalRotation(Quat rotation) {
  if (localRotation_ == rotation) return;
  // Kept at unit length, as SetRotation uses the conjugate of a rotation as its inverse.
  localRotation_ = glm::normalize(rotation);
  InvalidatePose();
}

void Object::SetLocalScale(Vec3 scale) {
  if (localScale_ == scale) return;
  localScale_ = scale;
  InvalidatePose();
}

const Mat4& Object::WorldMatrix() const {
  if (poseIsStale_) UpdatePose();
  return worldMatrix_;
}

Quat Object::Rotation() const {
  if (poseIsStale_) UpdatePose();
  return worldRotation_;
}

Vec3 Object::WorldScale() const {
  return parent_ ? parent_->WorldScale() * localScale_ : localScale_;
}

void Object::SetPosition(Vec3 position) {
  SetLocalPosition(parent_ ? parent_->PointToLocal(position) : position);
}

void Object::SetRotation(Quat rotation) {
  SetLocalRotation(parent_ ? glm::conjugate(parent_->Rotation()) * rotation : rotation);
}

void Object::SetPose(Vec3 position, Quat rotation) {
  SetPosition(position);
  SetRotation(rotation);
}

Vec3 Object::PointToLocal(Vec3 world) const {
  // The upper 3x3 holds turn and scale but no offset, so the position is subtracted first. With
  // the object at x = 10 and scale 2, world x = 14 gives local x = 2.
  return glm::inverse(glm::mat3(WorldMatrix())) * (world - Position());
}

void Object::Attach(std::unique_ptr<Component> component, Component::Hooks hooks) {
  component->owner_ = this;
  component->hooks_ = hooks;
  CountHooks(hooks, 1);
  // The owner, hooks and counts are already set when the World first handles the component.
  World::Get().Refresh(*components_.emplace_back(std::move(component)));
}

void Object::CountHooks(const Component::Hooks& hooks, int change) {
  if (hooks.moves) componentsHearingMoves_ += change;
  if (hooks.contacts) componentsHearingContacts_ += change;
  if (hooks.stays) componentsHearingStays_ += change;
}

void Object::ThrowMissing(const std::type_info& type) const {
  throw std::logic_error(Path() + " has no " + TypeName(type));
}

std::vector<Object*>& Object::Siblings() const {
  return parent_ ? parent_->children_ : World::Get().roots_;
}

void Object::RefreshActivity() {
  const bool wasActive = activeInWorld_;
  PropagateActivity();
  if (activeInWorld_ == wasActive) return;
  // By now the flags of the whole tree are up to date, so neither call here meets a half-switched
  // tree.
  if (wasActive) Scheduler::Get().StopInactive();
  World::Get().RefreshTrees({this});
}

void Object::PropagateActivity() {
  const bool activeInWorld = active_ && (!parent_ || parent_->activeInWorld_);
  // Descendants depend on this flag and their own switches, so if it is unchanged, nothing below
  // changes either.
  if (activeInWorld_ == activeInWorld) return;
  activeInWorld_ = activeInWorld;
  for (Object* child : children_) child->PropagateActivity();
}

void Object::NotifyRegrouped() {
  for (const auto& component : components_) {
    if (component->running_) component->OnRegrouped();
  }
  for (Object* child : children_) child->NotifyRegrouped();
}

void Object::InvalidatePose() {
  // Everything below is stale already. Further moves therefore bring no new OnMoved until this
  // object's pose has been read again.
  if (poseIsStale_) return;
  poseIsStale_ = true;
  // A moving person or car has dozens of parts, which are seldom in the caches: ask for them all
  // at once rather than wait for each in turn.
  for (const Object* child : children_) __builtin_prefetch(&child->poseIsStale_);
  // Descendants are marked before this object's components hear of the move, so an OnMoved that
  // reads a child's pose gets the new one.
  for (Object* child : children_) child->InvalidatePose();
  if (componentsHearingMoves_ == 0) return;
  for (const auto& component : components_) {
    if (component->running_) component->OnMoved();
  }
}

void Object::UpdatePose() const {
  worldMatrix_ = ComposeMatrix(localPosition_, localRotation_, localScale_);
  worldRotation_ = localRotation_;
  if (parent_) {
    // WorldMatrix refreshes a stale parent, which is why the next line can read its worldRotation_
    // directly; swapping the two could use an old rotation.
    worldMatrix_ = parent_->WorldMatrix() * worldMatrix_;
    worldRotation_ = parent_->worldRotation_ * worldRotation_;
  }
  poseIsStale_ = false;
}

}  // namespace morvane
