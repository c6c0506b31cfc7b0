#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace morvane {

/// One kind of loot: a row of data/loot/items.json.
struct ItemKind {
  /// Also the name of its model.
  std::string name;
  int kind = 0;
  int price = 0;
  int weight = 0;
  bool isLarge = false;
  bool isCash = false;
  float scale = 1;
};

class ItemTable {
 public:
  static ItemTable Load();

  const std::vector<ItemKind>& All() const { return kinds_; }
  /// Throws FatalError for something that cannot be stolen.
  const ItemKind& Get(std::string_view name) const;

 private:
  std::vector<ItemKind> kinds_;
};

}  // namespace morvane
