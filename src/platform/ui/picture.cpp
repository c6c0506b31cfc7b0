/*
 * Makes Pictures from asset names and checks at once that the file exists, so a missing one fails
 * here and not at its first drawing.
 */
#include "platform/ui/picture.h"

#include "platform/log.h"
#include "platform/storage/files.h"

namespace morvane {

Picture Picture::Named(std::string_view name) {
  return FromAsset(fmt::format("art/{}.png", name));
}

Picture Picture::FromAsset(std::string asset) {
  if (!std::filesystem::exists(AssetPath(asset))) {
    throw FatalError("the asset {} is missing", AssetPath(asset).string());
  }
  Picture picture;
  picture.asset_ = std::move(asset);
  return picture;
}

}  // namespace morvane
