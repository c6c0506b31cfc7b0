#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/render/mesh.h"

namespace morvane {

/// The baked furniture, loot and tools, by the names that data/models.json and the generated loot
/// give them ("Large TV", "Laptop"). Whatever is asked of one catalogue twice is shared, so keep it
/// while building a scene. An unknown name throws FatalError.
class Catalogue {
 public:
  /// Stands on its origin and faces +z. Lit like anything else that moves.
  MeshPtr Model(std::string_view name);
  /// A square portrait on a clear ground.
  TexturePtr Icon(std::string_view name);

 private:
  std::map<std::string, MeshPtr, std::less<>> models_;
  std::map<std::string, TexturePtr, std::less<>> icons_;
};

}  // namespace morvane
