/*
 * Makes objects by running a shared recipe on a bare new object inside World::Wire, which holds
 * the components back until recipe and adjust have both run. The object remembers its recipe,
 * which is what lets Copy make another like it.
 */
#include "platform/scene/template.h"

#include <stdexcept>

#include "platform/scene/world.h"

namespace morvane {

Template::Template(std::string name, Recipe recipe)
    : name_(std::move(name)), recipe_(std::make_shared<const Recipe>(std::move(recipe))) {}

Object& Template::Make(Object* parent, const Recipe& adjust) const {
  if (!recipe_) throw std::logic_error("there is no template for '" + name_ + "'");
  World& world = World::Get();
  Object& copy = parent ? parent->AddChild(name_) : world.Create(name_);
  copy.recipe_ = recipe_;
  world.Wire([&] {
    (*recipe_)(copy);
    if (adjust) adjust(copy);
  });
  return copy;
}

Object& Template::Copy(const Object& original, Object* parent) {
  Template source;
  source.name_ = original.Name();
  source.recipe_ = original.recipe_;
  // Runs after the recipe and overrides what that set. Whatever else has changed in the original
  // since it was made is not carried over.
  return source.Make(parent, [&](Object& copy) {
    copy.SetName(original.Name());
    copy.SetTag(original.Tag());
    copy.SetLayer(original.GetLayer());
    copy.SetActive(original.IsActive());
    copy.SetLocalPosition(original.LocalPosition());
    copy.SetLocalRotation(original.LocalRotation());
    copy.SetLocalScale(original.LocalScale());
  });
}

}  // namespace morvane
