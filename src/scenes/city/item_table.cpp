/*
 * Reads the loot kinds from their data file and finds them by name. Load checks each row's number
 * before the row joins the table, because the loot placement uses these numbers as indices.
 */
#include "scenes/city/item_table.h"

#include <algorithm>

#include "platform/log.h"
#include "platform/storage/data_file.h"

namespace morvane {

ItemTable ItemTable::Load() {
  ItemTable table;
  for (const auto& [name, row] : DataNode::Load("loot/items.json").Members()) {
    row.AllowOnly({"kind", "price", "weight", "large", "cash", "scale"});
    const ItemKind item{.name = name,
                        .kind = row["kind"].As<int>(),
                        .price = row["price"].As<int>(),
                        .weight = row.Or("weight", 1),
                        .isLarge = row.Or("large", false),
                        .isCash = row.Or("cash", false),
                        .scale = row.Or("scale", 1.0f)};
    // Compares only with the rows read so far, so of two rows that share a number the later one is
    // reported.
    if (item.kind < 0 || std::ranges::count(table.kinds_, item.kind, &ItemKind::kind) > 0) {
      row["kind"].Fail("must be a number from 0 that no other kind has");
    }
    table.kinds_.push_back(item);
  }
  return table;
}

// The reference points into this table, so it must not outlive it.
const ItemKind& ItemTable::Get(std::string_view name) const {
  const auto item = std::ranges::find(kinds_, name, &ItemKind::name);
  if (item == kinds_.end()) throw FatalError("data/loot/items.json has no \"{}\"", name);
  return *item;
}

}  // namespace morvane
