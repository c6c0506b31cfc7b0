#pragma once

#include <functional>
#include <memory>
#include <string>

namespace morvane {

class Object;

/// A recipe for an object of which the game makes copies while it runs: a list row, a spark, a
/// wreck. Being a function, it wires each copy to that copy's own children.
class Template {
 public:
  using Recipe = std::function<void(Object&)>;

  Template() = default;
  Template(std::string name, Recipe recipe);

  explicit operator bool() const { return recipe_ != nullptr; }

  /// Builds a copy under `parent`, or as a root. `adjust` runs before its components are created.
  /// Throws for an empty template.
  Object& Make(Object* parent = nullptr, const Recipe& adjust = {}) const;

  /// A fresh object from the template that `original` was made from, with the name, tag, layer,
  /// switch and local pose that the original has now. Throws if it was not made from one.
  static Object& Copy(const Object& original, Object* parent = nullptr);

 private:
  std::string name_;
  std::shared_ptr<const Recipe> recipe_;
};

}  // namespace morvane
