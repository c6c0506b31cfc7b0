/*
 * Turns one entry of the model table into a Recipe, splitting its source into library and id and
 * filling in the optional parts.
 */
#include "recipe.h"

namespace morvane {

Recipe ReadRecipe(std::string name, const DataNode& entry) {
  entry.AllowOnly({"from", "size", "triangles", "textures", "recolour"});
  const auto from = entry["from"].As<std::string>();
  // Only the first slash divides: "a/b/c" means model "b/c" of library "a".
  const size_t slash = from.find('/');
  if (slash == std::string::npos) entry["from"].Fail("expected library/id");

  Recipe recipe{.name = std::move(name),
                .library = from.substr(0, slash),
                .id = from.substr(slash + 1),
                .size = entry["size"].As<Vec3>(),
                .triangles = entry["triangles"].As<int>()};
  // Without this key the recipe keeps its default, TextureUse::Mean.
  if (entry.Has("textures")) {
    recipe.textures = entry["textures"].OneOf<TextureUse>(
        {{"mean", TextureUse::Mean}, {"face", TextureUse::Face}, {"keep", TextureUse::Keep}});
  }
  if (entry.Has("recolour")) {
    for (const auto& [material, colour] : entry["recolour"].Members()) {
      recipe.recolour[material] = colour.As<Color>();
    }
  }
  return recipe;
}

}  // namespace morvane
