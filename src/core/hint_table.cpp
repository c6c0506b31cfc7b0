/*
 * Loads the numbered hints from a data file when the table is first asked for, and keeps them
 * unchanged from then on. Rows with the same number are gathered in file order, which matters
 * because the first one whose condition holds is shown. A number without rows gets the common
 * fallback.
 */
#include "core/hint_table.h"

#include "platform/storage/data_file.h"

namespace morvane {
namespace {

HintRow ReadRow(const DataNode& node) {
  using enum HintCondition;
  node.AllowOnly({"number", "when", "instead", "text", "sheet", "marker"});
  HintRow row{.text = node.Or<std::string>("text", ""),
              .sheet = node.Or("sheet", 0),
              .showsMarker = node.Or("marker", false)};
  if (node.Has("instead")) row.instead = node["instead"].As<int>();
  // Such a row keeps Always, so rows of the same number that follow it in the file are not
  // reached.
  if (!node.Has("when")) return row;
  row.when = node["when"].OneOf<HintCondition>({{"bagNearlyFull", BagNearlyFull},
                                                {"shortOfMoney", ShortOfMoney},
                                                {"nearPawnShop", NearPawnShop},
                                                {"houseBought", HouseBought},
                                                {"robbingBank", RobbingBank},
                                                {"placeEmpty", PlaceEmpty},
                                                {"hasBankTools", HasBankTools},
                                                {"hasCrowbar", HasCrowbar},
                                                {"trunkEmpty", TrunkEmpty},
                                                {"lateInFirstHeist", LateInFirstHeist}});
  return row;
}

}  // namespace

const HintTable& HintTable::Get() {
  static const HintTable table;
  return table;
}

const std::vector<HintRow>& HintTable::Rows(int number) const {
  const auto found = hints_.find(number);
  // Both branches refer to members of the one static table, so the reference stays valid after the
  // call.
  return found == hints_.end() ? otherwise_ : found->second;
}

HintTable::HintTable() {
  const DataNode file = DataNode::Load("hints.json");
  for (const DataNode& row : file["hints"].Items()) {
    hints_[row["number"].As<int>()].push_back(ReadRow(row));
  }
  otherwise_ = {ReadRow(file["otherwise"])};
}

}  // namespace morvane
