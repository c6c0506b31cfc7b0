#pragma once

#include <string>
#include <vector>

#include "platform/scene/handle.h"
#include "platform/ui/picture.h"

namespace morvane {

class StealableItem;

/// A stack of things of one kind. It is never empty.
struct Item {
  int key = 0;
  /// The oldest first.
  std::vector<Handle<StealableItem>> items;
  Picture itemIcon;
  int price = 0;
  std::string itemName;

  int quantity() const { return static_cast<int>(items.size()); }
};

/// A bag, the hands, the storage box or a trunk: stacks, in the order in which their kinds came.
class LootContainer {
 public:
  const std::vector<Item>& Stacks() const { return stacks_; }
  bool IsEmpty() const { return stacks_.empty(); }
  int KindCount() const { return static_cast<int>(stacks_.size()); }
  /// Null when it holds none of that kind.
  const Item* Find(int kind) const;
  /// How many of that kind it holds.
  int CountOf(int kind) const;
  /// How many things it holds, and what they weigh.
  int Count() const;
  int Weight() const;
  std::vector<std::string> UniqueKeys() const;

  /// False, and nothing changes, when it is in here already.
  bool Add(StealableItem& item);
  /// False when it was not in here.
  bool Remove(StealableItem& item);
  /// Removes the newest of that kind. Null when there is none.
  StealableItem* TakeNewest(int kind);

 private:
  std::vector<Item> stacks_;
};

}  // namespace morvane
