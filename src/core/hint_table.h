#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace morvane {

/// What a hint's wording may depend on.
enum class HintCondition {
  Always,
  BagNearlyFull,
  ShortOfMoney,
  NearPawnShop,
  HouseBought,
  RobbingBank,
  PlaceEmpty,
  HasBankTools,
  HasCrowbar,
  TrunkEmpty,
  LateInFirstHeist,
};

struct HintRow {
  HintCondition when = HintCondition::Always;
  /// Another hint to show in its place.
  std::optional<int> instead;
  /// Empty for one that only hides the banner.
  std::string text;
  /// Which sprite sheet the text's icons come from.
  int sheet = 0;
  bool showsMarker = false;
};

/// The numbered hints of data/hints.json.
class HintTable {
 public:
  static const HintTable& Get();

  /// The first whose condition holds is the one to show.
  const std::vector<HintRow>& Rows(int number) const;

 private:
  HintTable();

  std::map<int, std::vector<HintRow>> hints_;
  std::vector<HintRow> otherwise_;
};

}  // namespace morvane
