#pragma once

#include <map>
#include <string>

#include "platform/math.h"
#include "platform/storage/data_file.h"

namespace morvane {

/// What becomes of a model's textures. Folding them into colours also erases any logo.
enum class TextureUse { Mean, Face, Keep };

/// How one model of a library is to be baked: an entry of data/models.json.
struct Recipe {
  std::string name;
  std::string library;
  std::string id;
  Vec3 size;
  int triangles = 0;
  TextureUse textures = TextureUse::Mean;
  std::map<std::string, Vec3> recolour;
};

Recipe ReadRecipe(std::string name, const DataNode& entry);

}  // namespace morvane
