#pragma once

#include <optional>
#include <string>
#include <vector>

#include "scenes/models/people/skeleton.h"
#include "scenes/models/pieces.h"

namespace morvane {

/// Metres on the unscaled head.
struct Expression {
  /// How far the inner ends of the brows are drawn down.
  float frown = 0;
  float eyeHeight = 0;
  float brows = 0;
  float lashes = 0;
  /// A factor.
  float nose = 1;
  /// How far the corners of the mouth are drawn up, and one more than the other.
  float smile = 0;
  float smirk = 0;
  /// Half its opening.
  float mouth = 0;
};

enum class HairLength { None, Short, Long };

/// One entry of data/people/looks.json: what makes the shared body a certain person.
struct PersonLook {
  BodyBuild build;
  Palette colors;
  Expression face;
  HairLength hair = HairLength::Short;
  bool hasLongSleeves = true;
  bool wearsShorts = false;
  std::optional<float> skirtHem;
  std::vector<std::string> wears;

  static PersonLook Read(const DataNode& looks, std::string_view name);

  bool Has(std::string_view color) const { return colors.contains(color); }
  Surface Paint(const std::string& color) const { return {.color = colors.at(color)}; }
  Surface PaintOr(const std::string& color, const Surface& otherwise) const {
    return Has(color) ? Paint(color) : otherwise;
  }
};

}  // namespace morvane
