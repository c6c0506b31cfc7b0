#pragma once

// Where the bake leaves each model of the catalogue, and where the game finds it.

#include <cctype>
#include <string>
#include <string_view>

namespace morvane {

inline constexpr int kModelIconSize = 192;

/// A model's file holds it whole, and then once more split by colour, the most visible first, so
/// that a plan can tint it.
inline constexpr std::string_view kWholeModel = "whole";

/// "Doll's house" is kept as "furniture/doll_s_house".
inline std::string ModelAssetStem(std::string_view name) {
  std::string stem = "furniture/";
  for (const unsigned char letter : name) {
    stem += std::isalnum(letter) ? static_cast<char>(std::tolower(letter)) : '_';
  }
  return stem;
}

inline std::string ModelAsset(std::string_view name) {
  return ModelAssetStem(name) + ".mesh";
}

inline std::string ModelIconAsset(std::string_view name) {
  return ModelAssetStem(name) + ".png";
}

}  // namespace morvane
