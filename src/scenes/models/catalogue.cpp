/*
 * Loads baked models and icons when they are first asked for and keeps them by name.
 */
#include "scenes/models/catalogue.h"

#include "platform/log.h"
#include "platform/render/mesh_file.h"
#include "platform/storage/files.h"
#include "scenes/models/model_files.h"

namespace morvane {

MeshPtr Catalogue::Model(std::string_view name) {
  // This makes an empty entry at once. If loading throws, it stays empty and the next call tries
  // again.
  MeshPtr& model = models_[std::string(name)];
  if (!model) model = MeshFile(AssetPath(ModelAsset(name))).Get(kWholeModel);
  return model;
}

TexturePtr Catalogue::Icon(std::string_view name) {
  TexturePtr& icon = icons_[std::string(name)];
  if (icon) return icon;
  const std::filesystem::path file = AssetPath(ModelIconAsset(name));
  // Checked here so that a missing picture fails at the request, not inside the loader.
  if (!exists(file)) throw FatalError("the asset {} is missing", file.string());
  icon = Texture::Streamed(kModelIconSize, kModelIconSize, [file] { return Image::Load(file); },
                           {.hasMipmaps = true});
  return icon;
}

}  // namespace morvane
